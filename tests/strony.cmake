# Checks the manual pages installed in the man hierarchy MANY (as /usr/share/man): the English page
# and its Polish translation, plain or compressed, render without warnings (groff, mandoc), bold
# and underlined text survives the character sets of their readers' locales (groff, man), and man
# finds each for its language. Each linter must report a page known to be bad, read after kantor's,
# and each check of overstrikes must first fail on pages known to be bad: all are in tests/strony.
# NARZEDZIA names the checks to run (default: groff mandoc man). A check whose program is missing
# prints "SKIPPED: PROGRAM is not installed", which ctest reports as skipped, unless WYMAGANE is
# set: then it fails. Optional: WERSJA, a version both pages must name. ROBOCZY is a folder for
# uncompressed copies and formatted pages.
cmake_minimum_required(VERSION 3.25)  # run with -P: today's policies (IN_LIST)
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
set(wadliwe "${CMAKE_CURRENT_LIST_DIR}/strony")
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
  # A linter passes an empty file: each copy must be kantor's page.
  file(STRINGS "${kopia}" naglowek REGEX "^\\.TH KANTOR 1 ")
  if(NOT naglowek)
    message(FATAL_ERROR "${MANY}/${sciezka} has no header .TH KANTOR 1")
  endif()
  list(APPEND strony "${kopia}")
endforeach()
# Last, a page known to be bad, which each linter must report: a check that reads nothing, or stops
# short of the end of the list, misses it and fails.
list(APPEND strony "${wadliwe}/usterka.1")

# A manual-page checker must pass each page of kantor and print nothing, and report WZORZEC for the
# known-bad page last in `strony`: all it prints must be about that page.
function(sprawdz_strony narzedzie wzorzec)
  znajdz(${narzedzie})
  if(NOT ${narzedzie})
    return()
  endif()
  set(wydruki "")
  foreach(strona IN LISTS strony)
    execute_process(COMMAND ${${narzedzie}} ${ARGN} "${strona}" RESULT_VARIABLE status
      OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
    if(NOT (status STREQUAL "0" OR strona STREQUAL "${wadliwe}/usterka.1"))
      message(FATAL_ERROR "${narzedzie} fails on ${strona} (${status}):\n${wyjscie}")
    endif()
    string(APPEND wydruki "${wyjscie}")
  endforeach()
  # Both linters name the page in each line they print.
  if(NOT (wydruki MATCHES "${wzorzec}" AND wydruki MATCHES "^([^\n]*/usterka\\.1:[^\n]*\n)+$"))
    message(FATAL_ERROR "${narzedzie} must report \"${wzorzec}\" for the known-bad page "
      "${wadliwe}/usterka.1, read after kantor's, and nothing else:\n${wydruki}")
  endif()
endfunction()
# groff 1.22 says "can't find special character 'nieznany'", 1.23 "special character 'nieznany'
# not defined".
sprawdz_strony(groff "special character 'nieznany'" -man -Tutf8 -ww -z)
sprawdz_strony(mandoc "invalid escape sequence: ..nieznany" -Tlint)

# man formats a page for UTF-8 and then converts it with iconv to the character set of the locale,
# transliterating what that set lacks (the euro sign to EUR). Each page is so checked in the
# locales of its readers, with the character sets that /usr/share/i18n/SUPPORTED gives them:
# page, locale and set, in a list of their own.
set(czytelnicy
  "man1/kantor.1 en_US ISO-8859-1"
  "man1/kantor.1 en_US.UTF-8 UTF-8"
  "pl/man1/kantor.1 pl_PL ISO-8859-2"
  "pl/man1/kantor.1 pl_PL.UTF-8 UTF-8")
# czytelnik(LINE): sets sciezka, lokalizacja and zestaw from a LINE of czytelnicy.
function(czytelnik linia)
  separate_arguments(linia)
  foreach(pole IN ITEMS sciezka lokalizacja zestaw)
    list(POP_FRONT linia wartosc)
    set(${pole} "${wartosc}" PARENT_SCOPE)
  endforeach()
endfunction()
string(ASCII 8 cofniecie)
# A character of UTF-8 other than ASCII: a lead byte and the bytes that continue it.
string(ASCII 194 c2)
string(ASCII 244 f4)
string(ASCII 128 x80)
string(ASCII 191 xbf)
set(znakUtf8 "[${c2}-${f4}][${x80}-${xbf}]+")

# Sets `srodowisko` to LC_ALL=LOKALIZACJA, whose transliterations iconv uses and whose characters
# sed reads, or where that locale is not installed, to nothing, with a note.
function(srodowisko_dla lokalizacja zestaw)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${lokalizacja} locale charmap
    RESULT_VARIABLE status OUTPUT_VARIABLE mapa ERROR_VARIABLE bledy
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status STREQUAL "0" AND bledy STREQUAL "" AND mapa STREQUAL zestaw)
    set(srodowisko LC_ALL=${lokalizacja} PARENT_SCOPE)
  elseif(bledy STREQUAL "")
    message(FATAL_ERROR "locale ${lokalizacja} has character set ${mapa}, not ${zestaw}")
  else()
    message(STATUS "NOTE: locale ${lokalizacja} (${zestaw}) is not installed")
    set(srodowisko "" PARENT_SCOPE)
  endif()
