#!/usr/bin/env bash
# Debian's check of installing, upgrading and purging (piuparts), on the built package in a clean
# Debian system, a minimal one (mmdebstrap's default set of packages, kept by
# scripts/obraz-systemu.sh): the package is installed and purged; then the last release before it
# is installed from a local archive, upgraded to the new package, and purged. Fails on files left
# behind, on a broken removal, or when the upgrade was not tried. The last release is the one the
# changelog's previous entry names, built here without its tests from the release's tag where the
# clone has one, or else from the commit that added that entry. Needs root.
# Usage: scripts/piuparts.sh DEB [RELEASE]   (RELEASE by code name, default bookworm)
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 DEB [RELEASE]" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
pakiet=$(realpath "$1")
wydanie=${2:-bookworm}
"$zrodla/scripts/doinstaluj.sh" piuparts git dpkg-dev
obraz=$("$zrodla/scripts/obraz-systemu.sh" "testbed-$wydanie.tar.gz" "$wydanie")

poprzednia=$(cd "$zrodla" && dpkg-parsechangelog --offset 1 --count 1 -S Version)
if ! zatwierdzenie=$(git -C "$zrodla" rev-parse -q --verify "refs/tags/$poprzednia^{commit}"); then
  zatwierdzenie=$(git -C "$zrodla" log --reverse --format=%H -S "kantor ($poprzednia)" \
    -- debian/changelog | head -n 1)
fi
[ -n "$zatwierdzenie" ] || { echo "release $poprzednia is not in this clone's history" >&2; exit 1; }

# The archive's path goes into a sources.list line, read up to the first blank: it is made under
# /tmp whatever TMPDIR says.
robocze=$(mktemp -d -p /tmp kantor-piuparts.XXXXXX)
trap 'rm -rf "$robocze"' EXIT
git clone -q "$zrodla" "$robocze/kantor"
git -C "$robocze/kantor" checkout -q "$zatwierdzenie"
if ! (cd "$robocze/kantor" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b) \
  > "$robocze/budowa.log" 2>&1; then
  cat "$robocze/budowa.log"
  exit 1
fi
mkdir "$robocze/archiwum"
mv "$robocze"/kantor_*.deb "$robocze/archiwum/"
(cd "$robocze/archiwum" && dpkg-scanpackages . > Packages 2>/dev/null)

# The first package apt installs in a fresh mmdebstrap system, whatever it is (seen with hello),
# leaves debconf's empty /var/cache/debconf/tmp.ci/ behind. piuparts ignores debconf's other files
# there but not this one, and would blame the package for it.
if ! piuparts --distribution="$wydanie" --basetgz="$obraz" --ignore=/var/cache/debconf/tmp.ci/ \
  --bindmount="$robocze/archiwum" --extra-repo="deb [trusted=yes] file://$robocze/archiwum ./" \
  "$pakiet" > "$robocze/piuparts.log" 2>&1; then
  cat "$robocze/piuparts.log"
  exit 1
fi
printf -- '--- Debian %s: %s, and the upgrade from %s (%s)\n' "$wydanie" "$(basename "$pakiet")" \
  "$poprzednia" "$(git -C "$zrodla" log -1 --format='%h %s' "$zatwierdzenie" | cut -c1-60)"
grep -E 'INFO: (PASS|Installation of)' "$robocze/piuparts.log" | sed 's/^[0-9.ms]* INFO: //'
grep -q 'PASS: Installation, upgrade and purging tests' "$robocze/piuparts.log" ||
  { echo "piuparts did not try the upgrade from $poprzednia" >&2; exit 1; }
