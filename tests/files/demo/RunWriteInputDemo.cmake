# Runs vn_write_input_demo for run 0 and run 2 of a batch in an empty page
# folder and checks the files it reports; then the argument checks of
# `vnhost write-input`, which need neither a settings file nor a window.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(check_no_sanitizer_report text)
  if(text MATCHES "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error")
    message(FATAL_ERROR "the sanitizers reported a fault:\n${text}")
  endif()
endfunction()

foreach(batch 0 2)
  execute_process(COMMAND ${DEMO} --page ${WORK} --batch ${batch}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  message(STATUS "run ${batch}: exit code ${result}\n${out}${err}")
  check_no_sanitizer_report("${err}")
  if(batch EQUAL 0)
    set(name data.set)
  else()
    set(name data${batch}.set)
  endif()
  if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/${name})
    message(FATAL_ERROR "run ${batch}: ${name} was not written")
  endif()
  if(NOT out MATCHES "iProductionLayer 1, iProductionRegion 1")
    message(FATAL_ERROR "run ${batch}: the reference layer and region did not come back")
  endif()
  file(READ ${WORK}/${name} text HEX)
  # "SIMULATION\r\n(Nodes)\r\n8\r\n" and, at the end, the one sealed segment
  # between the line's two control points (file nodes 7 and 8).
  if(NOT text MATCHES "^53494d554c4154494f4e0d0a284e6f646573290d0a380d0a")
    message(FATAL_ERROR "run ${batch}: ${name} does not start with the run flag and nodes")
  endif()
  if(NOT text MATCHES "0d0a310d0a3720380d0a$")
    message(FATAL_ERROR "run ${batch}: ${name} does not end with the no-flow segment 7 8")
  endif()
endforeach()
file(GLOB leftovers ${WORK}/*.tmp-*)
if(leftovers)
  message(FATAL_ERROR "temporary files were left: ${leftovers}")
endif()

# vnhost write-input: a missing page folder, a page without a settings file,
# a run number that is not one.
execute_process(COMMAND ${VNHOST} write-input --page ${WORK}/missing
                ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 1 OR NOT err MATCHES "there is no page folder")
  message(FATAL_ERROR "missing page folder: exit code ${result}\n${err}")
endif()
execute_process(COMMAND ${VNHOST} write-input --page ${WORK} --batch 2
                ERROR_VARIABLE err RESULT_VARIABLE result)
check_no_sanitizer_report("${err}")
if(NOT result EQUAL 1 OR NOT err MATCHES "there is no settings file")
  message(FATAL_ERROR "page without a settings file: exit code ${result}\n${err}")
endif()
execute_process(COMMAND ${VNHOST} write-input --page ${WORK} --batch two
                ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 2 OR NOT err MATCHES "run number")
  message(FATAL_ERROR "bad run number: exit code ${result}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
