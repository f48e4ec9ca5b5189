#!/usr/bin/env bash
# Builds the project as Debian builds it after an upload that is not the project's own release:
# for each kind of such an upload, a changelog entry of that kind is put on top of
# debian/changelog in a clean clone of the committed tree (HEAD), and the README's test command
# (configure, build, all tests) must pass. The rebuild by Debian's build daemons (binNMU) is then
# built as a package, with its tests, and its manual pages must name that version whole.
# Usage: scripts/wersje-debiana.sh
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
"$zrodla/scripts/doinstaluj.sh" git cmake g++ libgtest-dev dpkg-dev debhelper groff-base man-db \
  mandoc
robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
klon=$robocze/klon
git clone -q "$zrodla" "$klon"
wersja=$(cd "$klon" && dpkg-parsechangelog -S Version)
cp "$klon/debian/changelog" "$robocze/changelog"
polecenie=$(sed -n '/^## Quick start/,/^## /p' "$zrodla/README.md" | grep '^cmake -B' | tail -n 1)

# wpis VERSION DISTRIBUTION EXTRA TEXT: a changelog entry as Debian's tools write them.
wpis() {
  printf 'kantor (%s) %s; urgency=medium%s\n\n  * %s\n\n' "$1" "$2" "$3" "$4"
  printf ' -- Debian Uploader <uploader@example.org>  %s\n\n' "$(LC_ALL=C date -uR)"
}

# The entries go on top of the changelog in turn, in the one clone: each configures anew, and the
# build redoes what depends on the version.
for przypadek in \
  "NMU|$wersja+nmu1|unstable||Non-maintainer upload." \
  "backport|$wersja~bpo12+1|bookworm-backports||Rebuild for bookworm-backports." \
  "security|$wersja+deb12u1|bookworm-security||Security update." \
  "binNMU|$wersja+b1|unstable|, binary-only=yes|Binary-only non-maintainer upload for amd64."; do
  IFS='|' read -r nazwa nowa dystrybucja dodatek tekst <<<"$przypadek"
  { wpis "$nowa" "$dystrybucja" "$dodatek" "$tekst"; cat "$robocze/changelog"; } \
    > "$klon/debian/changelog"
  if ! (cd "$klon" && sh -c "$polecenie") > "$robocze/$nazwa.log" 2>&1; then
    cat "$robocze/$nazwa.log"
    echo "$nazwa ($nowa): the README's test command failed" >&2
    exit 1
  fi
  grep -q "\"kantor $nowa\"" "$klon/build/kantor.1" ||
    { echo "$nazwa: the manual page does not name $nowa" >&2; exit 1; }
  echo "$nazwa ($nowa): $(grep 'tests passed' "$robocze/$nazwa.log")"
done

# The binNMU, the last entry put on, as Debian's build daemons make it: binary packages only,
# tests included.
rm -rf "$klon/build"
if ! (cd "$klon" && dpkg-buildpackage -us -uc -b) > "$robocze/paczka.log" 2>&1; then
  cat "$robocze/paczka.log"
  exit 1
fi
grep 'tests passed' "$robocze/paczka.log"
dpkg-deb -x "$robocze"/kantor_"$wersja"+b1_*.deb "$robocze/korzen"
for strona in man1/kantor.1.gz pl/man1/kantor.1.gz; do
  zgrep -q "\"kantor $wersja+b1\"" "$robocze/korzen/usr/share/man/$strona" ||
    { echo "the packaged $strona does not name $wersja+b1" >&2; exit 1; }
done
echo "binNMU package: built with its tests; both manual pages name $wersja+b1"
