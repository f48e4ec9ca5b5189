#!/usr/bin/env bash
# Builds the dialogue's fuzzer (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs it for SECONDS (default 60), seeded with the transcript inputs and tests/fuzz/korpus.
# Exits non-zero on any finding; the input that caused it is left in build-fuzz/. Also fails
# unless libFuzzer's closing line says it ran a positive number of inputs for SECONDS, or at most
# what one input may take more (shown failing first on closing lines that say otherwise, or none).
# Usage: scripts/fuzz.sh [SECONDS [CMAKE-OPTION...]]   (CI adds -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
set -euo pipefail
sekundy=${1:-60}
[[ $sekundy =~ ^[1-9][0-9]*$ ]] || { echo "SECONDS must be a positive whole number" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
budowa=$zrodla/build-fuzz
# libFuzzer stops at the first whole second past the limit, and fails an input that takes longer
# than this: a run may end up to that much past SECONDS.
na_wejscie=10

# Reads libFuzzer's log; says on standard error what is wrong, and fails, unless it closes on
# "Done RUNS runs in TIME second(s)" with RUNS above 0 and TIME at least SECONDS and at most
# SECONDS, one input's limit and a second of slack more.
sprawdz() {
  local wiersz przebiegi czas
  wiersz=$(grep -aE '^Done [0-9]+ runs in [0-9]+ second\(s\)$' "$1" | tail -n 1 || true)
  [ -n "$wiersz" ] || { echo "libFuzzer printed no line \"Done RUNS runs in TIME second(s)\"" >&2
    return 1; }
  read -r _ przebiegi _ _ czas _ <<<"$wiersz"
  ((przebiegi > 0)) || { echo "libFuzzer ran no input: $wiersz" >&2; return 1; }
  ((czas >= sekundy && czas <= sekundy + na_wejscie + 1)) ||
    { echo "libFuzzer ran for other than $sekundy seconds: $wiersz" >&2; return 1; }
}

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
# The check on closing lines known to be bad, each put in place of a good one, and what it must
# say of each.
echo "Done 5000 runs in $((sekundy + 1)) second(s)" > "$robocze/dobry.log"
proba_zlych sprawdz "$robocze/dobry.log" \
  "1c\\Done 0 runs in $((sekundy + 1)) second(s)|ran no input" \
  "1c\\Done 5000 runs in $((sekundy - 1)) second(s)|ran for other than $sekundy seconds" \
  "1c\\Done 5000 runs in $((sekundy + na_wejscie + 2)) second(s)|ran for other than" \
  "1c\\==1==ERROR: AddressSanitizer: heap-buffer-overflow|printed no line \"Done"

cmake -S "$zrodla" -B "$budowa" -DCMAKE_CXX_COMPILER=clang++ -DKANTOR_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
cmake --build "$budowa" --target kantor_fuzz >/dev/null

# The corpus the fuzzer grows stays in the build folder, so later runs go on from it.
mkdir "$robocze/ziarna"
cp "$zrodla"/tests/transkrypcje/*.in "$zrodla"/tests/fuzz/korpus/* "$robocze/ziarna"/
mkdir -p "$budowa/korpus"
"$budowa/tests/fuzz/kantor_fuzz" -max_total_time="$sekundy" -timeout="$na_wejscie" \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$budowa/" "$budowa/korpus" \
  "$robocze/ziarna" 2>&1 | tee "$robocze/fuzz.log"
sprawdz "$robocze/fuzz.log"
echo "fuzzed for the $sekundy seconds asked: $(grep -aE '^Done [0-9]+ runs' "$robocze/fuzz.log")"
