# Runs `vnhost edit` on copies of the example page: a script that applies
# saves both files; a refused line and an unreadable line save nothing and
# say which line and why.
function(run_edit name script expected_code)
  set(work ${WORK}/${name})
  file(REMOVE_RECURSE ${work})
  file(COPY ${PAGE}/ DESTINATION ${work})
  file(WRITE ${WORK}/${name}.vnedit "${script}")
  execute_process(COMMAND ${VNHOST} edit --page ${work} ${WORK}/${name}.vnedit
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  message(STATUS "${name}: exit code ${result}\n${out}\n${err}")
  if(err MATCHES "ERROR: AddressSanitizer|runtime error")
    message(FATAL_ERROR "${name}: the sanitizers reported a fault")
  endif()
  if(NOT result EQUAL expected_code)
    message(FATAL_ERROR "${name}: exit code ${result}, expected ${expected_code}")
  endif()
  file(READ ${PAGE}/voronel.set original)
  file(READ ${work}/voronel.set after)
  set(edit_out "${out}" PARENT_SCOPE)
  set(edit_err "${err}" PARENT_SCOPE)
  set(edit_changed TRUE PARENT_SCOPE)
  if(original STREQUAL after)
    set(edit_changed FALSE PARENT_SCOPE)
  endif()
endfunction()

file(READ ${SCRIPT} example)
run_edit(applied "${example}" 0)
if(NOT edit_changed OR NOT edit_out MATCHES "applied 5 operations and saved the page")
  message(FATAL_ERROR "the applied script did not save the page")
endif()

run_edit(refused "delete-control-points 0\nstroke 100 100 200 200\n" 1)
if(edit_changed OR NOT edit_err MATCHES "line 2 \\(stroke 100 100 200 200\\) was refused: ")
  message(FATAL_ERROR "a refused script saved the page or did not name the line")
endif()

run_edit(unreadable "delete-control-points 0\nstroke 1 2 3\n" 2)
if(edit_changed OR NOT edit_err MATCHES "line 2 \\(stroke 1 2 3\\) cannot be read: stroke needs")
  message(FATAL_ERROR "an unreadable script saved the page or did not name the line")
endif()

# Undo and redo lines: the loaded page is the oldest state.
run_edit(undo_redo "delete-control-points 0\nundo\nredo\n" 0)
if(NOT edit_changed OR NOT edit_out MATCHES "applied 3 operations and saved the page")
  message(FATAL_ERROR "undo and redo after an edit did not apply and save")
endif()

run_edit(nothing_to_undo "undo\n" 1)
if(edit_changed OR NOT edit_err MATCHES "line 1 \\(undo\\) was refused: there is nothing to undo")
  message(FATAL_ERROR "an undo with nothing to undo was not refused")
endif()

run_edit(nothing_to_redo "delete-control-points 0\nredo\n" 1)
if(edit_changed OR NOT edit_err MATCHES "line 2 \\(redo\\) was refused: there is nothing to redo")
  message(FATAL_ERROR "a redo with nothing to redo was not refused")
endif()
