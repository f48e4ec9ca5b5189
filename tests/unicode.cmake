# The check of the Unicode tables fails when they are wrong: on a copy of NAGLOWEK (the generated
# header) with the range of the Arabic-Indic digits dropped and that of 0-9 widened by one, to the
# colon, scripts/znaki-unicode.py --sprawdz (SKRYPT, run by PYTHON) must fail and name both
# U+0660 and U+003A, whatever version of Unicode this machine's data is. ROBOCZY is a folder for
# the copy.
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

file(READ "${NAGLOWEK}" tekst)
uszkodz("{0x0660, 0x0669}," "")
uszkodz("{0x0030, 0x0039}" "{0x0030, 0x003A}")
file(MAKE_DIRECTORY "${ROBOCZY}")
file(WRITE "${ROBOCZY}/znaki_unicode.h" "${tekst}")

execute_process(COMMAND "${PYTHON}" "${SKRYPT}" --sprawdz "${ROBOCZY}/znaki_unicode.h"
  RESULT_VARIABLE status OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
message("${wyjscie}")
if(wyjscie MATCHES "SKIPPED: ")
  return()
endif()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the check of the damaged tables ended with ${status}, not 1")
endif()
foreach(kod U+0660 U+003A)
  string(FIND "${wyjscie}" "\n  ${kod} " miejsce)
  if(miejsce EQUAL -1)
    message(FATAL_ERROR "the check of the damaged tables names no ${kod}")
  endif()
endforeach()
