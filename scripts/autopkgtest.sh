#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests) with autopkgtest as Debian's CI runs them:
# in a fresh testbed of each named release, a container (autopkgtest's unshare runner) made from a
# minimal Debian system, mmdebstrap's default set of packages (scripts/obraz-systemu.sh keeps its
# tarball). autopkgtest brings the testbed up to date and installs there the package with only
# what its Depends and debian/tests/control ask for, so a dependency missing from either fails
# here as it would on Debian's CI. Nothing is installed on this machine but the tools.
# Usage: scripts/autopkgtest.sh CHANGES [RELEASE...]   (a .changes with source and binaries, as
#        dpkg-buildpackage -us -uc or scripts/paczka.sh write; releases by code name, default:
#        bookworm trixie)
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 CHANGES [RELEASE...]" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
zmiany=$(realpath "$1")
shift
((${#})) || set -- bookworm trixie
"$zrodla/scripts/doinstaluj.sh" autopkgtest uidmap

# The unshare runner maps the testbed's users onto subordinate ids of the user who runs it, which
# root has none of on a new Debian system: they are given to it here, once.
kto=$(id -un)
for rodzaj in uid gid; do
  if ! grep -q "^$kto:" "/etc/sub$rodzaj" 2>/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "$kto has no subordinate ids in /etc/sub$rodzaj" >&2; exit 1; }
    usermod "--add-sub${rodzaj}s" 100000-165535 "$kto"
  fi
done

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
for wydanie in "$@"; do
  obraz=$("$zrodla/scripts/obraz-systemu.sh" "testbed-$wydanie.tar.gz" "$wydanie")
  # autopkgtest exits 8 when there are no tests and 2 when some were skipped: both fail here too.
  if ! autopkgtest --apt-upgrade "$zmiany" -- unshare --tarball "$obraz" \
    > "$robocze/$wydanie.log" 2>&1; then
    cat "$robocze/$wydanie.log"
    exit 1
  fi
  printf -- '--- Debian %s, testbed %s\n' "$wydanie" "$obraz"
  sed -n '/@@@@ summary/,$p' "$robocze/$wydanie.log" | tail -n +2
  grep -ah -e 'transcripts differ' -e 'lint clean' "$robocze/$wydanie.log"
done
