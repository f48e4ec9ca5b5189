# Sourced by the scripts that judge a tool's log: the reading of ctest's closing line that they
# share, and the proof of a judgement on logs known to be bad before it is trusted with a real one.

# zdane LOG [COUNT]: prints how many tests ctest's LOG says it ran, all passed; fails, saying so,
# unless LOG has that line, of more than 0 tests, and of COUNT when given.
zdane() {
  local liczba
  liczba=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  if [ -z "$liczba" ] || [ "$liczba" = 0 ] || [ "$liczba" != "${2:-$liczba}" ]; then
    echo "$1: ${liczba:-no} tests ran and passed, not ${2:-any but 0}" >&2
    return 1
  fi
  echo "$liczba"
}

# proba_zlych CHECK GOOD EDIT|MESSAGE...: CHECK, a function or command given a log's path that
# says on standard error what is wrong, must pass the log GOOD and fail on each copy of it edited
# by the sed script EDIT, saying MESSAGE.
proba_zlych() {
  local sprawdz=$1 dobry=$2 zepsucie zly
  shift 2
  if ! "$sprawdz" "$dobry"; then
    echo "${0##*/}: the check of its log fails on a good one" >&2
    return 1
  fi
  zly=$(mktemp)
  for zepsucie in "$@"; do
    sed "${zepsucie%%|*}" "$dobry" > "$zly"
    if "$sprawdz" "$zly" 2> "$zly.txt" || ! grep -qF -- "${zepsucie#*|}" "$zly.txt"; then
      echo "${0##*/}: the check of its log, on one spoilt by sed '${zepsucie%%|*}', said:" \
        "$(cat "$zly.txt")" >&2
      rm -f "$zly" "$zly.txt"
      return 1
    fi
  done
  rm -f "$zly" "$zly.txt"
  echo "${0##*/}: the check of its log refuses each of $# spoilt logs, saying why"
}
