# The check of the Unicode tables fails when they are wrong, whatever version of Unicode this
# machine's data is (scripts/znaki-unicode.py --sprawdz, SKRYPT, run by PYTHON; NAGLOWEK is the
# generated header, ROBOCZY a folder for the copies and sources made here):
# - on a copy with the range of the Arabic-Indic digits dropped and that of 0-9 widened by one, to
#   the colon, it fails and names both U+0660 and U+003A, also when a last source agrees with the
#   copy: each source's disagreements count, not only the last one's;
# - on the header itself, with a last source that calls the colon a digit, it fails on that one
#   disagreement;
# - it reports itself skipped only when it compared no source.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(PYTHON SKRYPT NAGLOWEK ROBOCZY)

# uszkodz(BYLO BEDZIE): puts BEDZIE in place of the range BYLO, which the header must have.
function(uszkodz bylo bedzie)
  string(FIND "${tekst}" "${bylo}" miejsce)
  if(miejsce EQUAL -1)
    message(FATAL_ERROR "${NAGLOWEK} has no range ${bylo} to damage")
  endif()
  string(REPLACE "${bylo}" "${bedzie}" tekst "${tekst}")
  set(tekst "${tekst}" PARENT_SCOPE)
endfunction()

# zrodlo(NAZWA WIERSZ): a folder NAZWA of Unicode data of version 1.1.0 that assigns one character,
# as WIERSZ of UnicodeData.txt gives it. Being older than any header, it is compared on that
# character alone.
function(zrodlo nazwa wiersz)
  file(WRITE "${ROBOCZY}/${nazwa}/UnicodeData.txt" "${wiersz}\n")
  file(WRITE "${ROBOCZY}/${nazwa}/DerivedAge.txt" "# DerivedAge-1.1.0.txt\n")
endfunction()

# sprawdz(NAGLOWEK-DO-SPRAWDZENIA FOLDER...): runs the check, which must fail, and leaves its
# output in `wyjscie`. A check that compared a source and still calls itself skipped fails here.
function(sprawdz naglowek)
  execute_process(COMMAND "${PYTHON}" "${SKRYPT}" --sprawdz "${naglowek}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE wynik ERROR_VARIABLE wynik)
  # ctest takes "SKIPPED: " anywhere in the output for a skip, so only this script says it.
  string(REPLACE "SKIPPED: " "skipped: " pokaz "${wynik}")
  message("--- ${naglowek} ${ARGN}\n${pokaz}")
  if(wynik MATCHES "SKIPPED: " AND wynik MATCHES "disagreements?\n")
    message(FATAL_ERROR "the check compared a source and still reported itself skipped")
  endif()
  if(NOT wynik MATCHES "SKIPPED: " AND NOT status EQUAL 1)
    message(FATAL_ERROR "the check of ${naglowek} ended with ${status}, not 1")
  endif()
  set(wyjscie "${wynik}" PARENT_SCOPE)
endfunction()

file(READ "${NAGLOWEK}" tekst)
uszkodz("{0x0660, 0x0669}," "")
uszkodz("{0x0030, 0x0039}" "{0x0030, 0x003A}")
file(MAKE_DIRECTORY "${ROBOCZY}")
set(uszkodzony "${ROBOCZY}/znaki_unicode.h")
file(WRITE "${uszkodzony}" "${tekst}")
zrodlo(zgodne "0041;LATIN CAPITAL LETTER A;Lu;0;L;;;;;N;;;;0061;")
zrodlo(niezgodne "003A;COLON;Nd;0;CS;;;;;N;;;;;")

sprawdz("${uszkodzony}")
if(wyjscie MATCHES "SKIPPED: ")
  message("SKIPPED: no Unicode data on this machine to compare the tables with")
  return()
endif()
sprawdz("${uszkodzony}" "${ROBOCZY}/zgodne")
foreach(kod U+0660 U+003A)
  string(FIND "${wyjscie}" "\n  ${kod} " miejsce)
  if(miejsce EQUAL -1)
    message(FATAL_ERROR "the check of the damaged tables names no ${kod}")
  endif()
endforeach()
sprawdz("${NAGLOWEK}" "${ROBOCZY}/niezgodne")
if(NOT wyjscie MATCHES "/niezgodne, Unicode 1.1.0: [^\n]*, 1 disagreement\n  U\\+003A COLON: ")
  message(FATAL_ERROR "the check does not name the colon that the last source calls a digit")
endif()
