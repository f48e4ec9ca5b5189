# The check of the Unicode tables fails when they are wrong, whatever version of Unicode this
# machine's data is (scripts/znaki-unicode.py --sprawdz, SKRYPT, run by PYTHON; NAGLOWEK is the
# generated header, ROBOCZY a folder for the copies and sources made here). Sources of Unicode
# data made here, each a folder that assigns a few characters, stand for the versions this
# machine has not:
# - a header made from one of them is made anew by it, but not once its line ends are CR LF or a
#   line of it ends in a blank;
# - a source newer than the header is compared on the characters that the header's version
#   assigns too, and on no other; a source that has none of them fails, and so does one whose
#   DerivedAge.txt leaves out a character;
# - on a copy of the header with the range of the Arabic-Indic digits dropped, that of 0-9
#   widened by one, to the colon, and the ideographic space dropped, it fails and names U+0660,
#   U+003A and U+3000, also when a last source agrees with the copy: each source's disagreements
#   count, not only the last one's;
# - it ends with 1 when it printed a disagreement or no comparison at all (a source refused),
#   else with 0, and it reports itself skipped only when it compared no source.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(PYTHON SKRYPT NAGLOWEK ROBOCZY)

# uszkodz(BYLO BEDZIE): puts BEDZIE in place of BYLO in `tekst`, which must hold it.
function(uszkodz bylo bedzie)
  string(FIND "${tekst}" "${bylo}" miejsce)
  if(miejsce EQUAL -1)
    message(FATAL_ERROR "the header has no '${bylo}' to damage")
  endif()
  string(REPLACE "${bylo}" "${bedzie}" tekst "${tekst}")
  set(tekst "${tekst}" PARENT_SCOPE)
endfunction()

# zrodlo(NAZWA WERSJA ZNAK...): a folder NAZWA of Unicode data of version WERSJA that assigns each
# ZNAK, given as "CODE CATEGORY AGE NAME"; with "-" for AGE, DerivedAge.txt leaves it out.
function(zrodlo nazwa wersja)
  set(dane "")
  set(wieki "# DerivedAge-${wersja}.txt\n")
  foreach(znak IN LISTS ARGN)
    if(NOT znak MATCHES "^([0-9A-F]+) ([A-Z][a-z]) ([0-9.]+|-) (.+)$")
      message(FATAL_ERROR "'${znak}' is not CODE CATEGORY AGE NAME")
    endif()
    string(APPEND dane "${CMAKE_MATCH_1};${CMAKE_MATCH_4};${CMAKE_MATCH_2};0;L;;;;;N;;;;;\n")
    if(NOT CMAKE_MATCH_3 STREQUAL "-")
      string(APPEND wieki "${CMAKE_MATCH_1} ; ${CMAKE_MATCH_3}\n")
    endif()
  endforeach()
  file(WRITE "${ROBOCZY}/${nazwa}/UnicodeData.txt" "${dane}")
  file(WRITE "${ROBOCZY}/${nazwa}/DerivedAge.txt" "${wieki}")
endfunction()

# sprawdz(NAGLOWEK-DO-SPRAWDZENIA [ZRODLA FOLDER...] [WYNIKI REGEX...]): runs the check on the
# header with the given sources, whose output must match each REGEX; leaves the output in
# `wyjscie`. Its exit status must be the one its output calls for.
function(sprawdz naglowek)
  cmake_parse_arguments(PARSE_ARGV 1 "" "" "" "ZRODLA;WYNIKI")
  list(TRANSFORM _ZRODLA PREPEND "${ROBOCZY}/")
  execute_process(COMMAND "${PYTHON}" "${SKRYPT}" --sprawdz "${naglowek}" ${_ZRODLA}
    RESULT_VARIABLE status OUTPUT_VARIABLE wynik ERROR_VARIABLE wynik)
  # ctest takes "SKIPPED: " anywhere in the output for a skip, so only this script says it.
  string(REPLACE "SKIPPED: " "skipped: " pokaz "${wynik}")
  list(JOIN _ZRODLA " " zrodla)
  message("--- ${naglowek} ${zrodla}: ${status}\n${pokaz}")
  if(wynik MATCHES "SKIPPED: ")
    set(oczekiwany 0)
    if(wynik MATCHES "disagreements?\n")
      message(FATAL_ERROR "the check compared a source and still reported itself skipped")
    endif()
  elseif(wynik MATCHES "[0-9] disagreements?\n" OR NOT wynik MATCHES "disagreements?\n")
    set(oczekiwany 1)
  else()
    set(oczekiwany 0)
  endif()
  if(NOT status STREQUAL oczekiwany)
    message(FATAL_ERROR "the check of ${naglowek} ended with ${status}, not ${oczekiwany}")
  endif()
  foreach(wzorzec IN LISTS _WYNIKI)
    if(NOT wynik MATCHES "${wzorzec}")
      message(FATAL_ERROR "the check of ${naglowek} printed nothing that matches '${wzorzec}'")
    endif()
  endforeach()
  set(wyjscie "${wynik}" PARENT_SCOPE)
