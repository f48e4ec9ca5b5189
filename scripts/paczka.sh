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

# bez_uwag COMMAND...: COMMAND must succeed and print nothing on standard output, where these
# checkers report their findings (lintian also warns on standard error when run as root).
bez_uwag() {
  local uwagi
  if ! uwagi=$("$@") || [ -n "$uwagi" ]; then
    printf '%s\n' "$uwagi"
    echo "not clean: $*" >&2
    return 1
  fi
  echo "clean: $1"
}
bez_uwag lintian --pedantic -E -I --fail-on error,warning,info,pedantic \
  "$wynik/kantor_${wersja}_$architektura.changes"
bez_uwag blhc --all --debian "$wynik/paczka.log"

korzen=$wynik/korzen
rm -rf "$korzen"
dpkg -x "$wynik/kantor_${wersja}_$architektura.deb" "$korzen"
# Two of hardening-check's lines cannot pass for reasons that are not the program's:
# - control-flow protection: this Debian release's C start files carry no such marks, so every
#   binary linked with them lacks it whatever the flags;
# - fortification: the program calls memset and memmove (a value-initialised array, a copy of a
#   few bytes) with sizes known only at run time, which no _FORTIFY_SOURCE can check, so the line
#   finds them unprotected; its manual page calls this a false alarm. That -D_FORTIFY_SOURCE=2
#   reached every compile is what blhc checked above, and lintian, which leaves these functions
#   out of its own fortification check, finds nothing.
# The rest must pass.
hardening-check --nocfprotection --nofortify "$korzen/usr/bin/kantor"
bez_uwag desktop-file-validate "$korzen/usr/share/applications/kantor.desktop"
# The launcher runs a script of the package, which runs the packaged program.
okno=$(sed -n 's/^Exec=//p' "$korzen/usr/share/applications/kantor.desktop")
[ -x "$korzen$okno" ] || { echo "the launcher runs $okno, which the package lacks" >&2; exit 1; }
grep -q "^program='/usr/bin/kantor'$" "$korzen$okno" ||
  { echo "$okno runs no /usr/bin/kantor" >&2; exit 1; }
echo "launcher: $okno, which opens /usr/bin/kantor"
# appstreamcli says that validation was successful; a finding is a line "E:", "W:", "I:", "P:".
appstreamcli validate --no-net --pedantic "$korzen"/usr/share/metainfo/*.xml | tee "$wynik/as"
if grep -qE '^[EWIP]: ' "$wynik/as"; then exit 1; fi
