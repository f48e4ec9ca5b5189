#!/usr/bin/env bash
# Cross-builds the program for the Debian architecture ARCH with COMPILER (g++ or clang) into
# build-cross/ARCH-COMPILER/kantor, in the system it runs in (step procesory runs it on this
# machine, or in a fresh system of another Debian release); checks that the program asks for
# the loader of Debian's C library for ARCH; with COUNT, also builds the tests and requires all
# COUNT to pass under qemu-user; and has the program price the sweep build-cross/kwoty.in into
# build-cross/ARCH-COMPILER/koszty. Fails, saying why, at the first that does not work.
# Usage: .ci/wspolne/zbuduj-architekture.sh ARCH COMPILER [COUNT]
set -euo pipefail
# shellcheck source=.ci/wspolne/wspolne.sh
source "$(dirname "$0")/wspolne.sh"
[ $# -ge 2 ] || { echo "usage: $0 ARCH COMPILER [COUNT]" >&2; exit 2; }
architektura=$1
kompilator=$2
liczba=${3:-}
budowy=$zrodla/build-cross
budowa=$budowy/$architektura-$kompilator
wymaga "$budowy/kwoty.in" procesory

doinstaluj dpkg-dev  # dpkg-architecture
# The GNU triplet of Debian's cross compiler for ARCH. dpkg-architecture warns that it differs
# from that of the C compiler CC names (gcc: this machine's), which is the point here: CC=false
# names none.
trojka=$(CC=false dpkg-architecture -a"$architektura" -qDEB_HOST_GNU_TYPE)
# qemu-user names its emulators as GNU names the processor (DEB_HOST_GNU_CPU) but for 32-bit x86
# (i386) and PowerPC (ppc...). Debian 12 names them qemu-CPU-static (package qemu-user-static),
# Debian 13 on also qemu-CPU (package qemu-user).
procesor=${trojka%%-*}
case $procesor in
  i?86) procesor=i386 ;;
  powerpc*) procesor=ppc${procesor#powerpc} ;;
esac
potrzebne=(cmake make file binutils "g++-$trojka")
[ "$kompilator" = g++ ] || potrzebne+=(clang)
[ -z "$liczba" ] || potrzebne+=(googletest python3)
command -v "qemu-$procesor-static" > /dev/null || command -v "qemu-$procesor" > /dev/null ||
  potrzebne+=(qemu-user-static)
doinstaluj "${potrzebne[@]}"
emulator=$(command -v "qemu-$procesor-static" || command -v "qemu-$procesor" || true)
[ -n "$emulator" ] || { echo "$architektura: no qemu-user emulator for $procesor" >&2; exit 1; }

rm -rf "$budowa"
mkdir -p "$budowa"
# The emulator that ctest, the transcripts and the terminal test run foreign programs with: one
# executable, which finds the processor's loader and libraries where the cross compiler has them.
printf '#!/bin/sh\nexec %s -L /usr/%s "$@"\n' "$emulator" "$trojka" > "$budowa/qemu"
chmod +x "$budowa/qemu"
krzyzowe=(-DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="${trojka%%-*}"
  -DCMAKE_CROSSCOMPILING_EMULATOR="$budowa/qemu" "$ostrzezeniaBledami" "$wszystkieTesty")
if [ "$kompilator" = clang ]; then
  krzyzowe+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    -DCMAKE_C_COMPILER_TARGET="$trojka" -DCMAKE_CXX_COMPILER_TARGET="$trojka")
else
  krzyzowe+=(-DCMAKE_C_COMPILER="$trojka-gcc" -DCMAKE_CXX_COMPILER="$trojka-g++")
fi
if [ -n "$liczba" ]; then
  # GoogleTest is built with the project from its sources, for this processor.
  cmake -S "$zrodla" -B "$budowa/kantor" -DKANTOR_GTEST_ZE_ZRODEL=ON "${krzyzowe[@]}" > /dev/null
  cmake --build "$budowa/kantor"
else
  # Only GoogleTest's sources are C: without them the C compiler named is left unused.
  cmake -S "$zrodla" -B "$budowa/kantor" -DBUILD_TESTING=OFF --no-warn-unused-cli \
    "${krzyzowe[@]}" > /dev/null
  cmake --build "$budowa/kantor" --target kantor
fi
program=$budowa/kantor/kantor
file -b "$program"

# qemu runs any program of its processor, also one built for another architecture of it (armel's
# and armhf's alike), and dpkg -S succeeds for any package's file: so the loader that the program
# asks for, as qemu finds it under /usr/TRIPLET, must be shipped by libc6-ARCH-cross and by no
# other package.
interpreter=$(readelf -l "$program" | sed -n 's/.*program interpreter: \(.*\)]$/\1/p')
[ -n "$interpreter" ] || { echo "$program asks for no loader" >&2; exit 1; }
ladowacz=/usr/$trojka$interpreter
wlasciciel=$(dpkg -S "$ladowacz" 2>&1) || true
if [ "$wlasciciel" != "libc6-$architektura-cross: $ladowacz" ]; then
  echo "$program: its loader, $ladowacz, is not libc6-$architektura-cross's (dpkg -S:" \
    "$wlasciciel)" >&2
  exit 1
fi

if [ -n "$liczba" ]; then
  # ctest passes on fewer tests than the build has, as when GoogleTest's discovery, which runs the
  # test programs under qemu, lists none: so as many as build/ has must have passed.
  ctest --test-dir "$budowa/kantor" --output-on-failure --no-tests=error \
    --output-junit "$budowa/ctest.xml"
  ctest_junit "$budowa/ctest.xml" "$liczba"
fi
"$budowa/qemu" "$program" < "$budowy/kwoty.in" > "$budowa/koszty" ||
  { echo "$program exited with status $? pricing the amounts" >&2; exit 1; }
