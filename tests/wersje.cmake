# Reads a table of changelog heads with cmake/wersja.cmake, each in a cmake process of its own,
# and checks what it makes of each: the package's version and date, the project's own release and
# its date, or the error a malformed changelog gets.
# ROBOCZY is a folder to work in. Run with DZIENNIK set, it instead reads that changelog and
# prints what it read, one line: that is the process each row runs.
cmake_minimum_required(VERSION 3.25)
if(DEFINED DZIENNIK)
  set(dziennikZmian "${DZIENNIK}")
  include("${CMAKE_CURRENT_LIST_DIR}/../cmake/wersja.cmake")
  message("${wersjaPakietu} ${dataPakietu} ${wersjaProjektu} "
    "${dataWersjiProjektu}")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(ROBOCZY)
file(REMOVE_RECURSE "${ROBOCZY}")

# wpis(ZMIENNA VERSION DAY [EXTRA]): appends to ZMIENNA a changelog entry of VERSION, dated that
# day of December 2026, as Debian's tools write it; EXTRA follows the urgency (", binary-only=yes").
function(wpis zmienna wersja dzien)
  set(${zmienna} "${${zmienna}}kantor (${wersja}) unstable; urgency=medium${ARGN}\n\n  * Zmiana.\n
 -- Ktoś <ktos@example.org>  Wed, ${dzien} Dec 2026 10:00:00 +0000\n\n" PARENT_SCOPE)
endfunction()

# przypadek(NAME CHANGELOG EXPECTED): EXPECTED is the line printed, or the start of the error.
set(porazki "")
function(przypadek nazwa dziennik oczekiwane)
  file(WRITE "${ROBOCZY}/${nazwa}/changelog" "${dziennik}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} "-DDZIENNIK=${ROBOCZY}/${nazwa}/changelog"
      -P "${CMAKE_CURRENT_LIST_FILE}"
    ERROR_VARIABLE wynik)
  string(REGEX REPLACE "\n+$" "" wynik "${wynik}")
  # An error is "CMake Error at FILE:LINE (message):" and its text, wrapped and indented where
  # CMake likes: compare the text, its blanks and line ends run together into single spaces.
  string(REGEX REPLACE "^CMake Error at [^\n]*\n" "" wynik "${wynik}")
  string(REGEX REPLACE "[ \n]+" " " wynik "${wynik}")
  string(STRIP "${wynik}" wynik)
  string(FIND "${wynik}" "${oczekiwane}" gdzie)
  if(NOT gdzie EQUAL 0)
    set(porazki "${porazki}${nazwa}:\n  expected: ${oczekiwane}\n  got:      ${wynik}\n"
      PARENT_SCOPE)
  endif()
endfunction()

set(d "${ROBOCZY}/")  # the errors name the changelog read
set(wpisyProjektu "")
wpis(wpisyProjektu 1.0.3 09)
wpis(wpisyProjektu 1.0.2 08)

przypadek(plain "${wpisyProjektu}" "1.0.3 2026-12-09 1.0.3 2026-12-09")
set(dziennik "")
wpis(dziennik 1:1.0.3 10)
przypadek(epoch "${dziennik}${wpisyProjektu}" "1:1.0.3 2026-12-10 1.0.3 2026-12-10")
foreach(rodzaj IN ITEMS "binNMU|+b1|, binary-only=yes" "NMU|+nmu1|" "backport|~bpo12+1|"
    "security|+deb12u1|")
  string(REPLACE "|" ";" rodzaj "${rodzaj}")
  list(GET rodzaj 0 nazwa)
  list(GET rodzaj 1 przyrostek)
  list(GET rodzaj 2 dodatek)
  set(dziennik "")
  wpis(dziennik 1.0.3${przyrostek} 12 "${dodatek}")
  przypadek(${nazwa} "${dziennik}${wpisyProjektu}"
    "1.0.3${przyrostek} 2026-12-12 1.0.3 2026-12-09")
endforeach()
set(dziennik "")
wpis(dziennik 1:1.0.3+b1 12 ", binary-only=yes")
wpis(dziennik 1:1.0.3 10)
przypadek(epoch_binNMU "${dziennik}${wpisyProjektu}" "1:1.0.3+b1 2026-12-12 1.0.3 2026-12-10")
set(dziennik "")
wpis(dziennik 1.0.3+deb12u1+b1 15 ", binary-only=yes")
wpis(dziennik 1.0.3+deb12u1 14)
wpis(dziennik 1.0.3~bpo12+1 13)
przypadek(several_down "${dziennik}${wpisyProjektu}"
  "1.0.3+deb12u1+b1 2026-12-15 1.0.3 2026-12-09")

# Malformed changelogs.
przypadek(empty "" "${d}empty/changelog: no entry \"kantor (VERSION) ...\"")
przypadek(no_date
  "kantor (1.0.3) unstable; urgency=medium\n\n  * Zmiana.\n\n -- Ktoś <k@example.org>\n"
  "${d}no_date/changelog: no date in \" -- Ktoś <k@example.org>\"")
przypadek(no_closing_line
  "kantor (1.0.4) unstable; urgency=medium\n\n  * Zmiana.\n\n${wpisyProjektu}"
  "${d}no_closing_line/changelog: the entry of 1.0.4 has no closing line")
set(dziennik "")
wpis(dziennik 1.0.3+b1 12 ", binary-only=yes")
przypadek(no_release_of_its_own "${dziennik}"
  "${d}no_release_of_its_own/changelog: no release MAJOR.MINOR.PATCH of the project's own")

if(NOT porazki STREQUAL "")
  message(FATAL_ERROR "${porazki}")
endif()
