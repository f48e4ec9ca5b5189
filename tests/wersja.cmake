# The project's newest release WERSJA and its date DATA are read from debian/changelog at
# configure time (its newest entry that is not a rebuild or upload of it by Debian); the build
# takes them from there. What cannot, must agree with them or not state them: the newest release
# of the AppStream metadata is this one, and the README and the scripts name no package file by
# its version. ZRODLA is the source tree.
include("${CMAKE_CURRENT_LIST_DIR}/wymagane.cmake")
wymagane(WERSJA DATA ZRODLA)

set(metainfo "${ZRODLA}/data/org.example.kantor.metainfo.xml")
file(READ "${metainfo}" tresc)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" najnowsze "${tresc}")
if(NOT (CMAKE_MATCH_1 STREQUAL WERSJA AND CMAKE_MATCH_2 STREQUAL DATA))
  message(FATAL_ERROR "${metainfo}: the newest release is \"${najnowsze}\", not version "
    "${WERSJA} of ${DATA} as in debian/changelog")
endif()

file(GLOB skrypty "${ZRODLA}/scripts/*.sh" "${ZRODLA}/.ci/kroki/*" "${ZRODLA}/.ci/wspolne/*"
  "${ZRODLA}/debian/tests/*")
foreach(plik IN LISTS skrypty ITEMS "${ZRODLA}/README.md" "${ZRODLA}/.ci/run")
  file(STRINGS "${plik}" wiersze REGEX "kantor[_-][0-9]+\\.[0-9]")
  if(wiersze)
    string(JOIN "\n" wiersze ${wiersze})
    message(FATAL_ERROR "${plik} names a release by its version; take it from debian/changelog "
      "(dpkg-parsechangelog -S Version):\n${wiersze}")
  endif()
endforeach()
