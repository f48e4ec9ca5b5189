# Installs the build in BUDOWA into a fresh root under ROBOCZY, either by the install rule
# (TRYB=install) or by building the Debian package and unpacking it (TRYB=deb). Then checks that
# exactly the program and its manual page are there, that the installed program runs the session
# WEJSCIE giving exactly OCZEKIWANE, and that the manual page renders without warnings (groff,
# and mandoc where it is installed) and is shown by man -l.
foreach(zmienna TRYB BUDOWA ROBOCZY WERSJA WEJSCIE OCZEKIWANE)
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

if(TRYB STREQUAL "install")
  uruchom(${CMAKE_COMMAND} --install "${BUDOWA}" --prefix "${korzen}/usr")
elseif(TRYB STREQUAL "deb")
  uruchom(cpack -G DEB --config "${BUDOWA}/CPackConfig.cmake" -B "${ROBOCZY}")
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architektura
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(paczka "${ROBOCZY}/kantor_${WERSJA}_${architektura}.deb")
  if(NOT EXISTS "${paczka}")
    message(FATAL_ERROR "no package ${paczka}")
  endif()
  uruchom(dpkg-deb --field "${paczka}" Package Version Section Depends)
  foreach(pole "Package: kantor" "Version: ${WERSJA}" "Section: utils" "Depends: .*libc6")
    if(NOT wyjscie MATCHES "${pole}")
      message(FATAL_ERROR "the package's control lacks '${pole}':\n${wyjscie}")
    endif()
  endforeach()
  uruchom(dpkg-deb -x "${paczka}" "${korzen}")
else()
  message(FATAL_ERROR "instalacja.cmake: TRYB is install or deb, not ${TRYB}")
endif()

file(GLOB_RECURSE pliki RELATIVE "${korzen}" "${korzen}/*")
list(SORT pliki)
if(NOT pliki STREQUAL "usr/bin/kantor;usr/share/man/man1/kantor.1;usr/share/man/pl/man1/kantor.1")
  message(FATAL_ERROR "installed files are not the program and its manual pages: ${pliki}")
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
