#!/usr/bin/env bash
# Checks the tables of src/znaki_unicode.h in a fresh Debian system whose Unicode data is of the
# tables' own version: there each source, Python's unicodedata and the unicode-data package, must
# make the header anew byte for byte (scripts/znaki-unicode.py --sprawdz), and find damaged copies
# different. Elsewhere the check can only compare the characters that two versions both assign,
# which lets through a range widened into an unassigned code point, or ranges left unmerged. The
# system's tarball is kept by scripts/obraz-systemu.sh; scripts/w-systemie.sh enters it. Needs
# root.
# Usage: scripts/unicode.sh RELEASE   (a code name of a release whose Unicode is the header's)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
[ $# = 1 ] || { echo "usage: $0 RELEASE" >&2; exit 2; }
wydanie=$1
naglowek=$zrodla/src/znaki_unicode.h
obraz=$("$zrodla/scripts/obraz-systemu.sh" "$wydanie-unicode.tar.zst" "$wydanie" --variant=minbase \
  --include=python3,unicode-data)
robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
cp "$zrodla/scripts/znaki-unicode.py" "$naglowek" "$robocze/"

# The same check on damaged copies that hold the same characters, so that only the remake byte for
# byte can tell them from the header: a comment changed, the range 0-9 split in two, CRLF line
# ends, and one blank at a line's end. Both sources must find each copy different from what they
# make.
uszkodzenia=('1s/characters of its number categories/characters of its numeric categories/'
  's|^    {0x0030, 0x0039},\(.*\)$|    {0x0030, 0x0034},\1\n    {0x0035, 0x0039},\1|'
  's/$/\r/' '5s/$/ /')
for i in "${!uszkodzenia[@]}"; do
  sed "${uszkodzenia[$i]}" "$naglowek" > "$robocze/uszkodzony$i.h"
  ! cmp -s "$naglowek" "$robocze/uszkodzony$i.h" ||
    { echo "sed '${uszkodzenia[$i]}' leaves the header as it is" >&2; exit 1; }
done

# Every header is checked in one visit to the system; each check's output and status stay beside
# its header.
"$zrodla/scripts/w-systemie.sh" --wspolny "$robocze" "$obraz" '
  grep -h PRETTY_NAME /etc/os-release
  cd /wspolny
  for plik in *.h; do
    status=0
    python3 znaki-unicode.py --sprawdz "$plik" > "$plik.wynik" 2>&1 || status=$?
    echo "$status" > "$plik.status"
  done'

cat "$robocze/znaki_unicode.h.wynik"
odtworzone=$(grep -c ': made anew, no disagreements$' "$robocze/znaki_unicode.h.wynik" || true)
if [ "$(cat "$robocze/znaki_unicode.h.status")" != 0 ] || [ "$odtworzone" != 2 ]; then
  echo "Debian $wydanie's two sources made the tables anew $odtworzone times, not twice" >&2
  exit 1
fi
for i in "${!uszkodzenia[@]}"; do
  plik=uszkodzony$i.h
  status=$(cat "$robocze/$plik.status")
  rozne=$(grep -c "^  $plik differs from what this data makes:\$" "$robocze/$plik.wynik" || true)
  if [ "$status" != 1 ] || [ "$rozne" != 2 ]; then
    cat "$robocze/$plik.wynik"
    echo "a copy damaged by sed '${uszkodzenia[$i]}' passed the check: status $status," \
      "$rozne diffs" >&2
    exit 1
  fi
  echo "damaged by sed '${uszkodzenia[$i]}': both sources find it differs"
done
