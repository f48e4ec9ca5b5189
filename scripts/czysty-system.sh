#!/usr/bin/env bash
# Runs the README's two quick-start commands, exactly as the README writes them, on a fresh clone in
# fresh Debian systems: chroots built with mmdebstrap from Debian's archive, holding a minimal
# system and only the packages a new developer's machine has (cmake, g++, make, git, the
# GoogleTest sources of the googletest package, groff-base, man-db). The first command must price
# 100 euro at 431.00 zł; the second must pass every test, GoogleTest's included, and, given
# TESTY=N, run exactly N of them (CI gives the count of its own main build). Exits non-zero on
# any failure.
# Usage: scripts/czysty-system.sh [RELEASE...]   (code names; default: bookworm trixie)
# The chroots' tarballs are kept a week by scripts/obraz-systemu.sh. Needs root.
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
((${#})) || set -- bookworm trixie
pakiety=cmake,g++,make,git,googletest,groff-base,man-db
"$zrodla/scripts/doinstaluj.sh" git

# The quick start's two commands: the first builds and starts the program, the second runs the
# tests.
mapfile -t polecenia < <(sed -n '/^## Quick start/,/^## /p' "$zrodla/README.md" | grep '^cmake -B')
[ ${#polecenia[@]} = 2 ] || { echo "no two quick-start commands in README.md" >&2; exit 1; }

# w_chroocie ROOT COMMAND: runs the shell COMMAND in the clone in ROOT.
w_chroocie() { "$zrodla/scripts/w-chroocie.sh" "$1" "cd /root/kantor && $2"; }

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
for wydanie in "$@"; do
  printf '\n--- Debian %s: %s\n' "$wydanie" "$pakiety"
  obraz=$("$zrodla/scripts/obraz-systemu.sh" "$wydanie.tar.zst" "$wydanie" --variant=apt \
    --include="$pakiety")
  korzen=$robocze/$wydanie
  mkdir "$korzen"
  tar -C "$korzen" --zstd -xf "$obraz"
  git clone -q "$zrodla" "$korzen/root/kantor"

  w_chroocie "$korzen" \
    "grep -h PRETTY_NAME /etc/os-release; printf '1\n100\nnie\n\n' | { ${polecenia[0]}; }" \
    > "$robocze/uruchomienie.log" 2>&1 || { cat "$robocze/uruchomienie.log"; exit 1; }
  head -n 1 "$robocze/uruchomienie.log"
  grep -a 'Koszt zakupu' "$robocze/uruchomienie.log" | sed 's/\x1b\[[0-9;]*m//g'
  grep -aq '431.00zł' "$robocze/uruchomienie.log" ||
    { echo "the program did not price 100 euro" >&2; exit 1; }

  w_chroocie "$korzen" "${polecenia[1]}" > "$robocze/testy.log" 2>&1 ||
    { cat "$robocze/testy.log"; exit 1; }
  grep -E '^-- GoogleTest|tests passed|\(Skipped\)' "$robocze/testy.log"
  for wymagany in 'Terminal\.' 'Wejscie/IloscWaluty\.' 'transkrypcja\.' 'instalacja'; do
    grep -Eq "Test +#[0-9]+: $wymagany.* Passed" "$robocze/testy.log" ||
      { echo "no test $wymagany passed in the fresh system" >&2; exit 1; }
  done
  if [ -n "${TESTY:-}" ] && ! grep -q "tests failed out of $TESTY\$" "$robocze/testy.log"; then
    echo "the fresh system did not run the $TESTY tests of the main build" >&2
    exit 1
  fi
  rm -rf "$korzen"
done
