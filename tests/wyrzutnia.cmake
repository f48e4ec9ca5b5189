# The installed desktop launcher and the script it runs, for two installs of the build in BUDOWA:
# one with `cmake --install --prefix` into a prefix unlike the configured one (with characters
# that need quoting in a shell word and in a desktop entry), one staged with DESTDIR for the
# configured prefix PREFIKS. In each, the entry's Exec must be the installed script, and the
# script, run with stand-ins for the terminals on PATH, must ask for the installed program in a
# window titled kantor: through xterm where there is one, else x-terminal-emulator.
# desktop-file-validate must pass the entry and print nothing; where it is not installed, the rest
# is checked all the same and then the script prints "SKIPPED: desktop-file-validate is not
# installed", for ctest to report. KATALOG_BIN, KATALOG_LIBEXEC and KATALOG_DANYCH are the install
# folders (GNUInstallDirs); ROBOCZY a folder to work in.
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(BUDOWA ROBOCZY PREFIKS KATALOG_BIN KATALOG_LIBEXEC KATALOG_DANYCH)
file(REMOVE_RECURSE "${ROBOCZY}")
find_program(walidator desktop-file-validate)

# Stand-ins for the two terminals, each writing its arguments, one a line, beside itself: the
# folder xterm holds both, the folder x-terminal-emulator only that one.
set(atrapa "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.argumenty\"\n")
foreach(plik IN ITEMS xterm/xterm xterm/x-terminal-emulator
    x-terminal-emulator/x-terminal-emulator)
  file(WRITE "${ROBOCZY}/${plik}" "${atrapa}")
  file(CHMOD "${ROBOCZY}/${plik}" PERMISSIONS OWNER_READ OWNER_EXECUTE)
endforeach()

# sciezkaZExec(WARTOSC ZMIENNA): the one argument an Exec value holds, its escapes undone.
function(sciezkaZExec wartosc zmienna)
  string(ASCII 1 ukosnik)  # stands for an escaped backslash while the other escapes are undone
  string(REPLACE "\\\\" "${ukosnik}" wartosc "${wartosc}")
  string(REPLACE "\\s" " " wartosc "${wartosc}")
  string(REPLACE "\\n" "\n" wartosc "${wartosc}")
  string(REPLACE "\\t" "\t" wartosc "${wartosc}")
  string(REPLACE "${ukosnik}" "\\" wartosc "${wartosc}")
  string(REPLACE "%%" "%" wartosc "${wartosc}")
  if(wartosc MATCHES "^\"(.*)\"$")
    string(REGEX REPLACE "\\\\([\"`$\\\\])" "\\1" wartosc "${CMAKE_MATCH_1}")
  endif()
  set(${zmienna} "${wartosc}" PARENT_SCOPE)
endfunction()

# sprawdz(NAME ROOT PREFIX): checks the install whose files are under ROOT and which names the
# paths under PREFIX.
function(sprawdz nazwa korzen prefiks)
  set(program "${prefiks}/${KATALOG_BIN}/kantor")
  set(skrypt "${prefiks}/${KATALOG_LIBEXEC}/kantor/okno")
  set(wpis "${korzen}${prefiks}/${KATALOG_DANYCH}/applications/kantor.desktop")
  file(STRINGS "${wpis}" exec REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=" "" exec "${exec}")
  sciezkaZExec("${exec}" uruchamiany)
  if(NOT uruchamiany STREQUAL skrypt)
    message(FATAL_ERROR "${nazwa}: the launcher's Exec=${exec} runs \"${uruchamiany}\", not the "
      "installed script \"${skrypt}\"")
  endif()
  if(walidator)
    execute_process(COMMAND "${walidator}" "${wpis}" RESULT_VARIABLE status
      OUTPUT_VARIABLE uwagi ERROR_VARIABLE uwagi)
    if(NOT status STREQUAL "0" OR NOT uwagi STREQUAL "")
      message(FATAL_ERROR "${nazwa}: desktop-file-validate (status ${status}):\n${uwagi}")
    endif()
  endif()

  foreach(terminal IN ITEMS xterm x-terminal-emulator)
    set(zapis "${ROBOCZY}/${terminal}/${terminal}.argumenty")
    file(REMOVE "${zapis}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${ROBOCZY}/${terminal}"
      "${korzen}${skrypt}" RESULT_VARIABLE status ERROR_VARIABLE bledy)
    if(NOT status STREQUAL "0" OR NOT bledy STREQUAL "" OR NOT EXISTS "${zapis}")
      message(FATAL_ERROR "${nazwa}: the script did not start ${terminal} (status ${status}):\n"
        "${bledy}")
    endif()
    file(READ "${zapis}" argumenty)
    if(terminal STREQUAL "xterm")
      set(tytul "-title\nkantor\n")
    else()
      set(tytul "-T\nkantor\n")
    endif()
    string(FIND "${argumenty}" "${tytul}" maTytul)
    string(LENGTH "-e\n${program}\n" dlugosc)
    string(LENGTH "${argumenty}" wszystkie)
    math(EXPR poczatek "${wszystkie} - ${dlugosc}")
    if(poczatek LESS 0)
      set(poczatek 0)
    endif()
    string(SUBSTRING "${argumenty}" ${poczatek} -1 koniec)
    if(maTytul EQUAL -1 OR NOT koniec STREQUAL "-e\n${program}\n")
      message(FATAL_ERROR "${nazwa}: ${terminal} was asked for\n${argumenty}\nnot for "
        "${program} in a window titled kantor")
    endif()
  endforeach()
  message(STATUS "${nazwa}: Exec=${exec}; the script opens ${program}")
endfunction()

set(prefiks "${ROBOCZY}/prefiks z 'apostrofem', $ i %/usr")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUDOWA}" --prefix "${prefiks}"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
sprawdz("--prefix" "" "${prefiks}")

set(etap "${ROBOCZY}/etap")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${etap}"
  ${CMAKE_COMMAND} --install "${BUDOWA}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
sprawdz("DESTDIR" "${etap}" "${PREFIKS}")

if(NOT walidator)
  message("SKIPPED: desktop-file-validate is not installed")
endif()
