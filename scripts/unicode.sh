#!/usr/bin/env bash
# Checks the tables of src/znaki_unicode.h in a fresh Debian system whose Unicode data is of the
# tables' own version: there each source, Python's unicodedata and the unicode-data package, must
# make the header anew byte for byte (scripts/znaki-unicode.py --sprawdz), and find two damaged
# copies different. Elsewhere the check can only compare the characters that two versions both
# assign, which lets through a range widened into an unassigned code point, or ranges left
# unmerged. The system's tarball is kept by
# scripts/obraz-systemu.sh. Needs root.
# Usage: scripts/unicode.sh [RELEASE]   (a code name; default: trixie, whose Unicode is 15.1)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
wydanie=${1:-trixie}
obraz=$("$zrodla/scripts/obraz-systemu.sh" "$wydanie-unicode.tar.zst" "$wydanie" --variant=minbase \
  --include=python3,unicode-data)
korzen=$(mktemp -d)
trap 'rm -rf "$korzen"' EXIT
tar -C "$korzen" --zstd -xf "$obraz"
cp "$zrodla/scripts/znaki-unicode.py" "$zrodla/src/znaki_unicode.h" "$korzen/tmp/"
# sprawdz HEADER: the check of HEADER, a path in the system, run there.
sprawdz() {
  chroot "$korzen" /usr/bin/env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
    python3 /tmp/znaki-unicode.py --sprawdz "$1"
}
sprawdz /tmp/znaki_unicode.h | tee "$korzen/tmp/wynik"
odtworzone=$(grep -c ': made anew, no disagreements$' "$korzen/tmp/wynik" || true)
[ "$odtworzone" = 2 ] ||
  { echo "Debian $wydanie's two sources made the tables anew $odtworzone times, not twice" >&2; exit 1; }

# The same check on two damaged copies that hold the same characters, so that only the remake byte
# for byte can tell them from the header: a comment changed, and the range 0-9 split in two. Both
# sources must find each copy different from what they make.
uszkodzenia=('1s/characters of its number categories/characters of its numeric categories/'
  's|^    {0x0030, 0x0039},\(.*\)$|    {0x0030, 0x0034},\1\n    {0x0035, 0x0039},\1|')
for uszkodzenie in "${uszkodzenia[@]}"; do
  sed "$uszkodzenie" "$zrodla/src/znaki_unicode.h" > "$korzen/tmp/uszkodzony.h"
  ! cmp -s "$zrodla/src/znaki_unicode.h" "$korzen/tmp/uszkodzony.h" ||
    { echo "sed '$uszkodzenie' leaves the header as it is" >&2; exit 1; }
  status=0
  sprawdz /tmp/uszkodzony.h > "$korzen/tmp/wynik" || status=$?
  rozne=$(grep -c '^  /tmp/uszkodzony.h differs from what this data makes:$' "$korzen/tmp/wynik" || true)
  if [ "$status" != 1 ] || [ "$rozne" != 2 ]; then
    cat "$korzen/tmp/wynik"
    echo "a copy damaged by sed '$uszkodzenie' passed the check: status $status, $rozne diffs" >&2
    exit 1
  fi
  echo "damaged by sed '$uszkodzenie': both sources find it differs"
done
