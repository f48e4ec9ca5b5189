# Checks the manual pages installed in the man hierarchy MANY (as /usr/share/man): the English page
# and its Polish translation, plain or compressed, render without warnings (groff, mandoc) and man
# finds each for its language. NARZEDZIA names the checks to run (default: groff mandoc man). A
# check whose program is missing prints "SKIPPED: PROGRAM is not installed", which ctest reports
# as skipped, unless WYMAGANE is set: then it fails. Optional: WERSJA, a version both pages must
# name. ROBOCZY is a folder for uncompressed copies.
cmake_minimum_required(VERSION 3.25)  # run with -P: today's policies (IN_LIST)
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(MANY ROBOCZY)
if(NOT DEFINED NARZEDZIA)
  set(NARZEDZIA groff mandoc man)
endif()

function(uruchom)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE wyjscie
    ERROR_VARIABLE wyjscie)
  if(NOT status STREQUAL "0")
    string(JOIN " " polecenie ${ARGV})
    message(FATAL_ERROR "${polecenie} failed (${status}):\n${wyjscie}")
  endif()
  set(wyjscie "${wyjscie}" PARENT_SCOPE)
endfunction()

# Sets `narzedzie` to the program's path when it is one of the checks asked for and installed.
function(znajdz narzedzie)
  if(NOT narzedzie IN_LIST NARZEDZIA)
    set(${narzedzie} "" PARENT_SCOPE)
    return()
  endif()
  find_program(sciezka_${narzedzie} ${narzedzie})
  if(NOT sciezka_${narzedzie})
    if(WYMAGANE)
      message(FATAL_ERROR "the check by ${narzedzie} is required, and ${narzedzie} is missing")
    endif()
    message("SKIPPED: ${narzedzie} is not installed")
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

# A manual-page checker must pass each page and print nothing.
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

# In a locale that is not UTF-8 man formats the page for UTF-8 and then transliterates what the
# locale's character set lacks (the euro sign to EUR): a bold character so written comes out as
# one string struck over another, which a pager shows garbled. Formatted that way, for ISO-8859-1,
# each backspace must strike a character over itself (bold) or follow an underscore (underline).
znajdz(groff)
if(groff)
  foreach(strona IN LISTS strony)
    # (No semicolon in the command: uruchom would take it for a list's separator.)
    uruchom(env LC_ALL=C sh -c "'${groff}' -man -Tutf8 -P-c \"\$1\" |
      iconv -f UTF-8 -t ISO-8859-1//TRANSLIT |
      sed -E -e 's/(.)\\x08\\1//g' -e 's/_\\x08.//g' | sed -n '/\\x08/p'" - "${strona}")
    if(NOT wyjscie STREQUAL "")
      message(FATAL_ERROR "${strona} in ISO-8859-1 overstrikes more than one character:\n${wyjscie}")
    endif()
  endforeach()
endif()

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
    if(DEFINED WERSJA)
      # Matched as it stands: a Debian version may hold "+", "~" and ".".
      string(FIND "${wyjscie}" "kantor ${WERSJA} " miejsce)
      if(miejsce EQUAL -1)
        message(FATAL_ERROR "man -L ${jezyk} kantor does not name version ${WERSJA}:\n${wyjscie}")
      endif()
    endif()
  endforeach()
endif()
