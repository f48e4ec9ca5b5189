#!/usr/bin/env bash
# Cross-builds the program and all its tests for other processors with Debian's cross compilers,
# runs the whole test suite for each under qemu-user, then prices the same few thousand amounts in
# every operation on the foreign program and on a native build and requires the two outputs to be
# identical byte for byte: the cents must not depend on the processor. GoogleTest for the foreign
# processor is built with the project from the sources of Debian's googletest package. Exits
# non-zero on any failure.
# Usage: scripts/cross.sh [--clang] [--koszty] [ARCH...] [-DCMAKE-OPTION...]
#   ARCH is a Debian architecture: i386 (32-bit x86, x87 arithmetic), arm64, armel, armhf,
#   ppc64el, riscv64, s390x or loong64 (whose cross compiler only Debian unstable has); default
#   i386 and arm64.
#   --clang builds with clang for that processor instead of its g++ cross compiler.
#   --koszty builds the program alone and compares the costs, without the test suite.
#   Options starting with -D go to the project's configure (CI: -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
# Builds land in build-cross/ARCH-COMPILER; `ctest --test-dir` there reruns the tests by hand.
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
kompilator=g++
testy=true
architektury=()
opcje=()
for argument in "$@"; do
  case $argument in
    --clang) kompilator=clang ;;
    --koszty) testy=false ;;
    -*) opcje+=("$argument") ;;
    *) architektury+=("$argument") ;;
  esac
done
((${#architektury[@]})) || architektury=(i386 arm64)

# trojka ARCH: the GNU triplet of Debian's cross compiler; emulator ARCH: qemu's name for it.
trojka() {
  case $1 in
    i386) echo i686-linux-gnu ;;
    arm64) echo aarch64-linux-gnu ;;
    armel) echo arm-linux-gnueabi ;;
    armhf) echo arm-linux-gnueabihf ;;
    ppc64el) echo powerpc64le-linux-gnu ;;
    riscv64) echo riscv64-linux-gnu ;;
    s390x) echo s390x-linux-gnu ;;
    loong64) echo loongarch64-linux-gnu ;;
    *) echo "unknown architecture: $1" >&2; return 1 ;;
  esac
}
emulator() {
  case $1 in
    i386) echo i386 ;;
    armel | armhf) echo arm ;;
    ppc64el) echo ppc64le ;;
    *) local t; t=$(trojka "$1"); echo "${t%%-*}" ;;
  esac
}
# qemu ARCH: the path of qemu-user's static emulator, which Debian 12 names qemu-CPU-static (package
# qemu-user-static) and Debian 13 on also qemu-CPU (package qemu-user); empty when neither is there.
qemu() {
  command -v "qemu-$(emulator "$1")-static" || command -v "qemu-$(emulator "$1")" || true
}

pakiety=(cmake make g++ googletest file)
[ "$kompilator" = g++ ] || pakiety+=(clang)
for arch in "${architektury[@]}"; do
  pakiety+=("g++-$(trojka "$arch")")
  [ -n "$(qemu "$arch")" ] || pakiety+=(qemu-user-static)
done
"$zrodla/scripts/doinstaluj.sh" "${pakiety[@]}"

budowy=$zrodla/build-cross
mkdir -p "$budowy"

# The reference the foreign programs are compared with: this machine's own build.
cmake -S "$zrodla" -B "$budowy/natywny" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$budowy/natywny" --target kantor >/dev/null

# Amounts with one to three decimals, spread evenly over the orders of magnitude from 0.01 to ten
# million (the seed is fixed, so every run prices the same ones), then the extremes: overflow, the
# largest float, the smallest subnormal, zeros and negatives. Each is priced in all six operations.
awk 'BEGIN {
  srand(2026)
  for (i = 0; i < 2000; i++) { k = 1 + int(rand() * 3); kwoty[i] = sprintf("%.*f", k, 10 ^ (rand() * 9 - 2)) }
  split("1e38 3e38 3.4e38 3.4028234e38 1e-45 1e-50 0 -0 -1 -5 -491.4 -7757.942 -1e38 -3e38", skrajne)
  for (j in skrajne) kwoty[i++] = skrajne[j]
  for (operacja = 1; operacja <= 6; operacja++)
    for (j = 0; j < i; j++) printf "%d\n%s\ntak\n", operacja, kwoty[j]
  printf "1\n1\nnie\n\n"
}' > "$budowy/kwoty.in"
"$budowy/natywny/kantor" < "$budowy/kwoty.in" > "$budowy/kwoty.natywny"
ceny=$(grep -c 'Koszt zakupu' "$budowy/kwoty.natywny")

for arch in "${architektury[@]}"; do
  trojka=$(trojka "$arch")
  budowa=$budowy/$arch-$kompilator
  printf '\n--- %s, %s\n' "$arch" "$kompilator"
  mkdir -p "$budowa"
  # The emulator that ctest, the transcripts and the terminal test run foreign programs with:
  # one executable, which finds the processor's loader and libraries where the cross compiler has
  # them.
  cat > "$budowa/qemu" <<EOF
#!/bin/sh
exec $(qemu "$arch") -L /usr/$trojka "\$@"
EOF
  chmod +x "$budowa/qemu"
  krzyzowe=(-DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="${trojka%%-*}"
    -DCMAKE_CROSSCOMPILING_EMULATOR="$budowa/qemu")
  if [ "$kompilator" = clang ]; then
    krzyzowe+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
      -DCMAKE_C_COMPILER_TARGET="$trojka" -DCMAKE_CXX_COMPILER_TARGET="$trojka")
  else
    krzyzowe+=(-DCMAKE_C_COMPILER="$trojka-gcc" -DCMAKE_CXX_COMPILER="$trojka-g++")
  fi

  if $testy; then
    # GoogleTest is built with the project from its sources, for this processor.
    cmake -S "$zrodla" -B "$budowa/kantor" -DKANTOR_GTEST_ZE_ZRODEL=ON "${krzyzowe[@]}" \
      "${opcje[@]}" >/dev/null
    cmake --build "$budowa/kantor"
  else
    # Only GoogleTest's sources are C: without them the C compiler named is left unused.
    cmake -S "$zrodla" -B "$budowa/kantor" -DBUILD_TESTING=OFF --no-warn-unused-cli \
      "${krzyzowe[@]}" "${opcje[@]}" >/dev/null
    cmake --build "$budowa/kantor" --target kantor
  fi
  file -b "$budowa/kantor/kantor"
  ! $testy || ctest --test-dir "$budowa/kantor" --output-on-failure

  "$budowa/qemu" "$budowa/kantor/kantor" < "$budowy/kwoty.in" > "$budowa/kwoty.wynik"
  if ! cmp -s "$budowy/kwoty.natywny" "$budowa/kwoty.wynik"; then
    echo "costs on $arch ($kompilator) differ from the native build's (< native, > $arch):" >&2
    diff "$budowy/kwoty.natywny" "$budowa/kwoty.wynik" | grep Koszt | head -n 20 >&2
    exit 1
  fi
  echo "$arch ($kompilator): all $ceny costs equal to the native build's"
done
