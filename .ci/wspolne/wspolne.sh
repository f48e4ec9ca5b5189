# Sourced by each step of CI (.ci/kroki/*): the source tree as the working folder, CI's settings
# for the project's builds, and the one reading of ctest's log that the steps share.
zrodla=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$zrodla"
wspolne=$zrodla/.ci/wspolne
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Every build CI configures: warnings are errors, and a test whose tool is missing fails.
ostrzezeniaBledami=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
wszystkieTesty=-DKANTOR_WSZYSTKIE_TESTY=ON
# Where the packages that step paczki builds are kept, a folder for each release.
zbudowane=$zrodla/build-paczki

doinstaluj() { "$wspolne/doinstaluj.sh" "$@"; }
obraz_systemu() { "$wspolne/obraz-systemu.sh" "$@"; }
w_systemie() { "$wspolne/w-systemie.sh" "$@"; }

# wymaga FILE STEP: stops, naming STEP, when FILE, which STEP makes, is missing.
wymaga() {
  [ -e "$1" ] || { echo "$1 is missing: run step $2 first (.ci/run --only $2 ...)" >&2; exit 1; }
}

# liczba_testow [CTEST-OPTION...]: how many tests build/ of step testy has (those the options
# select): a build elsewhere must run as many.
liczba_testow() {
  wymaga build/CTestTestfile.cmake testy
  ctest --test-dir build -N "$@" | sed -n 's/^Total Tests: //p'
}

# ctest exits 0 when every test it ran passed, also when it ran fewer than the build has or
# skipped some; so where a count or the skips matter, its log is read here.
# ctest_odczyt LOG: "COUNT|SKIPPED...", the number of tests of ctest's closing line when it says
# all passed (empty when it does not), and the names of those it reports skipped.
ctest_odczyt() {
  local liczba pominiete
  liczba=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  pominiete=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$1" | sort |
    paste -sd ' ')
  echo "$liczba|$pominiete"
}
# ctest_zgodny COUNT [SKIPPED...] LOG: fails, saying why, unless ctest's LOG says that all of
# COUNT tests passed and reports skipped exactly the tests SKIPPED (none when not given).
ctest_zgodny() {
  local log=${!#} odczyt oczekiwany
  odczyt=$(ctest_odczyt "$log")
  oczekiwany="$1|$(printf '%s\n' "${@:2:$#-2}" | sed '/^$/d' | sort | paste -sd ' ')"
  if [ -z "$1" ] || [ "$1" = 0 ] || [ "$odczyt" != "$oczekiwany" ]; then
    echo "$log: passed|skipped '$odczyt', not '$oczekiwany'" >&2
    return 1
  fi
}
# ctest_wynik LOG COUNT [SKIPPED...]: ctest_zgodny; when LOG passes, two copies of it known to be
# bad, one of a test fewer and one of another test skipped, must not.
ctest_wynik() {
  local log=$1 liczba=$2 mniej=$(($2 - 1))
  shift
  proba_zlych "ctest_zgodny $*" "$log" \
    "s/^\(100% tests passed, 0 tests failed out of\) $liczba\$/\1 $mniej/|passed|skipped '$mniej|" \
    '$a 999 - zmyslony.test (Skipped)|zmyslony.test'
}

# proba_zlych READING GOOD EDIT|MESSAGE...: READING, a function or command, with the words that
# follow it in READING and then a log's path, says on standard error what is wrong; it must pass
# the log GOOD and fail on each copy of it edited by the sed script EDIT, saying MESSAGE. For the
# readings that a tool's status cannot replace.
proba_zlych() {
  local odczyt dobry=$2 zepsucie zly
  read -ra odczyt <<< "$1"
  shift 2
  if ! "${odczyt[@]}" "$dobry"; then
    echo "${0##*/}: the reading of its log fails on a good one" >&2
    return 1
  fi
  zly=$(mktemp)
  for zepsucie in "$@"; do
    sed "${zepsucie%%|*}" "$dobry" > "$zly"
    if "${odczyt[@]}" "$zly" 2> "$zly.txt" || ! grep -qF -- "${zepsucie#*|}" "$zly.txt"; then
      echo "${0##*/}: the reading of its log, on one spoilt by sed '${zepsucie%%|*}', said:" \
        "$(cat "$zly.txt")" >&2
      rm -f "$zly" "$zly.txt"
      return 1
    fi
  done
  rm -f "$zly" "$zly.txt"
  echo "${0##*/}: the reading of its log refuses each of $# spoilt logs, saying why"
}
