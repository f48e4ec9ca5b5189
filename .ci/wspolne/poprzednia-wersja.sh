#!/usr/bin/env bash
# Prints the folder of the packages of kantor's last release, the version the changelog's previous
# entry names, for the steps that upgrade from it. They are built without their tests by sbuild,
# in a fresh bookworm build system (step paczki's), so that they install in bookworm and in every
# later Debian release; from the release's tag where the clone has one, or else from the commit
# that added that entry; and kept in build-paczki/poprzednia: a later run reuses them.
# Usage: .ci/wspolne/poprzednia-wersja.sh
set -euo pipefail
# shellcheck source=.ci/wspolne/wspolne.sh
source "$(dirname "$0")/wspolne.sh"
wersja=$(dpkg-parsechangelog --offset 1 --count 1 -S Version)
folder=$paczki/poprzednia
if [ -e "$folder/kantor_${wersja#*:}_$(dpkg --print-architecture).deb" ]; then
  echo "$folder"
  exit
fi
if ! zatwierdzenie=$(git rev-parse -q --verify "refs/tags/$wersja^{commit}"); then
  # sed, not head, reads git's output to its end: git is not cut off by a closed pipe.
  zatwierdzenie=$(git log --reverse --format=%H -S "kantor ($wersja)" -- debian/changelog |
    sed -n 1p)
fi
[ -n "$zatwierdzenie" ] || { echo "release $wersja is not in this clone's history" >&2; exit 1; }

klon "$folder" "$zatwierdzenie" > /dev/null
obraz=$(obraz_systemu bookworm-buildd.tar.zst bookworm --variant=buildd)
DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES='' sbuild_w "$obraz" "$folder" --profiles=nocheck >&2
echo "built $wersja from $(git log -1 --format='%h %s' "$zatwierdzenie" | cut -c1-60)" >&2
echo "$folder"
