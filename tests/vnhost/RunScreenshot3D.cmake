# Runs `vnhost screenshot --view 3d` on a copy of the example page in each
# display type: every picture is a whole PNG file, the types give different
# pictures, and a type no control offers is refused.
file(REMOVE_RECURSE ${WORK})
file(COPY ${PAGE}/ DESTINATION ${WORK}/page)

function(check_no_sanitizer_report text)
  if(text MATCHES "ERROR: AddressSanitizer|runtime error")
    message(FATAL_ERROR "the sanitizers reported a fault:\n${text}")
  endif()
endfunction()

set(hashes "")
foreach(type IN ITEMS 0 2 3 4)
  execute_process(COMMAND ${VNHOST} screenshot --view 3d --type ${type} --page ${WORK}/page
                          --size 640x400 --out ${WORK}/type${type}.png
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  message(STATUS "type ${type}: exit code ${result}\n${out}${err}")
  check_no_sanitizer_report("${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the 3D picture of type ${type} was not written")
  endif()
  file(READ ${WORK}/type${type}.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "type${type}.png is not a PNG file: ${signature}")
  endif()
  file(SHA256 ${WORK}/type${type}.png hash)
  list(APPEND hashes ${hash})
endforeach()
# Opaque types 0 and 3 draw alike; the wire frame and the transparent sides
# differ from them.
list(GET hashes 0 opaque0)
list(GET hashes 1 wire)
list(GET hashes 2 opaque3)
list(GET hashes 3 transparent)
if(NOT opaque0 STREQUAL opaque3 OR wire STREQUAL opaque0 OR transparent STREQUAL opaque0)
  message(FATAL_ERROR "the display types do not draw as they should: ${hashes}")
endif()

execute_process(COMMAND ${VNHOST} screenshot --view 3d --type 1 --page ${WORK}/page
                        --out ${WORK}/type1.png
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 2 OR EXISTS ${WORK}/type1.png)
  message(FATAL_ERROR "type 1 was not refused: exit code ${result}\n${err}")
endif()
