#!/usr/bin/env bash
# Builds the dialogue's fuzzer (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs it for SECONDS (default 60), seeded with the transcript inputs and tests/fuzz/korpus.
# Exits non-zero on any finding; the input that caused it is left in build-fuzz/.
# Usage: scripts/fuzz.sh [SECONDS [CMAKE-OPTION...]]   (CI adds -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
set -euo pipefail
sekundy=${1:-60}
zrodla=$(cd "$(dirname "$0")/.." && pwd)
budowa=$zrodla/build-fuzz

cmake -S "$zrodla" -B "$budowa" -DCMAKE_CXX_COMPILER=clang++ -DKANTOR_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
cmake --build "$budowa" --target kantor_fuzz >/dev/null

# The corpus the fuzzer grows stays in the build folder, so later runs go on from it.
ziarna=$(mktemp -d)
trap 'rm -rf "$ziarna"' EXIT
cp "$zrodla"/tests/transkrypcje/*.in "$zrodla"/tests/fuzz/korpus/* "$ziarna"/
mkdir -p "$budowa/korpus"
"$budowa/tests/fuzz/kantor_fuzz" -max_total_time="$sekundy" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$budowa/" "$budowa/korpus" "$ziarna"
