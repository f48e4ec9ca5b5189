# Sourced by the scripts that judge a tool's log, which prove each judgement on logs known to be
# bad before trusting it with a real one.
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