endfunction()

# `zgodne` agrees with the header, and with its damaged copy below, on all it assigns.
zrodlo(zgodne 1.1.0 "0020 Zs 1.1 SPACE" "0030 Nd 1.1 DIGIT ZERO"
  "0041 Lu 1.1 LATIN CAPITAL LETTER A")
zrodlo(niezgodne 1.1.0 "003A Nd 1.1 COLON")
zrodlo(nowe 99.0.0 "003A Nd 1.1 COLON" "0378 Nd 99.0 DIGIT OF THE FUTURE")
zrodlo(wspolnegoBrak 99.0.0 "0378 Nd 99.0 DIGIT OF THE FUTURE")
zrodlo(bezWieku 99.0.0 "003A Nd - COLON")

set(wzor "${ROBOCZY}/wzor.h")
execute_process(COMMAND "${PYTHON}" "${SKRYPT}" "${ROBOCZY}/zgodne" OUTPUT_FILE "${wzor}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "making a header from ${ROBOCZY}/zgodne ended with ${status}")
endif()
sprawdz("${wzor}" ZRODLA zgodne WYNIKI "/zgodne, Unicode 1.1.0: made anew, no disagreements\n")
# Pairs of what is damaged in the header made from `zgodne` and what takes its place.
set(uszkodzenia "\n" "\r\n" "#pragma once\n" "#pragma once \n")
while(uszkodzenia)
  list(POP_FRONT uszkodzenia bylo bedzie)
  file(READ "${wzor}" tekst)
  uszkodz("${bylo}" "${bedzie}")
  file(WRITE "${ROBOCZY}/uszkodzony-wzor.h" "${tekst}")
  sprawdz("${ROBOCZY}/uszkodzony-wzor.h" ZRODLA zgodne WYNIKI
    "/zgodne, Unicode 1.1.0: made anew, 1 disagreement\n  [^\n]* differs from what this data")
endwhile()

sprawdz("${NAGLOWEK}" ZRODLA niezgodne nowe wspolnegoBrak WYNIKI
  "/niezgodne, Unicode 1.1.0: [^\n]*, 1 disagreement\n  U\\+003A COLON: "
  "/nowe, Unicode 99.0.0: the 1 character [^\n]*, 1 disagreement\n  U\\+003A COLON: "
  "/wspolnegoBrak, [^\n]*, 1 disagreement\n  no character that both versions assign")
sprawdz("${NAGLOWEK}" ZRODLA bezWieku
  WYNIKI "/bezWieku/DerivedAge.txt gives no age to U\\+003A and 0 more")

file(READ "${NAGLOWEK}" tekst)
uszkodz("{0x0660, 0x0669}," "")
uszkodz("{0x0030, 0x0039}" "{0x0030, 0x003A}")
uszkodz("{0x3000, 0x3000}," "")
set(uszkodzony "${ROBOCZY}/znaki_unicode.h")
file(WRITE "${uszkodzony}" "${tekst}")
sprawdz("${uszkodzony}")
if(wyjscie MATCHES "SKIPPED: ")
  message("SKIPPED: no Unicode data on this machine to compare the tables with")
  return()
endif()
sprawdz("${uszkodzony}" ZRODLA zgodne WYNIKI "\n  U\\+0660 ARABIC-INDIC DIGIT ZERO: Nd in "
  "\n  U\\+003A COLON: Po in " "\n  U\\+3000 IDEOGRAPHIC SPACE: Zs in [^\n]*, neither a")
