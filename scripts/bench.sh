#!/usr/bin/env bash
# Benchmark: a one-pass scripted session and a 100,000-pass one (each pass an exchange and a
# yes-word), RUNS times each (default 5). Prints wall milliseconds and peak memory as median and
# spread (min-max), the write calls of one traced run against the number of line feeds and
# prompts the session wrote, and the instructions of one run under callgrind, which unlike the
# wall time do not change with the load of a shared machine. Prints figures; it checks no timing.
# Usage: scripts/bench.sh [RUNS] [PROGRAM]   (default build/kantor; build it first)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
powtorzenia=${1:-5}
program=$(realpath "${2:-$zrodla/build/kantor}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
"$zrodla/.ci/wspolne/doinstaluj.sh" time strace valgrind

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
printf '1\n100\nnie\n\n' > "$robocze/1"
awk 'BEGIN { for (i = 1; i < 100000; i++) printf "1\n100\ntak\n"; printf "1\n100\nnie\n\n" }' \
  > "$robocze/100000"

# mediana: "median (min-max)" of the numbers on standard input.
mediana() {
  sort -g | awk '{ v[NR] = $1 }
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.1f (%.1f-%.1f)", m, v[1], v[NR]
    }'
}

printf '%-8s %-26s %-26s %8s %10s %8s %12s %14s\n' passes "wall ms median (min-max)" \
  "peak MiB median (min-max)" writes "line feeds" prompts "writes/pass" "instr/pass"
for przebiegi in 1 100000; do
  wejscie=$robocze/$przebiegi
  : > "$robocze/pomiary"
  for _ in $(seq "$powtorzenia"); do
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$robocze/czas" "$program" < "$wejscie" > /dev/null
    koniec=$EPOCHREALTIME
    echo "$(awk "BEGIN { print ($koniec - $start) * 1000 }") $(cat "$robocze/czas")" \
      >> "$robocze/pomiary"
  done
  sekundy=$(awk '{ print $1 }' "$robocze/pomiary" | mediana)
  pamiec=$(awk '{ print $2 / 1024 }' "$robocze/pomiary" | mediana)

  strace -f -c -e trace=write -o "$robocze/strace" "$program" < "$wejscie" > "$robocze/wyjscie"
  zapisy=$(awk '$NF == "write" { print $4 }' "$robocze/strace")
  wiersze=$(tr -cd '\n' < "$robocze/wyjscie" | wc -c)
  zachety=$(grep -o -e 'Podaj numer operacji (1-6): ' -e 'zamierzasz kupić: ' -e '(tak / nie): ' \
    "$robocze/wyjscie" | wc -l)
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" < "$wejscie" > /dev/null \
    2> "$robocze/callgrind"
  instrukcje=$(sed -n 's/.*Collected : //p' "$robocze/callgrind")
  printf '%-8s %-26s %-26s %8s %10s %8s %12s %14s\n' "$przebiegi" "$sekundy" "$pamiec" "$zapisy" \
    "$wiersze" "$zachety" "$(awk "BEGIN { printf \"%.2f\", $zapisy / $przebiegi }")" \
    "$(awk "BEGIN { printf \"%.0f\", $instrukcje / $przebiegi }")"
done
