#!/usr/bin/env bash
# Builds the Debian package from a clean clone of the committed tree (HEAD) as Debian's build
# daemons do, with sbuild in a fresh minimal build system of RELEASE (mmdebstrap's buildd variant,
# whose tarball scripts/obraz-systemu.sh keeps; sbuild's unshare mode), running the package's
# tests in the build; then checks it with that release's own tools, installed in a second fresh
# system of it: lintian (pedantic and experimental tags included) on the .changes, appstreamcli on
# the metadata, and for bookworm blhc on the build log, hardening-check on the program and
# desktop-file-validate on the launcher. Each may print only the findings let through below,
# which are shown, and must show that it ran on what it should. Each judgement is first tried on
# an input known to be bad, where it must fail. Given TESTY=N, the build must run exactly N tests.
# DIR keeps the .dsc, the .changes with the source and the binaries, the .deb files and sbuild's
# log (kantor_VERSION_ARCH.build), for scripts/autopkgtest.sh and scripts/piuparts.sh.
# Needs root.
# Usage: scripts/paczka.sh RELEASE DIR   (RELEASE: bookworm or unstable)
set -euo pipefail

# uruchom COMMAND...: keeps COMMAND's standard output in wyjscie and its exit status in status.
uruchom() {
  status=0
  wyjscie=$("$@") || status=$?
}

# ocen NAME STATUS PASS [REQUIRED...]: judges the last `uruchom`. Its exit status must be STATUS;
# each of its lines that is not blank is a finding, which fails unless the extended regex PASS
# matches it (an empty PASS lets nothing through); and each regex REQUIRED must match some line,
# the evidence that the tool ran on what it should.
ocen() {
  local nazwa=$1 oczekiwany=$2 poza=$3 reszta wzor
  shift 3
  if [ "$status" != "$oczekiwany" ]; then
    printf '%s\n' "$wyjscie"
    echo "$nazwa: exit status $status, not $oczekiwany" >&2
    return 1
  fi
  reszta=$(grep -v '^$' <<<"$wyjscie" | grep -vE -- "${poza:-^$}" || true)
  if [ -n "$reszta" ]; then
    sed 's/^/not let through: /' <<<"$reszta"
    echo "$nazwa finds fault" >&2
    return 1
  fi
  for wzor in "$@"; do
    grep -qE -- "$wzor" <<<"$wyjscie" || { echo "$nazwa: no line matches $wzor" >&2; return 1; }
  done
  [ -z "$poza" ] || grep -E -- "$poza" <<<"$wyjscie" | sed 's/^/let through: /' || true
  echo "clean: $nazwa"
}

# zle MESSAGE COMMAND...: COMMAND, a judgement given an input known to be bad, must fail and say
# MESSAGE.
zle() {
  local komunikat=$1 powiedziane
  shift
  if powiedziane=$("$@" 2>&1); then
    printf '%s\n' "$powiedziane"
    echo "$1 $2 passed an input known to be bad" >&2
    exit 1
  fi
  grep -qF -- "$komunikat" <<<"$powiedziane" ||
    { printf '%s\n' "$powiedziane"; echo "$1 $2 failed without saying: $komunikat" >&2; exit 1; }
  echo "fails as it should on a bad input: $1 $2: $komunikat"
}

# sprawdz_testy LOG N: the build log shows ctest's summary of N tests, all passed, N passed tests
# (none skipped) among them each of the terminal tests in tests/terminal_test.cpp, which need the
# pseudo-terminals that the build system must have. N may be empty: then any count but 0.
sprawdz_testy() {
  local log=$1 testy=$2 terminalowe liczba zdane
  terminalowe=$(grep -c '^TEST_F(Terminal, ' "$zrodla/tests/terminal_test.cpp")
  liczba=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
  zdane=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$' "$log" || true)
  grep -E '^[0-9]+% tests passed' "$log" || true
  if [ -z "$liczba" ] || [ "$liczba" = 0 ] || [ "$zdane" != "$liczba" ] ||
    { [ -n "$testy" ] && [ "$liczba" != "$testy" ]; }; then
    echo "the build's ctest ran ${liczba:-no} tests (${testy:-any but 0} wanted), $zdane passed" >&2
    return 1
  fi
  zdane=$(grep -cE ' Test +#[0-9]+: Terminal\.[A-Za-z0-9]+ \.* +Passed ' "$log" || true)
  if [ "$terminalowe" = 0 ] || [ "$zdane" != "$terminalowe" ]; then
    echo "of $terminalowe terminal tests, $zdane passed in the build" >&2
    return 1
  fi
  echo "the build ran $liczba tests, all passed, the $terminalowe terminal tests among them"
}

