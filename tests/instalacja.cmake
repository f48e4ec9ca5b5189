# Installs the build in BUDOWA by its install rule into a fresh root, ROBOCZY/korzen. Then checks
# that exactly the expected files are there and that the installed program runs the session
# WEJSCIE giving exactly OCZEKIWANE. (The installed manual pages are checked by strony.cmake.) An
# optional EMULATOR runs the installed program when it was built for another processor.
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(BUDOWA ROBOCZY WEJSCIE OCZEKIWANE)

file(REMOVE_RECURSE "${ROBOCZY}")
set(korzen "${ROBOCZY}/korzen")
file(MAKE_DIRECTORY "${korzen}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUDOWA}" --prefix "${korzen}/usr"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE pliki RELATIVE "${korzen}" "${korzen}/*")
list(SORT pliki)
set(oczekiwane_pliki
  usr/bin/kantor
  usr/libexec/kantor/okno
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
