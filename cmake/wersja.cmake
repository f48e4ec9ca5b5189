# The release, as debian/changelog states it: the one place where a version and date are written
# by hand. An entry's first line is "kantor (VERSION) DISTRIBUTION; urgency=...", its closing line
# " -- NAME <ADDRESS>  Wed, 16 Dec 2026 04:02:46 +0000". Sets, from the newest entry:
#   wersjaPakietu   the whole version, as the package is installed (1.0.1+b1, 1:1.0.1~bpo12+1);
#   dataPakietu     its date (2026-12-16);
# and from the newest entry that is a release of the project's own, MAJOR.MINOR.PATCH with or
# without an epoch (not a rebuild, non-maintainer upload, backport or security update made of one
# by Debian, which append to the version):
#   wersjaProjektu (without the epoch, as the AppStream metadata names it) and
#   dataWersjiProjektu.
# Another changelog can be read by setting dziennikZmian to its path first.
if(NOT DEFINED dziennikZmian)
  set(dziennikZmian ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
endif()
file(STRINGS ${dziennikZmian} wiersze REGEX "^kantor \\(|^ -- " ENCODING UTF-8)

# dataWpisu(PODPIS ZMIENNA): sets ZMIENNA to the date of an entry's closing line as YYYY-MM-DD.
set(miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
function(dataWpisu podpis zmienna)
  string(JOIN "|" wzorMiesiaca ${miesiace})
  if(NOT podpis MATCHES "^ -- .*, ([0-9]?[0-9]) (${wzorMiesiaca}) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${dziennikZmian}: no date in \"${podpis}\"")
  endif()
  set(rok ${CMAKE_MATCH_3})
  list(FIND miesiace ${CMAKE_MATCH_2} miesiac)
  math(EXPR miesiac "${miesiac} + 101")  # 101 to 112: the month with a leading zero, after a 1
  math(EXPR dzien "${CMAKE_MATCH_1} + 100")
  string(SUBSTRING ${miesiac} 1 2 miesiac)
  string(SUBSTRING ${dzien} 1 2 dzien)
  set(${zmienna} ${rok}-${miesiac}-${dzien} PARENT_SCOPE)
endfunction()

set(wersjaPakietu "")
set(wersjaProjektu "")
set(wersja "")  # of the entry whose closing line comes next
foreach(wiersz IN LISTS wiersze)
  if(wiersz MATCHES "^kantor \\(([^)]+)\\) ")
    if(NOT wersja STREQUAL "")
      message(FATAL_ERROR "${dziennikZmian}: the entry of ${wersja} has no closing line")
    endif()
    set(wersja ${CMAKE_MATCH_1})
    continue()
  endif()
  if(wersja STREQUAL "")
    message(FATAL_ERROR "${dziennikZmian}: a closing line without an entry: \"${wiersz}\"")
  endif()
  dataWpisu("${wiersz}" data)
  if(wersjaPakietu STREQUAL "")
    set(wersjaPakietu ${wersja})
    set(dataPakietu ${data})
  endif()
  if(wersja MATCHES "^([0-9]+:)?([0-9]+\\.[0-9]+\\.[0-9]+)$")
    set(wersjaProjektu ${CMAKE_MATCH_2})
    set(dataWersjiProjektu ${data})
    break()
  endif()
  set(wersja "")
endforeach()

if(wersjaPakietu STREQUAL "" AND NOT wersja STREQUAL "")
  message(FATAL_ERROR "${dziennikZmian}: the entry of ${wersja} has no closing line")
endif()
if(wersjaPakietu STREQUAL "")
  message(FATAL_ERROR "${dziennikZmian}: no entry \"kantor (VERSION) ...\"")
endif()
if(wersjaProjektu STREQUAL "")
  message(FATAL_ERROR "${dziennikZmian}: no release MAJOR.MINOR.PATCH of the project's own")
endif()
