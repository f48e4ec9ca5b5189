# Runs PROGRAM with WEJSCIE as its standard input ("-" for a closed one) and checks that it exits
# with status 0, writes nothing to standard error, and writes exactly OCZEKIWANE to standard
# output. An optional WYJSCIE is a shell redirection of standard output (">/dev/full", ">&-")
# that takes the place of the captured one, which then stays empty. OCZEKIWANE spells the escape
# character as the four characters \033; everything else in it stands for itself, trailing
# blanks included. An optional EMULATOR is the program that runs PROGRAM when it was built for
# another processor. An optional PODAJNIK (the test helper podajnik) passes WEJSCIE to PROGRAM
# through a pipe in pieces of KAWALEK bytes (default 1), each read before the next is written; or,
# with NIEBLOKUJACE set, all at once through a non-blocking pipe that stays open, so that the input
# ends with a read that fails (EAGAIN).
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(PROGRAM WEJSCIE OCZEKIWANE WYNIK)

get_filename_component(katalog "${WYNIK}" DIRECTORY)
file(MAKE_DIRECTORY "${katalog}")

if(WEJSCIE STREQUAL "-")
  set(przekierowanie "<&-")
else()
  set(przekierowanie "<\"$1\"")
endif()
if(DEFINED WYJSCIE)
  string(APPEND przekierowanie " ${WYJSCIE}")
endif()
set(polecenie "\"$0\"")
if(EMULATOR)
  set(polecenie "\"$2\" \"$0\"")
endif()
if(PODAJNIK)
  if(NOT DEFINED KAWALEK)
    set(KAWALEK 1)
  endif()
  set(podawanie "-k ${KAWALEK}")
  if(NIEBLOKUJACE)
    set(podawanie "-n")
  endif()
  set(polecenie "\"$3\" ${podawanie} ${polecenie}")
  if(EMULATOR)  # the helper is built for the same processor as the program
    set(polecenie "\"$2\" ${polecenie}")
  endif()
endif()
execute_process(
  COMMAND sh -c "exec ${polecenie} ${przekierowanie}" "${PROGRAM}" "${WEJSCIE}" "${EMULATOR}"
    "${PODAJNIK}"
  OUTPUT_FILE "${WYNIK}.wynik"
  ERROR_VARIABLE bledy
  RESULT_VARIABLE status
  TIMEOUT 20)

string(ASCII 27 esc)
file(READ "${OCZEKIWANE}" oczekiwane)
string(REPLACE "\\033" "${esc}" oczekiwane "${oczekiwane}")
file(WRITE "${WYNIK}.oczekiwane" "${oczekiwane}")

set(porazki "")
if(NOT status STREQUAL "0")
  string(APPEND porazki "exit status: ${status}\n")
endif()
if(NOT bledy STREQUAL "")
  string(APPEND porazki "standard error:\n${bledy}\n")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files "${WYNIK}.oczekiwane" "${WYNIK}.wynik"
  RESULT_VARIABLE rozne)
if(rozne)
  # Show the difference in the notation of the expected file, not as raw escape sequences.
  file(READ "${WYNIK}.wynik" wynik)
  string(REPLACE "${esc}" "\\033" wynik "${wynik}")
  file(WRITE "${WYNIK}.wynik.txt" "${wynik}")
  execute_process(COMMAND diff -u "${OCZEKIWANE}" "${WYNIK}.wynik.txt" OUTPUT_VARIABLE roznica)
  string(APPEND porazki "standard output differs (- expected, + actual):\n${roznica}")
endif()
if(NOT porazki STREQUAL "")
  message(FATAL_ERROR "${porazki}")
endif()
