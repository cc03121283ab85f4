# Runs `vnhost screenshot` over an earlier picture and then onto a folder in
# the picture's place: the picture is replaced by a whole PNG file, the
# failure is reported and leaves the folder as it was, and no temporary file
# stays behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/page)
file(WRITE ${WORK}/tab0.png "an earlier picture")

function(check_no_sanitizer_report text)
  if(text MATCHES "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error")
    message(FATAL_ERROR "the sanitizers reported a fault:\n${text}")
  endif()
endfunction()

execute_process(COMMAND ${VNHOST} screenshot --page ${WORK}/page --tab 0 --size 640x480
                        --out ${WORK}/tab0.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
message(STATUS "exit code ${result}\n${out}${err}")
check_no_sanitizer_report("${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the picture was not written")
endif()
file(READ ${WORK}/tab0.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "tab0.png is not a PNG file: ${signature}")
endif()

file(MAKE_DIRECTORY ${WORK}/folder.png/inside)
execute_process(COMMAND ${VNHOST} screenshot --page ${WORK}/page --tab 0 --size 640x480
                        --out ${WORK}/folder.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
check_no_sanitizer_report("${err}")
if(NOT result EQUAL 1 OR NOT err MATCHES "could not write")
  message(FATAL_ERROR "a folder in the picture's place: exit code ${result}\n${err}")
endif()
if(NOT IS_DIRECTORY ${WORK}/folder.png/inside)
  message(FATAL_ERROR "the folder in the picture's place was changed")
endif()

file(GLOB leftovers ${WORK}/*.tmp*)
if(leftovers)
  message(FATAL_ERROR "temporary files were left: ${leftovers}")
endif()
file(REMOVE_RECURSE ${WORK})
