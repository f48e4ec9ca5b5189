#!/usr/bin/env bash
# Runs the README's two quick-start commands, exactly as the README writes them, on a fresh clone in
# fresh Debian systems made by mmdebstrap from Debian's archive, holding a minimal system and only
# the packages a new developer's machine has (cmake, g++, make, git, the GoogleTest sources of the
# googletest package, groff-base, man-db), entered by scripts/w-systemie.sh. The first command
# must price 100 euro at 431.00 zł; the second must pass every test, GoogleTest's included, skip
# none but those whose tools such a machine lacks (python3 and mandoc), and, given TESTY=N, run
# exactly N of them (CI gives the count of its own main build). Exits non-zero on any failure.
# Usage: scripts/czysty-system.sh RELEASE...   (code names)
# The systems' tarballs are kept a week by scripts/obraz-systemu.sh. Needs root.
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
((${#})) || { echo "usage: $0 RELEASE..." >&2; exit 2; }
[[ ${TESTY:-1} =~ ^[1-9][0-9]*$ ]] ||
  { echo "TESTY must be a count of tests, not '$TESTY'" >&2; exit 2; }
pakiety=cmake,g++,make,git,googletest,groff-base,man-db
"$zrodla/scripts/doinstaluj.sh" git

# The quick start's two commands: the first builds and starts the program, the second runs the
# tests.
mapfile -t polecenia < <(sed -n '/^## Quick start/,/^## /p' "$zrodla/README.md" | grep '^cmake -B')
[ ${#polecenia[@]} = 2 ] || { echo "no two quick-start commands in README.md" >&2; exit 1; }

# The tests that may be skipped there, each for a tool the system lacks, and nothing else.
pominiete='strony.mandoc unicode unicode.uszkodzone'

# w_systemie TARBALL COMMAND: runs the shell COMMAND in the clone, in a system made from TARBALL.
w_systemie() {
  "$zrodla/scripts/w-systemie.sh" --wspolny "$robocze/klon" "$1" "cd /wspolny && $2"
}

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
for wydanie in "$@"; do
  printf '\n--- Debian %s: %s\n' "$wydanie" "$pakiety"
  obraz=$("$zrodla/scripts/obraz-systemu.sh" "$wydanie.tar.zst" "$wydanie" --variant=apt \
    --include="$pakiety")
  rm -rf "$robocze/klon"
  git clone -q "$zrodla" "$robocze/klon"

  w_systemie "$obraz" \
    "grep -h PRETTY_NAME /etc/os-release && grep -qx VERSION_CODENAME=$wydanie /etc/os-release &&
    printf '1\n100\nnie\n\n' | { ${polecenia[0]}; }" \
    > "$robocze/uruchomienie.log" 2>&1 || { cat "$robocze/uruchomienie.log"; exit 1; }
  head -n 1 "$robocze/uruchomienie.log"
  grep -a 'Koszt zakupu' "$robocze/uruchomienie.log" | sed 's/\x1b\[[0-9;]*m//g'
  grep -aqF '431.00zł' "$robocze/uruchomienie.log" ||
    { echo "the program did not price 100 euro" >&2; exit 1; }

  w_systemie "$obraz" "${polecenia[1]}" > "$robocze/testy.log" 2>&1 ||
    { cat "$robocze/testy.log"; exit 1; }
  grep -E '^-- GoogleTest|tests passed|\(Skipped\)' "$robocze/testy.log"
  zdane "$robocze/testy.log" "${TESTY:-}" > /dev/null
  pominiete_tu=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' \
    "$robocze/testy.log" | sort | paste -sd ' ')
  [ "$pominiete_tu" = "$pominiete" ] ||
    { echo "skipped in the fresh system: '$pominiete_tu', not '$pominiete'" >&2; exit 1; }
done