# Checks in a fresh system of RELEASE, as root, in the shared folder (/wspolny), where the host's
# part of this script left the package (kantor_*.changes and what it names, the build log).
w_systemie() {
  local wydanie=$1 wersja architektura narzedzia korzen metainfo as_uwaga
  cd /wspolny
  wersja=$(sed -n 's/^Version: //p' kantor_*.dsc)
  architektura=$(dpkg --print-architecture)
  case $wydanie in
    bookworm) narzedzia='lintian appstream blhc devscripts desktop-file-utils' ;;
    *) narzedzia='lintian appstream' ;;
  esac
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $narzedzia \
    > /tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
  grep -h PRETTY_NAME /etc/os-release
  dpkg-query -W $narzedzia

  # Lintian prints a line for each finding, and with --show-overrides an "O:" line for each finding
  # that the package's overrides hide (debian/source/lintian-overrides,
  # debian/kantor.lintian-overrides), after the override's comment, which says why, in "N:"
  # lines, the code of its notes, never of a finding. --fail-on none keeps its exit status for a
  # failure to run. A clean run may print nothing but those lines, which name the source package
  # and the binary one that it read from the .changes; Debian 12's prints findings that name them.
  local starszy='^[ON]: ' lintian_zle
  if [ "$wydanie" = bookworm ]; then
    # This lintian, Debian 12's, is older than the unstable that the package is uploaded to, and
    # these of its findings say only that: any other fails here.
    # - newer-standards-version: the package follows the Policy of unstable;
    # - alien-tag and unused-override: the overrides for unstable's lintian name tags that this
    #   one does not know or does not emit;
    # - duplicate-override-context without a tag's name: it files the tags it does not know
    #   under none, so two of them overridden in one file look like one override given twice.
    #   Named, it is a real duplicate, and fails.
    local nadpisane
    nadpisane=$(sed -n 's/^kantor[a-z ]*: \([a-z0-9-]*\).*/\1/p' \
      kantor/debian/source/lintian-overrides kantor/debian/kantor.lintian-overrides | paste -sd '|')
    starszy+="|^[EWI]: kantor( source)?: ((alien-tag|unused-override) ($nadpisane) |"
    starszy+='newer-standards-version |duplicate-override-context \(lines [0-9 ]+\) )'
  fi
  # A real duplicate, as Debian 12's lintian names it.
  lintian_zle='W: kantor source: duplicate-override-context'
  lintian_zle+=' package-uses-old-debhelper-compat-version (lines 12 5)'
  lintian_zle+=' [debian/source/lintian-overrides]'
  status=0 wyjscie=$lintian_zle
  zle "not let through: $lintian_zle" ocen lintian 0 "$starszy"
  wyjscie=''
  zle 'lintian: no line matches' ocen lintian 0 "$starszy" '^[A-Z]: kantor source: '
  uruchom lintian --pedantic -E -I --show-overrides --fail-on none \
    "kantor_${wersja}_$architektura.changes"
  ocen lintian 0 "$starszy" '^[A-Z]: kantor source: ' '^[A-Z]: kantor: '

  korzen=/wspolny/korzen
  rm -rf "$korzen"
  dpkg-deb -x "kantor_${wersja}_$architektura.deb" "$korzen"
  metainfo=("$korzen"/usr/share/metainfo/*)
  [ "${metainfo[*]}" = "$korzen/usr/share/metainfo/org.example.kantor.metainfo.xml" ] ||
    { echo "the package's metadata are not its one metainfo file:" "${metainfo[@]}" >&2; exit 1; }
  # The metadata name no home page yet (the finding that debian/kantor.lintian-overrides hides
  # from lintian). Unstable's appstreamcli (1.x) counts that a warning, says so in its one
  # finding, and exits with 3, a failed validation, for it. Debian 12's (0.16) reports no missing
  # home page; it does not know the <developer> element that AppStream 1.0 asks for instead of
  # <developer_name>, and says so in its one finding, an information, with which it exits 0.
  local as_wynik as_podsumowanie
  case $wydanie in
    bookworm) as_wynik=0 as_uwaga='I: org\.example\.kantor:[0-9]+: unknown-tag developer'
      as_podsumowanie='✔ Validation was successful: infos: 1' ;;
    *) as_wynik=3 as_uwaga='W: org\.example\.kantor:~: url-homepage-missing'
      as_podsumowanie='✘ Validation failed: warnings: 1' ;;
  esac
  local as_poza="^$as_uwaga\$|^$as_podsumowanie\$"
  status=$as_wynik wyjscie=''
  zle "appstreamcli: no line matches" ocen appstreamcli "$as_wynik" "$as_poza" "^$as_uwaga\$"
  sed 's#<summary>#<zepsute/><summary>#' "${metainfo[0]}" > /tmp/zepsute.metainfo.xml
  uruchom appstreamcli validate --no-net --pedantic /tmp/zepsute.metainfo.xml
  zle 'unknown-tag zepsute' ocen appstreamcli "$status" "$as_poza" "^$as_uwaga\$"
  uruchom appstreamcli validate --no-net --pedantic "${metainfo[0]}"
  ocen appstreamcli "$as_wynik" "$as_poza" "^$as_uwaga\$" "^$as_podsumowanie\$"
  [ "$wydanie" = bookworm ] || return 0

  # blhc exits 1 when the log shows no compile, 8 when one lacks a hardening flag.
  local log=kantor_${wersja}_$architektura.build
  : > /tmp/pusty.build
  uruchom blhc --all --debian /tmp/pusty.build
  zle 'blhc: exit status 1, not 0' ocen blhc 0 ''
  sed 's/ -D_FORTIFY_SOURCE=2 / /' "$log" > /tmp/bez-fortify.build
  uruchom blhc --all --debian /tmp/bez-fortify.build
  zle 'blhc: exit status 8, not 0' ocen blhc 0 ''
  uruchom blhc --all --debian "$log"
  ocen blhc 0 ''

  # hardening-check's control-flow line is ignored: this Debian release's C start files carry no
  # control-flow marks, so every binary linked with them lacks them whatever the flags. Its
  # stack-clash line says unknown, which it does not fail: this release's dpkg-buildflags has no
  # stack-clash feature to turn on.
  # Its fortification line is ignored too, for a narrower check of the functions it lists as
  # unprotected. The program calls memset and memmove (the input buffer's value-initialised
  # array, and its copy of the bytes it keeps) on memory whose size the compiler cannot see at
  # the call, a member reached through `this`, so _FORTIFY_SOURCE has nothing to check there and
  # the line counts them as unprotected; hardening-check's manual page calls such findings false
  # alarms. blhc above checked that -D_FORTIFY_SOURCE=2 reached every compile, and lintian leaves
  # these two functions out of its own check. Any other line that is not a yes fails here, and
  # so does any other function listed as unprotected.
  local program=$korzen/usr/bin/kantor zabezpieczenia
  zabezpieczenia="^$program:\$|^ [A-Za-z -]+: (yes|.* \(ignored\))\$|"
  zabezpieczenia+='^ Stack clash protection: unknown, no -fstack-clash-protection instructions '
  zabezpieczenia+=$'found$|^\tunprotected: (memset|memmove)$'
  hartowanie() { uruchom hardening-check --verbose --nocfprotection --nofortify "$@"; }
  hartowanie "$korzen/usr/bin/brak" 2> /dev/null
  zle 'hardening-check: exit status 1, not 0' ocen hardening-check 0 "$zabezpieczenia"
  status=0
  for wyjscie in ' Read-only relocations: no, not found!' $'\tunprotected: memcpy'; do
    zle "not let through: $wyjscie" ocen hardening-check 0 "$zabezpieczenia"
  done
  hartowanie "$program"
  ocen hardening-check 0 "$zabezpieczenia" '^ Position Independent Executable: yes$' \
    '^ Read-only relocations: yes$' '^ Immediate binding: yes$' '^ Stack protected: yes$' \
    '^ Fortify Source functions: '

  local okno zepsute=/tmp/zepsute.desktop
  grep -v '^Type=' "$korzen/usr/share/applications/kantor.desktop" > "$zepsute"
  uruchom desktop-file-validate "$zepsute"
  zle 'desktop-file-validate: exit status 1, not 0' ocen desktop-file-validate 0 ''
  uruchom desktop-file-validate "$korzen/usr/share/applications/kantor.desktop"
  ocen desktop-file-validate 0 ''
  # The launcher runs a script of the package, which runs the packaged program.
  okno=$(sed -n 's/^Exec=//p' "$korzen/usr/share/applications/kantor.desktop")
  [ -x "$korzen$okno" ] || { echo "the launcher runs $okno, which the package lacks" >&2; exit 1; }
  grep -q "^program='/usr/bin/kantor'$" "$korzen$okno" ||
    { echo "$okno runs no /usr/bin/kantor" >&2; exit 1; }
  echo "launcher: $okno, which opens /usr/bin/kantor"
}

if [ "${1:-}" = --w-systemie ]; then
  w_systemie "$2"
  exit
fi
[ $# = 2 ] || { echo "usage: $0 RELEASE DIR" >&2; exit 2; }
wydanie=$1
# The same buildd systems as cross.sh --wydanie runs in.
case $wydanie in
  bookworm | unstable) obraz=$wydanie-buildd.tar.zst ;;
  *) echo "$0: no checks for $wydanie; RELEASE is bookworm or unstable" >&2; exit 2 ;;
esac
zrodla=$(cd "$(dirname "$0")/.." && pwd)
"$zrodla/scripts/doinstaluj.sh" git dpkg-dev sbuild uidmap
zdane=$(mktemp)
trap 'rm -f "$zdane"' EXIT
# A build that ran no tests: its log has no ctest summary.
printf '%s\n' '1/1 Test #1: Terminal.Nic .... Passed 0.01 sec' > "$zdane"
zle "the build's ctest ran no tests" sprawdz_testy "$zdane" ''
obraz=$("$zrodla/scripts/obraz-systemu.sh" "$obraz" "$wydanie" --variant=buildd)
"$zrodla/scripts/id-podrzedne.sh"  # for sbuild's unshare mode
# This build is the one that runs the package's tests: a nocheck asked for in the environment
# (DEB_BUILD_OPTIONS or DEB_BUILD_PROFILES, which sbuild passes on) is dropped, and said so.
for zmienna in DEB_BUILD_OPTIONS DEB_BUILD_PROFILES; do
  slowa=" ${!zmienna:-} "
  if [[ $slowa == *" nocheck "* ]]; then
    echo "$0: $zmienna asks for nocheck; this build runs the package's tests all the same" >&2
    slowa=${slowa// nocheck / }
    export "$zmienna=$(echo $slowa)"
  fi
done

mkdir -p "$2"
wynik=$(cd "$2" && pwd)
# The package's files of an earlier run would be taken for this one's.
rm -rf "$wynik/kantor" "$wynik/korzen" "$wynik"/kantor_* "$wynik"/kantor-dbgsym_*
git clone -q "$zrodla" "$wynik/kantor"
wersja=$(cd "$wynik/kantor" && dpkg-parsechangelog -S Version)
architektura=$(dpkg --print-architecture)
(cd "$wynik" && dpkg-source -b kantor) > /dev/null
# --source: the .changes lists the source package too, which autopkgtest needs; sbuild makes it
# anew in the build system, with that release's dpkg-source. The distribution sbuild is given is
# the changelog's, not the system's, so the .changes names the one the changelog does (lintian
# checks that they agree); with --chroot, the system built in is the tarball's whatever the name.
# Lintian, piuparts and autopkgtest run in steps of their own, each in a fresh system of its
# release: sbuild would run this machine's.
log=$wynik/kantor_${wersja}_$architektura.build
if ! sbuild --chroot-mode=unshare --chroot="$obraz" --source --build-dir="$wynik" \
  --dist="$(cd "$wynik/kantor" && dpkg-parsechangelog -S Distribution)" \
  --no-run-lintian --no-run-piuparts --no-run-autopkgtest "$wynik/kantor_$wersja.dsc" \
  > "$wynik/sbuild.txt" 2>&1; then
  cat "$wynik/sbuild.txt"
  [ ! -e "$log" ] || cat "$log"
  exit 1
fi
printf -- '--- Debian %s: built by sbuild %s in %s\n' "$wydanie" \
  "$(dpkg-query -W -f='${Version}' sbuild)" "$obraz"
sed -n '/^Installed-Build-Depends:/,/^[^ ]/s/^ \(debhelper\|cmake\|g++\|dpkg-dev\) /\1 /p' \
  "$wynik/kantor_${wersja}_$architektura.buildinfo"
sprawdz_testy "$log" "${TESTY:-}"

# The checks run in the system from this script's copy in the shared folder.
cp "${BASH_SOURCE[0]}" "$wynik/paczka.sh"
"$zrodla/scripts/w-systemie.sh" --wspolny "$wynik" "$obraz" \
  "bash /wspolny/paczka.sh --w-systemie $wydanie"
