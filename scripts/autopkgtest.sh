#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests) with autopkgtest on this machine, the null
# runner: the package is installed here for the tests (so this needs root), then purged, leaving
# the machine as it found it. Refuses to start when kantor is already installed.
# Usage: scripts/autopkgtest.sh CHANGES   (a .changes with source and binaries, as
#        dpkg-buildpackage -us -uc or scripts/paczka.sh write)
set -euo pipefail
[ $# = 1 ] || { echo "usage: $0 CHANGES" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
"$zrodla/scripts/doinstaluj.sh" autopkgtest
if dpkg-query -W -f='${Status}' kantor 2>/dev/null | grep -q 'installed'; then
  echo "kantor is installed here; remove it first, the tests would replace it" >&2
  exit 1
fi
trap 'dpkg --purge kantor >/dev/null' EXIT
# autopkgtest exits 8 when there are no tests and 2 when some were skipped: both fail here too.
autopkgtest "$1" -- null
