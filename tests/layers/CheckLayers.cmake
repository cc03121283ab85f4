# Fails when a source under src/ includes a header of a layer above its own.
# The layers, lowest first; a folder nested in another layer's folder is
# listed before it so that the longest match wins.
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
set(VN_LAYERS
  base
  model
  view2d/core
  editing
  physics
  engine
  files
  session
  view2d
  view3d
  ui
  module)

# The rank of a path below src/ in OUT, or -1 when it lies in no layer.
function(vn_layer_rank path out)
  set(best -1)
  set(best_length 0)
  set(rank 0)
  foreach(layer IN LISTS VN_LAYERS)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${layer}/" AND length GREATER best_length)
      set(best ${rank})
      set(best_length ${length})
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
  vn_layer_rank("${source}" own)
  if(own LESS 0)
    string(APPEND violations "\n  ${source}: lies in no layer")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    vn_layer_rank("${header}" included)
    if(included GREATER own)
      list(GET VN_LAYERS ${own} own_name)
      list(GET VN_LAYERS ${included} included_name)
      string(APPEND violations
             "\n  ${source} (${own_name}) includes ${header} (${included_name}, a higher layer)")
    endif()
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR "Includes that point up the layers:${violations}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources include only their own layer and the layers below it")
