#!/usr/bin/env bash
# Debian's check of installing, upgrading and purging (piuparts), on the built package in a clean
# Debian system as minimal as the one piuparts itself makes, mmdebstrap's minbase variant (only
# the packages of priority required, and apt; kept by scripts/obraz-systemu.sh): the package is
# installed and purged; then the last release before it is installed from a local archive,
# upgraded to the new package, and purged. Fails on files left behind, on a broken removal, or
# unless piuparts says both tests passed and dpkg says it unpacked the new version over the last
# release (shown failing first on logs that lack each of those). The last release is the one the
# changelog's previous entry names, built here without its tests from the release's tag where the
# clone has one, or else from the commit that added that entry. Needs root.
# Usage: scripts/piuparts.sh DEB RELEASE   (RELEASE by code name)
set -euo pipefail
[ $# = 2 ] || { echo "usage: $0 DEB RELEASE" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
pakiet=$(realpath "$1")
wydanie=$2
"$zrodla/scripts/doinstaluj.sh" piuparts git dpkg-dev
# piuparts unpacks the tarball with tar -z: it must be gzip.
obraz=$("$zrodla/scripts/obraz-systemu.sh" "minbase-$wydanie.tar.gz" "$wydanie" --variant=minbase)

poprzednia=$(cd "$zrodla" && dpkg-parsechangelog --offset 1 --count 1 -S Version)
if ! zatwierdzenie=$(git -C "$zrodla" rev-parse -q --verify "refs/tags/$poprzednia^{commit}"); then
  zatwierdzenie=$(git -C "$zrodla" log --reverse --format=%H -S "kantor ($poprzednia)" \
    -- debian/changelog | head -n 1)
fi
[ -n "$zatwierdzenie" ] ||
  { echo "release $poprzednia is not in this clone's history" >&2; exit 1; }
nowa=$(dpkg-deb -f "$pakiet" Version)
# The lines of piuparts's log that show the tests were tried, the upgrade between these versions.
dowody=('INFO: PASS: Installation and purging test.'
  'INFO: PASS: Installation, upgrade and purging tests.'
  "Unpacking kantor ($nowa) over ($poprzednia) ...")

# Says on standard error which of those lines a log lacks, and fails, unless it has all.
sprawdz() {
  local dowod
  for dowod in "${dowody[@]}"; do
    grep -qF -- "$dowod" "$1" || { echo "piuparts's log has no \"$dowod\"" >&2; return 1; }
  done
}

# The archive's path goes into a sources.list line, read up to the first blank: it is made under
# /tmp whatever TMPDIR says.
robocze=$(mktemp -d -p /tmp kantor-piuparts.XXXXXX)
trap 'rm -rf "$robocze"' EXIT
# The check on logs known to be bad: a good one less each of those lines in turn.
printf '0m1.0s %s\n' "${dowody[@]}" > "$robocze/dobry.log"
zepsute=()
for i in "${!dowody[@]}"; do zepsute+=("$((i + 1))d|${dowody[i]}"); done
proba_zlych sprawdz "$robocze/dobry.log" "${zepsute[@]}"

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

stan=0
piuparts --distribution="$wydanie" --basetgz="$obraz" \
  --bindmount="$robocze/archiwum" --extra-repo="deb [trusted=yes] file://$robocze/archiwum ./" \
  "$pakiet" > "$robocze/piuparts.log" 2>&1 || stan=$?
if [ "$stan" != 0 ] || ! sprawdz "$robocze/piuparts.log" 2> "$robocze/brak.txt"; then
  cat "$robocze/piuparts.log" "$robocze/brak.txt"
  echo "piuparts in Debian $wydanie: exit status $stan" >&2
  exit 1
fi
printf -- '--- Debian %s: %s, and the upgrade from %s (%s)\n' "$wydanie" "$(basename "$pakiet")" \
  "$poprzednia" "$(git -C "$zrodla" log -1 --format='%h %s' "$zatwierdzenie" | cut -c1-60)"
grep -E 'INFO: (PASS|Installation of)' "$robocze/piuparts.log" | sed 's/^[0-9.ms]* INFO: //'
grep -F "${dowody[2]}" "$robocze/piuparts.log"
