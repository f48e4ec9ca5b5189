#!/usr/bin/env bash
# Run by step cross as root in a fresh system of unstable, in a folder that holds the clone
# (kantor/), the program of this machine's package unpacked in NATIVE/ and that of the arm64
# package in arm64/: each program answers each transcript's input, the arm64 one under qemu-user
# with Debian's arm64 libraries for cross compilers; each must exit 0 and print the transcript's
# expected output byte for byte (cmp). Ends with the status of the first that does not.
# Usage: wyceny.sh NATIVE
set -euo pipefail
natywna=$1
narzedzia=(qemu-user libc6-arm64-cross libstdc++6-arm64-cross)
"$(dirname "$0")/../wspolne/doinstaluj.sh" "${narzedzia[@]}" > /dev/null
grep -h PRETTY_NAME /etc/os-release
dpkg-query -W "${narzedzia[@]}"
mkdir wydruki
ilosc=0
for wejscie in kantor/tests/transkrypcje/*.in; do
  nazwa=$(basename "$wejscie" .in)
  # Expected outputs spell the escape character as \033, as tests/transkrypcja.cmake reads them.
  sed 's/\\033/\x1b/g' "${wejscie%.in}.out" > "wydruki/$nazwa.oczekiwane"
  "$natywna/usr/bin/kantor" < "$wejscie" > "wydruki/$nazwa.$natywna" 2>&1 ||
    { echo "$nazwa: the $natywna program exited with status $?"; exit 1; }
  # The loader and libraries where libc6-arm64-cross and libstdc++6-arm64-cross put them.
  qemu-aarch64 -L /usr/aarch64-linux-gnu arm64/usr/bin/kantor < "$wejscie" \
    > "wydruki/$nazwa.arm64" 2>&1 ||
    { echo "$nazwa: the arm64 program exited under qemu with status $?"; exit 1; }
  cmp "wydruki/$nazwa.oczekiwane" "wydruki/$nazwa.$natywna"
  cmp "wydruki/$nazwa.oczekiwane" "wydruki/$nazwa.arm64"
  ilosc=$((ilosc + 1))
done
echo "the arm64 program under qemu-user answered all $ilosc transcripts as the $natywna one" \
  "does and as each expects, byte for byte ($(cat wydruki/*.arm64 | wc -c) bytes)"
