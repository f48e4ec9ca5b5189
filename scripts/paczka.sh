#!/usr/bin/env bash
# Builds the Debian package from a clean clone of the committed tree (HEAD), running the package's
# tests in the build, and checks it as Debian's QA does: lintian (pedantic and experimental tags
# included) on the .changes and blhc on the build log must find nothing; hardening-check must pass
# the program; desktop-file-validate and appstreamcli must find nothing in the launcher and the
# metadata. The package files and the build log (paczka.log) are left in DIR for the steps that
# use them (scripts/autopkgtest.sh runs the installed program).
# Usage: scripts/paczka.sh DIR
set -euo pipefail
[ $# = 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
"$zrodla/scripts/doinstaluj.sh" git build-essential dpkg-dev debhelper cmake libgtest-dev \
  groff-base man-db mandoc lintian devscripts blhc desktop-file-utils appstream
# This build is the one that runs the package's tests: a nocheck asked for in the environment
# (DEB_BUILD_OPTIONS or DEB_BUILD_PROFILES) is dropped, and said so.
for zmienna in DEB_BUILD_OPTIONS DEB_BUILD_PROFILES; do
  slowa=" ${!zmienna:-} "
  if [[ $slowa == *" nocheck "* ]]; then
    echo "$0: $zmienna asks for nocheck; this build runs the package's tests all the same" >&2
    slowa=${slowa// nocheck / }
    export "$zmienna=$(echo $slowa)"
  fi
done
mkdir -p "$1"
wynik=$(cd "$1" && pwd)
# dpkg-buildpackage writes beside the source tree, so the clone gets a folder of its own.
rm -rf "$wynik/kantor"
git clone -q "$zrodla" "$wynik/kantor"
wersja=$(cd "$wynik/kantor" && dpkg-parsechangelog -S Version)
architektura=$(dpkg --print-architecture)
if ! (cd "$wynik/kantor" && dpkg-buildpackage -us -uc) > "$wynik/paczka.log" 2>&1; then
  cat "$wynik/paczka.log"
  exit 1
fi
grep 'tests passed' "$wynik/paczka.log" || { echo "the package build ran no tests" >&2; exit 1; }

# bez_uwag [--poza REGEX] COMMAND...: COMMAND must succeed and print nothing on standard output,
# where these checkers report their findings (lintian also warns on standard error when run as
# root), but the lines that REGEX matches, which are shown as let through.
bez_uwag() {
  local poza='' uwagi przepuszczone=''
  if [ "$1" = --poza ]; then
    poza=$2
    shift 2
  fi
  if ! uwagi=$("$@"); then
    printf '%s\n' "$uwagi"
    echo "failed: $*" >&2
    return 1
  fi
  if [ -n "$poza" ]; then
    przepuszczone=$(grep -E "$poza" <<<"$uwagi" || true)
    uwagi=$(grep -vE "$poza" <<<"$uwagi" || true)
  fi
  if [ -n "$uwagi" ]; then
    printf '%s\n' "$uwagi"
    echo "not clean: $*" >&2
    return 1
  fi
  [ -z "$przepuszczone" ] || sed 's/^/let through: /' <<<"$przepuszczone"
  echo "clean: $1"
}
# This lintian, Debian 12's, is older than the unstable that the package is uploaded to, and these
# of its findings say only that: any other fails here. Unstable's lintian (scripts/niestabilna.sh)
# lets none through.
# - newer-standards-version: the package follows the Policy of unstable;
# - alien-tag and unused-override: the overrides for unstable's lintian (debian/source/ and
#   debian/kantor.lintian-overrides) name tags that this one does not know or does not emit;
# - duplicate-override-context: it files the tags it does not know under one name, so two of
#   them overridden in one file look like one override given twice.
nadpisane=$(sed -n 's/^kantor[a-z ]*: \([a-z0-9-]*\).*/\1/p' \
  "$wynik/kantor/debian/source/lintian-overrides" "$wynik/kantor/debian/kantor.lintian-overrides" |
  paste -sd '|')
starszy="^[EWI]: kantor( source)?: ((alien-tag|unused-override) ($nadpisane)( |$)|"
starszy+="newer-standards-version |duplicate-override-context )|^N: [0-9]+ hints? overridden"
bez_uwag --poza "$starszy" lintian --pedantic -E -I --fail-on none \
  "$wynik/kantor_${wersja}_$architektura.changes"
bez_uwag blhc --all --debian "$wynik/paczka.log"

korzen=$wynik/korzen
rm -rf "$korzen"
dpkg -x "$wynik/kantor_${wersja}_$architektura.deb" "$korzen"
# hardening-check's control-flow line is skipped: this Debian release's C start files carry no
# control-flow marks, so every binary linked with them lacks them whatever the flags.
# Its fortification line is replaced by a narrower check. The program calls memset and memmove
# (the input buffer's value-initialised array, and its copy of the bytes it keeps) on memory whose
# size the compiler cannot see at the call, a member reached through `this`, so _FORTIFY_SOURCE
# has nothing to check there and the line counts them as unprotected; hardening-check's manual
# page calls such findings false alarms. blhc above checked that -D_FORTIFY_SOURCE=2 reached every
# compile, and lintian leaves these two functions out of its own check. Any other function the
# line finds unprotected fails here.
hardening-check --nocfprotection --nofortify "$korzen/usr/bin/kantor"
nieobjete=$(hardening-check --verbose "$korzen/usr/bin/kantor" |
  sed -n 's/^[[:space:]]*unprotected: //p' | grep -vxE 'memset|memmove' || true)
[ -z "$nieobjete" ] || { echo "unfortified libc functions in the program:" $nieobjete >&2; exit 1; }
echo "fortification: no unprotected function but memset and memmove"
bez_uwag desktop-file-validate "$korzen/usr/share/applications/kantor.desktop"
# The launcher runs a script of the package, which runs the packaged program.
okno=$(sed -n 's/^Exec=//p' "$korzen/usr/share/applications/kantor.desktop")
[ -x "$korzen$okno" ] || { echo "the launcher runs $okno, which the package lacks" >&2; exit 1; }
grep -q "^program='/usr/bin/kantor'$" "$korzen$okno" ||
  { echo "$okno runs no /usr/bin/kantor" >&2; exit 1; }
echo "launcher: $okno, which opens /usr/bin/kantor"
# appstreamcli says that validation was successful; a finding is a line "E:", "W:", "I:", "P:".
# Debian 12's, 0.16, does not know the <developer> element that AppStream 1.0 asks for instead of
# <developer_name>, and says so in one finding, which alone is let through.
appstreamcli validate --no-net --pedantic "$korzen"/usr/share/metainfo/*.xml | tee "$wynik/as"
if grep -E '^[EWIP]: ' "$wynik/as" | grep -qvE '^I: [a-z.]+:[0-9]+: unknown-tag developer$'; then
  exit 1
fi
