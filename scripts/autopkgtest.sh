#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests) with autopkgtest as Debian's CI runs them:
# in a fresh testbed of each named release, a container (autopkgtest's unshare runner) made from
# a Debian system as minimal as Debian's CI and piuparts start from, mmdebstrap's minbase variant
# (only the packages of priority required, and apt; scripts/obraz-systemu.sh keeps its tarball).
# autopkgtest brings the testbed up to date and installs there the package with only what its
# Depends and debian/tests/control ask for, so a dependency missing from either, even on a package
# of priority important, fails here as it would on Debian's CI. Nothing is installed on this
# machine but the tools. Passes only when every test that debian/tests/control names is in
# autopkgtest's summary as PASS, every transcript of tests/transkrypcje was compared, and each
# test printed its closing line; before the runs, that check is shown failing on bad summaries.
# Usage: scripts/autopkgtest.sh CHANGES RELEASE...   (a .changes with source and binaries, as
#        dpkg-buildpackage -us -uc or scripts/paczka.sh write; releases by code name)
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 CHANGES RELEASE..." >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
zmiany=$(realpath "$1")
shift

# What a run must show, from this tree, which CI builds the package from: the tests by name, one
# "NAME: byte-exact" line for each transcript, and the closing lines of both tests.
mapfile -t testy < <(sed -n 's/^Tests: *//p' "$zrodla/debian/tests/control" | tr -s ', ' '\n\n')
mapfile -t transkrypcje < <(basename -s .in "$zrodla"/tests/transkrypcje/*.in)
wersja=$(sed -n 's/^Version: //p' "$zmiany")
zamkniecia=('0 transcripts differ'
  "both manual pages lint clean, are found by man and name version $wersja")

# Reads a log of autopkgtest; says on standard error what it lacks, and fails, unless it shows
# all of the above, each test's summary line being exactly NAME and PASS. The log is read as text:
# unstable's holds bytes that grep otherwise takes for binary.
sprawdz() {
  local podsumowanie linia test zgodne
  podsumowanie=$(sed -n '/@@@@ summary$/,$p' "$1" | tail -n +2)
  for test in "${testy[@]}"; do
    linia=$(grep -a -m 1 "^$test " <<<"$podsumowanie" || true)
    [[ $linia =~ ^$test\ +PASS$ ]] ||
      { echo "test $test: ${linia:-not in the summary}" >&2; return 1; }
  done
  zgodne=$(grep -ac '^[A-Za-z0-9._-]*: byte-exact$' "$1" || true)
  [ "$zgodne" = "${#transkrypcje[@]}" ] ||
    { echo "$zgodne of ${#transkrypcje[@]} transcripts byte-exact" >&2; return 1; }
  for linia in "${zamkniecia[@]}"; do
    grep -aqxF "$linia" "$1" || { echo "no line \"$linia\"" >&2; return 1; }
  done
}

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT

# The check on logs known to be bad, each a good one spoilt by a sed script, and what it must say.
{
  echo 'autopkgtest [00:00:00]: @@@@@@@@@@@@@@@@@@@@ summary'
  printf '%s PASS\n' "${testy[@]}"
  printf '%s: byte-exact\n' "${transkrypcje[@]}"
  printf '%s\n' "${zamkniecia[@]}"
} > "$robocze/dobry.log"
pierwszy=${testy[0]} ostatni=${testy[-1]}
zepsute=(
  "/^$pierwszy /d|test $pierwszy: not in the summary"
  "s/^$ostatni PASS/&ING/|test $ostatni: $ostatni PASSING"
  "s/^$ostatni PASS\$/$ostatni SKIP Test needs root/|test $ostatni: $ostatni SKIP"
  "s/^$pierwszy PASS\$/$pierwszy FAIL non-zero exit status 1/|test $pierwszy: $pierwszy FAIL"
  "0,/: byte-exact\$/{//d}|$((${#transkrypcje[@]} - 1)) of ${#transkrypcje[@]} transcripts"
  "s/^0 transcripts differ/1 transcripts differ/|no line \"0 transcripts differ\""
  "/^both manual pages/d|no line \"both manual pages"
)
proba_zlych sprawdz "$robocze/dobry.log" "${zepsute[@]}"

"$zrodla/scripts/doinstaluj.sh" autopkgtest uidmap

"$zrodla/scripts/id-podrzedne.sh"  # for the unshare runner's testbeds

for wydanie in "$@"; do
  # The same tarball as scripts/piuparts.sh's, whose piuparts reads only gzip.
  obraz=$("$zrodla/scripts/obraz-systemu.sh" "minbase-$wydanie.tar.gz" "$wydanie" \
    --variant=minbase)
  # autopkgtest exits 8 when there are no tests and 2 when some were skipped: both fail here too.
  stan=0
  : > "$robocze/brak.txt"
  autopkgtest --apt-upgrade "$zmiany" -- unshare --tarball "$obraz" \
    > "$robocze/$wydanie.log" 2>&1 || stan=$?
  if [ "$stan" != 0 ] || ! sprawdz "$robocze/$wydanie.log" 2> "$robocze/brak.txt"; then
    cat "$robocze/$wydanie.log" "$robocze/brak.txt"
    echo "autopkgtest in Debian $wydanie: exit status $stan" >&2
    exit 1
  fi
  printf -- '--- Debian %s, testbed %s\n' "$wydanie" "$obraz"
  sed -n '/@@@@ summary$/,$p' "$robocze/$wydanie.log" | tail -n +2
  echo "${#transkrypcje[@]} transcripts byte-exact"
  grep -axF -f <(printf '%s\n' "${zamkniecia[@]}") "$robocze/$wydanie.log"
done
