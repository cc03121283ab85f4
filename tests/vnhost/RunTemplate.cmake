# Runs `vnhost template save` on a copy of the example page and
# `vnhost template import` of the template written into an empty page: the
# empty page's simulator input file must equal the original page's. Then the
# failures: a template that cannot be read saves nothing (exit code 1), a
# missing page folder (1) and missing arguments (2).
function(run_vnhost result_var)
  execute_process(COMMAND ${VNHOST} ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  message(STATUS "vnhost ${ARGN}: exit code ${result}\n${out}\n${err}")
  if(err MATCHES "ERROR: AddressSanitizer|runtime error")
    message(FATAL_ERROR "the sanitizers reported a fault")
  endif()
  set(${result_var} "${result}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty ${WORK}/broken)
file(COPY ${PAGE}/ DESTINATION ${WORK}/original)
run_vnhost(result write-input --page ${WORK}/original)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the original page's simulator input file was not written")
endif()

run_vnhost(result template save --page ${WORK}/original --out ${WORK}/model.wtl)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/model.wtl)
  message(FATAL_ERROR "the template was not saved")
endif()
file(READ ${WORK}/model.wtl template)
# "VORONEL_TEMPLATE_FILE 2" and CR LF.
file(READ ${WORK}/model.wtl header LIMIT 25 HEX)
if(NOT header STREQUAL "564f524f4e454c5f54454d504c4154455f46494c4520320d0a")
  message(FATAL_ERROR "the file is not a template")
endif()

run_vnhost(result template import --page ${WORK}/empty ${WORK}/model.wtl)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the template was not imported")
endif()
file(READ ${WORK}/original/data.set original)
file(READ ${WORK}/empty/data.set imported)
if(NOT original STREQUAL imported)
  message(FATAL_ERROR "the imported page's data.set differs from the original page's")
endif()

# A template cut off in its node list: nothing is saved.
string(SUBSTRING "${template}" 0 400 cut)
file(WRITE ${WORK}/cut.wtl "${cut}")
run_vnhost(result template import --page ${WORK}/broken ${WORK}/cut.wtl)
if(NOT result EQUAL 1 OR EXISTS ${WORK}/broken/data.set OR EXISTS ${WORK}/broken/voronel.set)
  message(FATAL_ERROR "a template that cannot be read was imported")
endif()

run_vnhost(result template save --page ${WORK}/missing --out ${WORK}/x.wtl)
if(NOT result EQUAL 1 OR EXISTS ${WORK}/x.wtl)
  message(FATAL_ERROR "a missing page folder was not reported")
endif()
run_vnhost(result template save --page ${WORK}/original)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "template save without --out was not refused")
endif()
run_vnhost(result template import --page ${WORK}/original)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "template import without a file was not refused")
endif()
