# wymagane(ZMIENNA...): stops the script that calls it, naming the script, when a -D definition it
# needs was not given.
function(wymagane)
  get_filename_component(skrypt "${CMAKE_CURRENT_LIST_FILE}" NAME)
  foreach(zmienna IN LISTS ARGN)
    if(NOT DEFINED ${zmienna})
      message(FATAL_ERROR "${skrypt}: ${zmienna} is not set")
    endif()
  endforeach()
endfunction()