endfunction()

# Sets `usterki` to the lines of PLIK (OPIS in messages), text in the character set of the locale
# of `env`, in which a backspace strikes a character over another, and `liczba` to its backspaces,
# of which there must be some. Each must strike a character over itself (bold) or follow an
# underscore (underline).
function(cofniecia plik opis)
  file(READ "${plik}" tekst)
  string(REGEX MATCHALL "${cofniecie}" wszystkie "${tekst}")
  list(LENGTH wszystkie liczba)
  if(liczba EQUAL 0)
    message(FATAL_ERROR "${opis} has no bold or underlined text to check")
  endif()
  # In the locale sed reads the set's characters, of one byte or several, as characters. It leaves
  # the text of a line readable, with only the backspaces that are wrong.
  uruchom(${env} sed -E -e "s/(.)${cofniecie}\\1/\\1/g" -e "s/_${cofniecie}(.)/\\1/g" "${plik}")
  string(REGEX MATCHALL "[^\n]*${cofniecie}[^\n]*" zle "${wyjscie}")
  set(usterki "")
  if(zle)
    list(JOIN zle "\n" zle)
    set(usterki "${opis} overstrikes one character with another:\n${zle}\n")
  endif()
  set(usterki "${usterki}" PARENT_SCOPE)
  set(liczba ${liczba} PARENT_SCOPE)
endfunction()

# Sets `usterki` to what is wrong with bold and underlined text of STRONA formatted as man does in
# LOKALIZACJA, whose character set is ZESTAW; empty if nothing. Besides the backspaces, every
# character struck over must stay one character: one transliterated to several (EUR) has only the
# first struck over, so a pager shows the rest plain, or garbled when bold.
function(przekreslenia strona lokalizacja zestaw)
  srodowisko_dla(${lokalizacja} ${zestaw})
  if(NOT srodowisko)
    # Without the locale, the set is read in C, or C.UTF-8; both transliterate the euro sign too.
    set(srodowisko LC_ALL=C)
    if(zestaw STREQUAL "UTF-8")
      set(srodowisko LC_ALL=C.UTF-8)
    endif()
  endif()
  set(env ${CMAKE_COMMAND} -E env ${srodowisko})
  get_filename_component(nazwa "${strona}" NAME)
  set(utf8 "${ROBOCZY}/${nazwa}.utf8")
  set(przeksztalcona "${ROBOCZY}/${nazwa}.${lokalizacja}")
  execute_process(COMMAND ${env} ${groff} -man -Tutf8 -P-c "${strona}" OUTPUT_FILE "${utf8}"
    COMMAND_ERROR_IS_FATAL ANY)
  # Without man's -c: iconv then fails on a character it can neither convert nor transliterate,
  # which man would drop.
  execute_process(COMMAND ${env} iconv -f UTF-8 -t ${zestaw}//TRANSLIT INPUT_FILE "${utf8}"
    OUTPUT_FILE "${przeksztalcona}" RESULT_VARIABLE status ERROR_VARIABLE bledy)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "iconv cannot convert ${strona} to ${zestaw} (${status}):\n${bledy}")
  endif()
  cofniecia("${przeksztalcona}" "${strona} in ${zestaw}")
  file(READ "${utf8}" tekst)
  string(REGEX MATCHALL "${cofniecie}${znakUtf8}" znaki "${tekst}")
  list(TRANSFORM znaki REPLACE "^${cofniecie}" "")
  list(REMOVE_DUPLICATES znaki)
  foreach(znak IN LISTS znaki)
    file(WRITE "${utf8}.znak" "${znak}")
    execute_process(COMMAND ${env} iconv -f UTF-8 -t ${zestaw}//TRANSLIT
      INPUT_FILE "${utf8}.znak" OUTPUT_VARIABLE zamiennik COMMAND_ERROR_IS_FATAL ANY)
    string(LENGTH "${zamiennik}" dlugosc)
    if(NOT (zamiennik STREQUAL znak OR dlugosc EQUAL 1))
      string(APPEND usterki "${strona} in ${zestaw}: bold or underlined ${znak} becomes "
        "${zamiennik}, of which only the first character is struck over\n")
    endif()
  endforeach()
  list(LENGTH znaki inne)
  message(STATUS "${strona} in ${lokalizacja} (${zestaw}): ${liczba} backspaces checked, "
    "characters other than ASCII struck over: ${inne}")
  set(usterki "${usterki}" PARENT_SCOPE)
