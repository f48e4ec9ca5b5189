# Runs PROGRAM on WEJSCIE with the library PRZERWA (przerwa_odczytu.cpp) preloaded, so that each
# read of standard input brings one byte and read N brings the end, or fails with EIO or EAGAIN,
# with more input after it; for every N from 1 to one past the input's size. Each run must exit
# with status 0, write nothing to standard error, and write exactly what PROGRAM writes given the
# first N - 1 bytes of WEJSCIE as a file. An optional EMULATOR runs a PROGRAM built for another
# processor; the preload then goes to the emulated program alone (QEMU_SET_ENV). ROBOCZY is a folder
# to work in.
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(PROGRAM PRZERWA WEJSCIE ROBOCZY)
file(REMOVE_RECURSE "${ROBOCZY}")
file(MAKE_DIRECTORY "${ROBOCZY}")
file(SIZE "${WEJSCIE}" rozmiar)

# uruchom(WYNIK [PRZERWA_ODCZYTU]): runs the program on the input file ${ROBOCZY}/wejscie, its
# standard output to WYNIK; fails on a status other than 0 or anything on standard error.
function(uruchom wynik)
  set(srodowisko "")
  if(ARGC GREATER 1)
    if(EMULATOR)
      set(srodowisko env "QEMU_SET_ENV=LD_PRELOAD=${PRZERWA},PRZERWA_ODCZYTU=${ARGV1}")
    else()
      set(srodowisko env "LD_PRELOAD=${PRZERWA}" "PRZERWA_ODCZYTU=${ARGV1}")
    endif()
  endif()
  execute_process(
    COMMAND ${srodowisko} ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${ROBOCZY}/wejscie" OUTPUT_FILE "${wynik}"
    ERROR_VARIABLE bledy RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status STREQUAL "0" OR NOT bledy STREQUAL "")
    message(FATAL_ERROR "${ARGV1}: exit status ${status}, standard error:\n${bledy}")
  endif()
endfunction()

math(EXPR ostatni "${rozmiar} + 1")
foreach(numer RANGE 1 ${ostatni})
  math(EXPR przed "${numer} - 1")
  execute_process(COMMAND head -c ${przed} "${WEJSCIE}" OUTPUT_FILE "${ROBOCZY}/wejscie")
  uruchom("${ROBOCZY}/z_pliku")
  file(COPY_FILE "${WEJSCIE}" "${ROBOCZY}/wejscie")
  file(SHA256 "${ROBOCZY}/z_pliku" oczekiwany)
  foreach(rodzaj koniec eio eagain)
    uruchom("${ROBOCZY}/wynik" ${numer}:${rodzaj})
    file(SHA256 "${ROBOCZY}/wynik" otrzymany)
    if(NOT otrzymany STREQUAL oczekiwany)
      execute_process(COMMAND diff -a "${ROBOCZY}/z_pliku" "${ROBOCZY}/wynik"
        OUTPUT_VARIABLE roznica)
      message(FATAL_ERROR "read ${numer} (${rodzaj}) gave another dialogue than the first "
        "${przed} bytes from a file (< file, > broken read):\n${roznica}")
    endif()
  endforeach()
endforeach()
message("${ostatni} reads each ended, failed with EIO and with EAGAIN: the dialogue of the bytes "
  "before them every time")
