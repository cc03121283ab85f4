# Runs `vnhost screenshot` over an earlier picture and then onto a folder in
# the picture's place: the picture is replaced by a whole PNG file, the
# failure is reported and leaves the folder as it was, and no temporary file
# stays behind. Each extension gets its own format, an unknown one is refused,
# and a size below the window's minimum is reported.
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

# File name, signature of the picture written ("refused": exit code 2 and
# nothing written).
set(formats
    "shot.jpg|ffd8ff"
    "shot.JPEG|ffd8ff"
    "shot.png|89504e47"
    "shot.bmp|refused"
    "shot|refused")
foreach(format IN LISTS formats)
  string(REPLACE "|" ";" format "${format}")
  list(GET format 0 name)
  list(GET format 1 expected)
  execute_process(COMMAND ${VNHOST} screenshot --page ${WORK}/page --tab 1 --size 1200x900
                          --out ${WORK}/${name}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  check_no_sanitizer_report("${err}")
  if(expected STREQUAL "refused")
    if(NOT result EQUAL 2 OR NOT err MATCHES "must name a .png, .jpg or .jpeg file"
       OR EXISTS ${WORK}/${name})
      message(FATAL_ERROR "${name} was not refused: exit code ${result}\n${err}")
    endif()
    continue()
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} was not written: exit code ${result}\n${err}")
  endif()
  file(READ ${WORK}/${name} signature LIMIT 4 HEX)
  string(FIND "${signature}" "${expected}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${name} does not hold its format: ${signature}")
  endif()
  if(err MATCHES "minimum size")
    message(FATAL_ERROR "${name}: a size above the minimum was reported:\n${err}")
  endif()
endforeach()

# A size the window cannot take: the picture comes out larger, and says so.
execute_process(COMMAND ${VNHOST} screenshot --page ${WORK}/page --tab 0 --size 100x80
                        --out ${WORK}/small.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
check_no_sanitizer_report("${err}")
if(NOT result EQUAL 0
   OR NOT err MATCHES "--size 100x80 is below the window's minimum size; the picture is [0-9]+x[0-9]+")
  message(FATAL_ERROR "the enlarged picture was not reported: exit code ${result}\n${err}")
endif()

file(GLOB leftovers ${WORK}/*.tmp*)
if(leftovers)
  message(FATAL_ERROR "temporary files were left: ${leftovers}")
endif()
file(REMOVE_RECURSE ${WORK})