endfunction()

znajdz(groff)
if(groff)
  # The check must refuse a bold and an italic euro sign where the character set lacks it.
  foreach(linia IN LISTS czytelnicy)
    czytelnik("${linia}")
    if(zestaw STREQUAL "UTF-8")
      continue()
    endif()
    foreach(wadliwa_i_wzorzec IN ITEMS "pogrubione-euro.1;overstrikes one character with another"
        "pochylone-euro.1;underlined € becomes EUR, of which only the first")
      list(GET wadliwa_i_wzorzec 0 wadliwa)
      list(GET wadliwa_i_wzorzec 1 wzorzec)
      przekreslenia("${wadliwe}/${wadliwa}" ${lokalizacja} ${zestaw})
      if(NOT usterki MATCHES "${wzorzec}")
        message(FATAL_ERROR "the check of overstrikes does not report \"${wzorzec}\" for the "
          "known-bad page ${wadliwa} in ${zestaw}:\n${usterki}")
      endif()
    endforeach()
  endforeach()
  foreach(linia IN LISTS czytelnicy)
    czytelnik("${linia}")
    przekreslenia("${ROBOCZY}/${sciezka}" ${lokalizacja} ${zestaw})
    if(NOT usterki STREQUAL "")
      message(FATAL_ERROR "${usterki}")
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

  # man itself, in each reader's locale that is installed, must print the page with backspaces as
  # the check by groff expects; where the set lacks the euro sign, a bold one must be refused.
  foreach(linia IN LISTS czytelnicy)
    czytelnik("${linia}")
    srodowisko_dla(${lokalizacja} ${zestaw})
    if(NOT srodowisko)
      continue()
    endif()
    set(env ${CMAKE_COMMAND} -E env ${srodowisko})
    set(wydruk "${ROBOCZY}/wydruk.${lokalizacja}")
    foreach(strona IN ITEMS "${wadliwe}/pogrubione-euro.1" "${ROBOCZY}/${sciezka}")
      execute_process(COMMAND ${env} MAN_KEEP_FORMATTING=1 MANPAGER=cat MANWIDTH=80
        ${man} -l "${strona}" OUTPUT_FILE "${wydruk}" COMMAND_ERROR_IS_FATAL ANY)
      cofniecia("${wydruk}" "man -l ${strona} in ${lokalizacja}")
      message(STATUS "man -l ${strona} in ${lokalizacja}: ${liczba} backspaces checked")
      if(strona STREQUAL "${wadliwe}/pogrubione-euro.1" AND NOT zestaw STREQUAL "UTF-8")
        if(NOT usterki MATCHES "overstrikes one character with another")
          message(FATAL_ERROR "the check of man's overstrikes passes the known-bad page "
            "${strona} in ${lokalizacja}")
        endif()
      elseif(NOT usterki STREQUAL "")
        message(FATAL_ERROR "${usterki}")
      endif()
    endforeach()
  endforeach()
endif()
