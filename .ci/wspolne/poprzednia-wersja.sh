#!/usr/bin/env bash
# Prints the folder of the packages of the project's last release, the version the changelog's
# previous entry names, for the steps that upgrade from it. They are built on this machine without
# their tests, from the release's tag where the clone has one, or else from the commit that added
# that entry, and kept in build-paczki/poprzednia: a later run reuses them.
# Usage: .ci/wspolne/poprzednia-wersja.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
wersja=$(dpkg-parsechangelog --offset 1 --count 1 -S Version)
folder=$PWD/build-paczki/poprzednia
architektura=$(dpkg --print-architecture)
if [ -e "$folder/kantor_${wersja}_$architektura.deb" ]; then
  echo "$folder"
  exit
fi
if ! zatwierdzenie=$(git rev-parse -q --verify "refs/tags/$wersja^{commit}"); then
  # sed, not head, reads git's output to its end: git is not cut off by a closed pipe.
  zatwierdzenie=$(git log --reverse --format=%H -S "kantor ($wersja)" -- debian/changelog |
    sed -n 1p)
fi
[ -n "$zatwierdzenie" ] || { echo "release $wersja is not in this clone's history" >&2; exit 1; }

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
git clone -q . "$robocze/kantor"
git -C "$robocze/kantor" checkout -q "$zatwierdzenie"
if ! (cd "$robocze/kantor" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b) \
  > "$robocze/budowa.log" 2>&1; then
  cat "$robocze/budowa.log" >&2
  exit 1
fi
rm -rf "$folder"
mkdir -p "$folder"
mv "$robocze"/*.deb "$folder/"
echo "built $wersja from $(git log -1 --format='%h %s' "$zatwierdzenie" | cut -c1-60)" >&2
echo "$folder"
