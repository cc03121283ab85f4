# The names of the functions of the module's C interface: every declaration
# of the public header that starts with VN_EXPORT. The link of the module and
# the test of its exported symbols both take the list from here, so the header
# stays the one place that names them.
function(vn_c_interface_names header out_var)
  file(STRINGS ${header} declarations REGEX "^VN_EXPORT ")
  set(names)
  foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "([A-Za-z_][A-Za-z0-9_]*)\\(")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out_var} ${names} PARENT_SCOPE)
endfunction()
