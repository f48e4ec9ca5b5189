#!/bin/sh
# Run by step tablice-unicode in a fresh system whose Unicode is the tables' own, in a folder that
# holds scripts/znaki-unicode.py, the header znaki_unicode.h and its damaged copies
# uszkodzony*.h: both of the system's sources of Unicode data, Python's and unicode-data's, must
# make the header anew byte for byte, and find each damaged copy different from what they make.
# Fails at the first that does not, showing the check's output.
set -eu
grep -h PRETTY_NAME /etc/os-release
# The check's status says only that no source it compared disagreed: it exits 0 also having
# compared one source, or none. So each source's line is read.
# sprawdz HEADER STATUS PATTERN: the check of HEADER must exit with STATUS and print a line
# matching PATTERN twice, once for each source.
sprawdz() {
  stan=0
  wydruk=$(python3 znaki-unicode.py --sprawdz "$1" 2>&1) || stan=$?
  if [ "$stan" != "$2" ] || [ "$(printf '%s\n' "$wydruk" | grep -c "$3")" != 2 ]; then
    printf '%s\n' "$wydruk"
    echo "$1: the check exited with status $stan, not $2, or printed other than two lines $3" >&2
    exit 1
  fi
}
sprawdz znaki_unicode.h 0 ': made anew, no disagreements$'
echo "znaki_unicode.h: both sources make it anew"
for plik in uszkodzony*.h; do
  sprawdz "$plik" 1 "^  $plik differs from what this data makes:\$"
  echo "$plik: both sources find it differs"
done
