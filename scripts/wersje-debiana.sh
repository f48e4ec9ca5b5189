#!/usr/bin/env bash
# Builds the project as Debian builds it after an upload that is not the project's own release:
# for each kind of such an upload, dch puts an entry of that kind on top of debian/changelog in a
# clean clone of the committed tree (HEAD), and the README's test command (configure, build, all
# tests) must pass, running every test. The rebuild by Debian's build daemons (binNMU) is then
# built as a package, with its tests, and its manual pages must name that version whole.
# The backport and the security update are for this machine's Debian release, as dch --bpo makes
# them. TESTY in the environment, when set, is the number of tests the README's command must run: as
# many as it runs on the tree itself.
# Usage: scripts/wersje-debiana.sh
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
# libdistro-info-perl: dch knows the releases' names, and does not warn that it does not.
"$zrodla/scripts/doinstaluj.sh" git cmake g++ libgtest-dev dpkg-dev debhelper groff-base man-db \
  mandoc devscripts libdistro-info-perl
export DEBEMAIL=uploader@example.org DEBFULLNAME='Debian Uploader'
wydanie=$(. /etc/os-release && echo "$VERSION_CODENAME")
numer=$(. /etc/os-release && echo "$VERSION_ID")
robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
klon=$robocze/klon
git clone -q "$zrodla" "$klon"
wersja=$(cd "$klon" && dpkg-parsechangelog -S Version)
cp "$klon/debian/changelog" "$robocze/changelog"
polecenie=$(sed -n '/^## Quick start/,/^## /p' "$zrodla/README.md" | grep '^cmake -B' | tail -n 1)


# Each entry goes on top of the changelog as it is in git, in the one clone: each configures anew,
# and the build redoes what depends on the version. Each kind of upload: its name, what its entry
# must say (the version's suffix, the distribution, binary-only), and dch's options and text. dch
# writes the line that each kind's entry starts with; the text adds another, none when empty.
testow=''
bezpieczenstwo=+deb${numer}u1
for przypadek in \
  "NMU|+nmu1|unstable||--nmu -D unstable|" \
  "backport|~bpo$numer+1|$wydanie-backports||--bpo|" \
  "security|$bezpieczenstwo|$wydanie-security||-v $wersja$bezpieczenstwo -D $wydanie-security|\
Security update." \
  "binNMU|+b1|unstable|yes|--bin-nmu -D unstable|"; do
  IFS='|' read -r nazwa przyrostek dystrybucja binarne zmiany tekst <<<"$przypadek"
  nowa=$wersja$przyrostek
  wpisu="$nowa, $dystrybucja${binarne:+, binary-only}"
  read -ra opcje <<<"$zmiany"
  cp "$robocze/changelog" "$klon/debian/changelog"
  (cd "$klon" && dch "${opcje[@]}" "$tekst" < /dev/null)
  wpis=$(cd "$klon" && for pole in Version Distribution Binary-Only; do
    dpkg-parsechangelog -S "$pole"; done)
  if [ "$wpis" != "$(printf '%s\n' "$nowa" "$dystrybucja" "$binarne")" ]; then
    head -n 5 "$klon/debian/changelog"
    echo "$nazwa: dch $zmiany wrote an entry other than $wpisu" >&2
    exit 1
  fi
  if ! (cd "$klon" && sh -c "$polecenie") > "$robocze/$nazwa.log" 2>&1; then
    cat "$robocze/$nazwa.log"
    echo "$nazwa ($nowa): the README's test command failed" >&2
    exit 1
  fi
  grep -q "\"kantor $nowa\"" "$klon/build/kantor.1" ||
    { echo "$nazwa: the manual page does not name $nowa" >&2; exit 1; }
  # Every kind runs as many tests as the first.
  testow=$(zdane "$robocze/$nazwa.log" "${TESTY:-$testow}")
  echo "$nazwa ($wpisu): all $testow tests passed"
done

# The binNMU, the last entry put on, as Debian's build daemons make it: binary packages only,
# tests included, all but the check of the Unicode tables that debian/rules turns off.
unicode=$(ctest --test-dir "$klon/build" -N -L '^unicode$' | sed -n 's/^Total Tests: //p')
rm -rf "$klon/build"
if ! (cd "$klon" && dpkg-buildpackage -us -uc -b) > "$robocze/paczka.log" 2>&1; then
  cat "$robocze/paczka.log"
  exit 1
fi
liczba=$(zdane "$robocze/paczka.log" $((testow - unicode)))
dpkg-deb -x "$robocze"/kantor_"$wersja"+b1_*.deb "$robocze/korzen"
for strona in man1/kantor.1.gz pl/man1/kantor.1.gz; do
  zgrep -q "\"kantor $wersja+b1\"" "$robocze/korzen/usr/share/man/$strona" ||
    { echo "the packaged $strona does not name $wersja+b1" >&2; exit 1; }
done
echo "binNMU package: built with all $liczba of its tests ($testow less $unicode of the Unicode" \
  "tables); both manual pages name $wersja+b1"
