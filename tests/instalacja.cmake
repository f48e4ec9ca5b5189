# Installs the build in BUDOWA by its install rule into a fresh root under ROBOCZY. Then checks
# that exactly the expected files are there, that the installed program runs the session WEJSCIE
# giving exactly OCZEKIWANE, that each manual page renders without warnings (groff, and mandoc
# where it is installed), and that man finds the English and the Polish page where they lie.
# An optional EMULATOR runs the installed program when it was built for another processor.
foreach(zmienna BUDOWA ROBOCZY WEJSCIE OCZEKIWANE)
  if(NOT DEFINED ${zmienna})
    message(FATAL_ERROR "instalacja.cmake: ${zmienna} is not set")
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

file(REMOVE_RECURSE "${ROBOCZY}")
set(korzen "${ROBOCZY}/korzen")
file(MAKE_DIRECTORY "${korzen}")
uruchom(${CMAKE_COMMAND} --install "${BUDOWA}" --prefix "${korzen}/usr")

file(GLOB_RECURSE pliki RELATIVE "${korzen}" "${korzen}/*")
list(SORT pliki)
set(oczekiwane_pliki
  usr/bin/kantor
  usr/share/applications/kantor.desktop
  usr/share/icons/hicolor/scalable/apps/kantor.svg
  usr/share/man/man1/kantor.1
  usr/share/man/pl/man1/kantor.1
  usr/share/metainfo/org.example.kantor.metainfo.xml)
if(NOT pliki STREQUAL oczekiwane_pliki)
  message(FATAL_ERROR
    "installed files are not as expected:\n${pliki}\ninstead of\n${oczekiwane_pliki}")
endif()

set(PROGRAM "${korzen}/usr/bin/kantor")
set(WYNIK "${ROBOCZY}/sesja")
include("${CMAKE_CURRENT_LIST_DIR}/transkrypcja.cmake")

# A manual-page checker, where it is installed, must pass each page and print nothing.
set(strony "${korzen}/usr/share/man/man1/kantor.1" "${korzen}/usr/share/man/pl/man1/kantor.1")
function(sprawdz_strony narzedzie)
  find_program(sciezka_${narzedzie} ${narzedzie})
  if(sciezka_${narzedzie})
    foreach(strona IN LISTS strony)
      uruchom(${sciezka_${narzedzie}} ${ARGN} "${strona}")
      if(NOT wyjscie STREQUAL "")
        message(FATAL_ERROR "${narzedzie} finds fault with ${strona}:\n${wyjscie}")
      endif()
    endforeach()
  endif()
endfunction()
sprawdz_strony(groff -man -Tutf8 -ww -z)
sprawdz_strony(mandoc -Tlint)

# man finds each page where it was installed: the Polish one for the Polish language.
find_program(MAN man)
if(MAN)
  foreach(jezyk_i_tekst IN ITEMS "en;currency exchange desk" "pl;kantor wymiany walut")
    list(GET jezyk_i_tekst 0 jezyk)
    list(GET jezyk_i_tekst 1 tekst)
    # MANPATH, unlike -M, is searched for the language's subfolder too.
    uruchom(${CMAKE_COMMAND} -E env MANPATH=${korzen}/usr/share/man MANPAGER=cat MANWIDTH=80
      ${MAN} -L ${jezyk} kantor)
    if(NOT wyjscie MATCHES "${tekst}")
      message(FATAL_ERROR "man -L ${jezyk} kantor does not show the page:\n${wyjscie}")
    endif()
  endforeach()
endif()
