# Checks the manual pages installed in the man hierarchy MANY (as /usr/share/man): the English page
# and its Polish translation, plain or compressed, render without warnings (groff, and mandoc where
# it is installed) and man finds each for its language. Optional: WERSJA, a version both pages must
# name; WYMAGANE, set to make a missing checker a failure rather than a check skipped. ROBOCZY is a
# folder for uncompressed copies.
foreach(zmienna MANY ROBOCZY)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "strony.cmake: ${zmienna} is not set")
  endif()
endforeach()

function(uruchom)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE wyjscie
    ERROR_VARIABLE wyjscie)
  if(NOT status STREQUAL "0")
    string(JOIN " " polecenie ${ARGV})
    message(FATAL_ERROR "${polecenie} failed (${status}):\n${wyjscie}")
  endif()
  set(wyjscie "${wyjscie}" PARENT_SCOPE)
endfunction()

function(znajdz narzedzie)
  find_program(sciezka_${narzedzie} ${narzedzie})
  if(WYMAGANE AND NOT sciezka_${narzedzie})
    message(FATAL_ERROR "${narzedzie} is not installed")
  endif()
  set(${narzedzie} "${sciezka_${narzedzie}}" PARENT_SCOPE)
endfunction()

# The pages as the linters read them: Debian's packages install them compressed. The copies keep
# the pages' names, from which mandoc takes the section it checks against the page's header.
set(strony "")
foreach(sciezka IN ITEMS man1/kantor.1 pl/man1/kantor.1)
  set(kopia "${ROBOCZY}/${sciezka}")
  get_filename_component(katalog "${kopia}" DIRECTORY)
  file(MAKE_DIRECTORY "${katalog}")
  if(EXISTS "${MANY}/${sciezka}")
    file(COPY_FILE "${MANY}/${sciezka}" "${kopia}")
  elseif(EXISTS "${MANY}/${sciezka}.gz")
    execute_process(COMMAND gzip -dc "${MANY}/${sciezka}.gz" OUTPUT_FILE "${kopia}"
      COMMAND_ERROR_IS_FATAL ANY)
  else()
    message(FATAL_ERROR "no manual page ${MANY}/${sciezka}")
  endif()
  list(APPEND strony "${kopia}")
endforeach()

# A manual-page checker, where it is installed, must pass each page and print nothing.
function(sprawdz_strony narzedzie)
  znajdz(${narzedzie})
  if(${narzedzie})
    foreach(strona IN LISTS strony)
      uruchom(${${narzedzie}} ${ARGN} "${strona}")
      if(NOT wyjscie STREQUAL "")
        message(FATAL_ERROR "${narzedzie} finds fault with ${strona}:\n${wyjscie}")
      endif()
    endforeach()
  endif()
endfunction()
sprawdz_strony(groff -man -Tutf8 -ww -z)
sprawdz_strony(mandoc -Tlint)

# man finds each page where it was installed: the Polish one for the Polish language.
znajdz(man)
if(man)
  foreach(jezyk_i_tekst IN ITEMS "en;currency exchange desk" "pl;kantor wymiany walut")
    list(GET jezyk_i_tekst 0 jezyk)
    list(GET jezyk_i_tekst 1 tekst)
    # MANPATH, unlike -M, is searched for the language's subfolder too.
    uruchom(${CMAKE_COMMAND} -E env MANPATH=${MANY} MANPAGER=cat MANWIDTH=80
      ${man} -L ${jezyk} kantor)
    if(NOT wyjscie MATCHES "${tekst}")
      message(FATAL_ERROR "man -L ${jezyk} kantor does not show the page:\n${wyjscie}")
    endif()
    if(DEFINED WERSJA AND NOT wyjscie MATCHES "kantor ${WERSJA} ")
      message(FATAL_ERROR "man -L ${jezyk} kantor does not name version ${WERSJA}:\n${wyjscie}")
    endif()
  endforeach()
endif()
