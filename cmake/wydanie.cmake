# The release: its version and date are those of the newest entry of debian/changelog, the one
# place where a release states them. Sets wersjaWydania (as 1.0.1) and dataWydania (as 2026-12-16).
set(dziennikZmian ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
# The entry's first line, "kantor (VERSION) DISTRIBUTION; urgency=...", and its closing line,
# " -- NAME <ADDRESS>  Wed, 16 Dec 2026 04:02:46 +0000".
file(STRINGS ${dziennikZmian} wpis REGEX "^kantor \\(|^ -- " LIMIT_COUNT 2)
list(GET wpis 0 naglowek)
list(GET wpis 1 podpis)
if(NOT naglowek MATCHES "^kantor \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "${dziennikZmian}: no version MAJOR.MINOR.PATCH in \"${naglowek}\"")
endif()
set(wersjaWydania ${CMAKE_MATCH_1})

set(miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(JOIN "|" wzorMiesiaca ${miesiace})
if(NOT podpis MATCHES ", ([0-9]?[0-9]) (${wzorMiesiaca}) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${dziennikZmian}: no date in \"${podpis}\"")
endif()
set(rok ${CMAKE_MATCH_3})
list(FIND miesiace ${CMAKE_MATCH_2} miesiac)
math(EXPR miesiac "${miesiac} + 101")  # 101 to 112: the month with a leading zero, after a 1
math(EXPR dzien "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${miesiac} 1 2 miesiac)
string(SUBSTRING ${dzien} 1 2 dzien)
set(dataWydania ${rok}-${miesiac}-${dzien})
