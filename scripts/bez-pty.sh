#!/usr/bin/env bash
# Runs the terminal tests of a build (CTest label "terminal") where no pseudo-terminal can be
# opened, an empty file system over /dev/pts in a mount namespace of their own: each must be
# reported skipped, saying why with openpty's error. The judgement is then tried on two copies of
# that output known to be bad, one whose reasons stop after "openpty: " and one without the skips,
# and must refuse both. Needs root (mount).
# Usage: scripts/bez-pty.sh BUILD
set -euo pipefail
[ $# = 1 ] || { echo "usage: $0 BUILD" >&2; exit 2; }
budowa=$1
[ -f "$budowa/CTestTestfile.cmake" ] || { echo "$budowa holds no configured build" >&2; exit 2; }
terminalowe=$(ctest --test-dir "$budowa" -N -L '^terminal$' | sed -n 's/^Total Tests: //p')
[ "${terminalowe:-0}" -gt 0 ] || { echo "$budowa has no terminal tests" >&2; exit 1; }

# ocen OUTPUT: succeeds when ctest's verbose OUTPUT reports every terminal test skipped, and as
# many reasons naming openpty's error.
ocen() {
  local pominiete powody
  pominiete=$(grep -c '^[[:space:]]*[0-9]* - Terminal\.[A-Za-z0-9]* (Skipped)$' <<<"$1" || true)
  powody=$(grep -c '^[0-9]*: no pseudo-terminal: openpty: [[:alpha:]]' <<<"$1" || true)
  echo "of $terminalowe terminal tests, $pominiete reported skipped, $powody saying why"
  [ "$pominiete" = "$terminalowe" ] && [ "$powody" = "$terminalowe" ]
}

wynik=$(unshare --mount sh -c 'mount -t tmpfs none /dev/pts &&
  ctest --test-dir "$0" -L "^terminal\$" -V' "$budowa" 2>&1) || { printf '%s\n' "$wynik"; exit 1; }
grep -m 1 'no pseudo-terminal: ' <<<"$wynik" || true
ocen "$wynik" || { printf '%s\n' "$wynik"; exit 1; }

zle=("$(sed 's/\(no pseudo-terminal: openpty: \).*/\1/' <<<"$wynik")"
  "$(grep -v '(Skipped)$' <<<"$wynik")")
for przyklad in "${zle[@]}"; do
  if ocen "$przyklad" > /dev/null; then
    echo "the judgement passes an output known to be bad: $(ocen "$przyklad")" >&2
    exit 1
  fi
done
echo "both outputs known to be bad refused"
