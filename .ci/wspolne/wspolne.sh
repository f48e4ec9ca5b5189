#!/usr/bin/env bash
# shellcheck disable=SC2034 # the settings below are for the steps that source this file
# Sourced by each step of CI (.ci/kroki/*): the source tree as the working folder, CI's settings
# for the project's builds, and what the steps share: the README's quick start, the count of the
# tests, the reading of ctest's results, and the package's build by sbuild.
zrodla=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$zrodla" || exit
wspolne=$zrodla/.ci/wspolne
# The scripts that run inside a fresh system, or inside sbuild's.
wewnatrz=$zrodla/.ci/wewnatrz
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Every build CI configures: warnings are errors, and a test whose tool is missing fails.
ostrzezeniaBledami=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
wszystkieTesty=-DKANTOR_WSZYSTKIE_TESTY=ON
# Where the packages that step paczki builds are kept, a folder for each Debian release.
paczki=$zrodla/build-paczki
# The processors that step procesory builds for, as Debian names its architectures; ARCH:RELEASE
# is built in a fresh system of RELEASE, whose cross compiler this machine's release lacks. Step
# narzedzia installs the others' cross compilers.
architektury=(i386 arm64 armel armhf ppc64el riscv64 s390x loong64:unstable)

doinstaluj() { "$wspolne/doinstaluj.sh" "$@"; }
obraz_systemu() { "$wspolne/obraz-systemu.sh" "$@"; }
w_systemie() { "$wspolne/w-systemie.sh" "$@"; }

# wymaga FILE STEP: stops, naming STEP, when FILE, which STEP makes, is missing.
wymaga() {
  [ -e "$1" ] || { echo "$1 is missing: run step $2 first (.ci/run --only $2 ...)" >&2; exit 1; }
}

# szybki_start: the README's two quick-start commands, a line each: the first builds and starts the
# program, the second builds it and runs the tests. Fails, saying what it looked for, unless
# README.md's section "Quick start" has just two lines that begin "cmake -B".
szybki_start() {
  local polecenia
  polecenia=$(sed -n '/^## Quick start$/,/^## /p' "$zrodla/README.md" | grep '^cmake -B' || true)
  if [ "$(grep -c . <<< "$polecenia")" != 2 ]; then
    echo "README.md: no two lines beginning \"cmake -B\" in its section \"## Quick start\"" >&2
    return 1
  fi
  echo "$polecenia"
}

# liczba_testow [CTEST-OPTION...]: how many tests build/ of step testy has (those the options
# select), by ctest's own listing in JSON: a build elsewhere must run as many.
liczba_testow() {
  wymaga build/CTestTestfile.cmake testy
  ctest --test-dir build --show-only=json-v1 "$@" |
    python3 -c 'import json, sys; print(len(json.load(sys.stdin)["tests"]))'
}

# ctest exits 0 when every test it ran passed, also when it ran fewer than the build has or
# reported some skipped; so where the count or the skips matter, its results are read.
# ctest_junit XML COUNT [SKIPPED...]: fails, saying what it found, unless ctest's JUnit report XML
# (--output-junit) has COUNT tests, none failed, and reports skipped just the tests SKIPPED.
ctest_junit() {
  python3 - "$@" << 'EOF'
import sys, xml.etree.ElementTree as drzewo
plik, liczba, pominiete = sys.argv[1], int(sys.argv[2]), sorted(sys.argv[3:])
# A test passed has the status "run"; one skipped, whatever its status, a <skipped> element.
stany = {t.get("name"): "skipped" if t.find("skipped") is not None else t.get("status")
         for t in drzewo.parse(plik).getroot().iter("testcase")}
znalezione = sorted(n for n, s in stany.items() if s == "skipped")
nieudane = sorted(n for n, s in stany.items() if s not in ("run", "skipped"))
if len(stany) != liczba or nieudane or znalezione != pominiete:
    sys.exit(f"{plik}: {len(stany)} tests ({liczba} expected); not passed: {nieudane}; "
             f"skipped: {znalezione} ({pominiete} expected)")
EOF
}
# ctest_log LOG COUNT: for a ctest run only its log shows (dh_auto_test's in a package build,
# which takes no JUnit option from outside debian/rules): fails unless LOG reports COUNT tests,
# each with ctest's result line "Passed". A skipped test's result line says "Skipped", a failed
# one's "Failed" or another word; one not run has none.
ctest_log() {
  local zdane
  zdane=$(grep -cE "^ *[0-9]+/$2 Test +#[0-9]+: .+ +Passed +[0-9.]+ sec\$" "$1" || true)
  [ "$zdane" = "$2" ] ||
    { echo "$1: $zdane of $2 tests passed, by ctest's result lines" >&2; return 1; }
}

# klon FOLDER [COMMIT]: FOLDER emptied, so that no file of an earlier run is taken for this one's,
# and a clone of HEAD (or COMMIT) made in FOLDER/kantor, for sbuild_w; prints the clone's version.
klon() {
  rm -rf "$1"
  mkdir -p "$1"
  git clone -q "$zrodla" "$1/kantor"
  [ -z "${2:-}" ] || git -C "$1/kantor" checkout -q "$2"
  dpkg-parsechangelog -l "$1/kantor/debian/changelog" -S Version
}

# sbuild_w TARBALL FOLDER [SBUILD-OPTION...]: builds the package of the clone FOLDER/kantor with
# sbuild, in a fresh system made from TARBALL (a kept buildd tarball of obraz-systemu.sh) that
# sbuild's unshare mode enters; FOLDER gets the source package, what sbuild built and its log
# (kantor_VERSION_ARCH.build), also of a build that failed. The distribution sbuild is given is
# the changelog's, not the system's, so the .changes names the one the changelog does (lintian
# checks that they agree); the system built in is the tarball's whatever the name. Lintian,
# piuparts and autopkgtest run in steps of their own, each in a fresh system of its release:
# sbuild would run this machine's. On failure, shows sbuild's output, its log among it.
sbuild_w() {
  local obraz=$1 folder=$2 wersja
  shift 2
  doinstaluj dpkg-dev sbuild uidmap
  "$wspolne/id-podrzedne.sh"  # for sbuild's unshare mode
  wersja=$(dpkg-parsechangelog -l "$folder/kantor/debian/changelog" -S Version)
  (cd "$folder" && dpkg-source -b kantor) > /dev/null
  if ! sbuild --chroot-mode=unshare --chroot="$obraz" --build-dir="$folder" \
    --dist="$(dpkg-parsechangelog -l "$folder/kantor/debian/changelog" -S Distribution)" \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$@" \
    "$folder/kantor_${wersja#*:}.dsc" > "$folder/sbuild.txt" 2>&1; then
    cat "$folder/sbuild.txt"  # sbuild's log is in it
    return 1
  fi
}
