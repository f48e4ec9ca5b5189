# The release, as debian/changelog states it: the one place where a version and date are written
# by hand. An entry's first line is "kantor (VERSION) DISTRIBUTION; urgency=...", its closing line
# " -- NAME <ADDRESS>  Wed, 16 Dec 2026 04:02:46 +0000". Sets, from the newest entry:
#   wersjaPakietu   the whole version, as the package is installed (1.0.1+b1, 1.0.1~bpo12+1);
#   dataPakietu     its date (2026-12-16);
#   wersjaWydania   its upstream release, MAJOR.MINOR.PATCH, for CMake (1.0.1);
# and from the newest entry that is a release of the project's own, plain MAJOR.MINOR.PATCH (not a
# rebuild, non-maintainer upload, backport or security update made of one by Debian):
#   wydanieProjektu and dataWydaniaProjektu.
set(dziennikZmian ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
file(STRINGS ${dziennikZmian} wiersze REGEX "^kantor \\(|^ -- ")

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
set(wydanieProjektu "")
foreach(wiersz IN LISTS wiersze)
  if(wiersz MATCHES "^kantor \\(([^)]+)\\) ")
    set(wersja ${CMAKE_MATCH_1})
  elseif(wersjaPakietu STREQUAL "")  # the newest entry's closing line
    set(wersjaPakietu ${wersja})
    dataWpisu("${wiersz}" dataPakietu)
  endif()
  if(wiersz MATCHES "^ -- " AND wersja MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    set(wydanieProjektu ${wersja})
    dataWpisu("${wiersz}" dataWydaniaProjektu)
    break()
  endif()
endforeach()

# The upstream part: after an epoch, before a Debian revision; its MAJOR.MINOR.PATCH start.
if(NOT wersjaPakietu MATCHES "^([0-9]+:)?([0-9]+\\.[0-9]+\\.[0-9]+)")
  message(FATAL_ERROR
    "${dziennikZmian}: the newest version \"${wersjaPakietu}\" does not start MAJOR.MINOR.PATCH")
endif()
set(wersjaWydania ${CMAKE_MATCH_2})
if(wydanieProjektu STREQUAL "")
  message(FATAL_ERROR "${dziennikZmian}: no release MAJOR.MINOR.PATCH of the project's own")
endif()
