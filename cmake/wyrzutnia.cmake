# Run by `cmake --install` (see CMakeLists.txt). The desktop launcher names the script it runs, and
# the script names the program, by absolute paths; where they are installed is known only now, since
# `cmake --install --prefix` can move them from the prefix the build was configured for. So both
# files are written here, for the prefix of this install, and installed like the other files: with
# DESTDIR they are staged there and name the paths they will have once the tree is copied to /.
# Set before this is included, relative to the prefix or absolute, as GNUInstallDirs gives them:
#   katalogProgramu (bin), katalogSkryptu (libexec/kantor), katalogWyrzutni (share/applications);
# and szablony, the folder of okno.in and kantor.desktop.in, and roboczy, a folder to write in.

# sciezkaInstalacji(KATALOG ZMIENNA): the absolute path of an install folder.
function(sciezkaInstalacji katalog zmienna)
  if(IS_ABSOLUTE "${katalog}")
    set(${zmienna} "${katalog}" PARENT_SCOPE)
  else()
    set(${zmienna} "${CMAKE_INSTALL_PREFIX}/${katalog}" PARENT_SCOPE)
  endif()
endfunction()

# slowoPowloki(TEKST ZMIENNA): TEKST as one word of the shell, in single quotes.
function(slowoPowloki tekst zmienna)
  string(REPLACE "'" "'\\''" tekst "${tekst}")
  set(${zmienna} "'${tekst}'" PARENT_SCOPE)
endfunction()

# argumentExec(TEKST ZMIENNA): TEKST as one argument of a desktop entry's Exec key. One with a
# character the entry's format reserves is put in double quotes, with ", `, $ and \ escaped; then
# the escapes of a string value (a backslash doubled, line feed, tab) and of field codes (%%).
function(argumentExec tekst zmienna)
  if(tekst MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" tekst "${tekst}")
    set(tekst "\"${tekst}\"")
  endif()
  string(REPLACE "\\" "\\\\" tekst "${tekst}")
  string(REPLACE "\n" "\\n" tekst "${tekst}")
  string(REPLACE "\t" "\\t" tekst "${tekst}")
  string(REPLACE "%" "%%" tekst "${tekst}")
  set(${zmienna} "${tekst}" PARENT_SCOPE)
endfunction()

sciezkaInstalacji("${katalogProgramu}" katalogProgramu)
sciezkaInstalacji("${katalogSkryptu}" katalogSkryptu)
sciezkaInstalacji("${katalogWyrzutni}" katalogWyrzutni)
slowoPowloki("${katalogProgramu}/kantor" program)
argumentExec("${katalogSkryptu}/okno" skrypt)

configure_file("${szablony}/okno.in" "${roboczy}/okno" @ONLY)
configure_file("${szablony}/kantor.desktop.in" "${roboczy}/kantor.desktop" @ONLY)
file(INSTALL DESTINATION "${katalogSkryptu}" TYPE PROGRAM FILES "${roboczy}/okno")
file(INSTALL DESTINATION "${katalogWyrzutni}" TYPE FILE FILES "${roboczy}/kantor.desktop")
