#!/usr/bin/env bash
# Cross-builds the program and all its tests for other processors with Debian's cross compilers,
# runs the whole test suite for each under qemu-user, then prices the same few thousand amounts in
# every operation on the foreign program and on a native build and requires each to price them
# all and the two outputs to be identical byte for byte: the cents must not depend on the
# processor. GoogleTest for the foreign processor is built with the project from the sources of
# Debian's googletest package. Exits non-zero on any failure.
# Usage: scripts/cross.sh [--wydanie RELEASE] [--clang] [--koszty] ARCH... [-DCMAKE-OPTION...]
#   ARCH is a Debian architecture: i386 (32-bit x86, x87 arithmetic), arm64, armel, armhf,
#   ppc64el, riscv64, s390x or loong64 (whose cross compiler only Debian unstable has).
#   --wydanie RELEASE runs all this in a fresh system of that Debian release (mmdebstrap's buildd
#   variant, kept by scripts/obraz-systemu.sh), on a clean clone of HEAD, with that release's
#   compilers and qemu. Needs root.
#   --clang builds with clang for that processor instead of its g++ cross compiler.
#   --koszty builds the program alone and compares the costs, without the test suite.
#   Options starting with -D go to the project's configure
#   (CI: -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
#   TESTY in the environment, when set, is the number of tests each foreign suite must run: as
#   many as a native build runs.
# Builds land in build-cross/ARCH-COMPILER, where `ctest --test-dir` reruns the tests by hand
# (with --wydanie, in the system's clone, which goes with it).
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
kompilator=g++
testy=true
wydanie=''
architektury=()
opcje=()
argumenty=()  # all but --wydanie: the run in that system gets them
while (($#)); do
  case $1 in
    --wydanie)
      [ $# -ge 2 ] || { echo "$0: --wydanie needs a Debian release" >&2; exit 2; }
      wydanie=$2
      shift 2
      continue ;;
    --clang) kompilator=clang ;;
    --koszty) testy=false ;;
    -*) opcje+=("$1") ;;
    *) architektury+=("$1") ;;
  esac
  argumenty+=("$1")
  shift
done

if [ -n "$wydanie" ]; then
  # The same buildd systems as scripts/paczka.sh builds the package in; named apart from
  # scripts/czysty-system.sh's, which are made with other options.
  obraz=$("$zrodla/scripts/obraz-systemu.sh" "$wydanie-buildd.tar.zst" "$wydanie" \
    --variant=buildd)
  wspolny=$(mktemp -d)
  trap 'rm -rf "$wspolny"' EXIT
  git clone -q "$zrodla" "$wspolny/kantor"
  # The system's environment is a clean one: what this one says of the build and the tests goes
  # in by name.
  zmienne=''
  for zmienna in CMAKE_BUILD_PARALLEL_LEVEL TESTY; do
    [ -z "${!zmienna:-}" ] || zmienne+="$zmienna=${!zmienna@Q} "
  done
  "$zrodla/scripts/w-systemie.sh" --wspolny "$wspolny" "$obraz" \
    "grep -h PRETTY_NAME /etc/os-release && cd /wspolny/kantor &&
      ${zmienne}scripts/cross.sh ${argumenty[*]@Q}"
  exit
fi
((${#architektury[@]})) || { echo "$0: name at least one Debian architecture" >&2; exit 2; }

# trojka ARCH: the GNU triplet of Debian's cross compiler for ARCH. dpkg-architecture warns that
# it differs from that of the C compiler CC names (gcc: this machine's), which is the point here:
# CC=false names none.
trojka() { CC=false dpkg-architecture -a"$1" -qDEB_HOST_GNU_TYPE; }
# qemu TRIPLET: the path of qemu-user's emulator for the processor of TRIPLET (its first part,
# DEB_HOST_GNU_CPU), empty when there is none. qemu names it as GNU does but for 32-bit x86
# (i386) and PowerPC (ppc...). Debian 12 names it qemu-CPU-static (package qemu-user-static),
# Debian 13 on also qemu-CPU (package qemu-user).
qemu() {
  local procesor=${1%%-*}
  case $procesor in
    i?86) procesor=i386 ;;
    powerpc*) procesor=ppc${procesor#powerpc} ;;
  esac
  command -v "qemu-$procesor-static" || command -v "qemu-$procesor" || true
}

pakiety=(cmake make g++ googletest file binutils)
[ "$kompilator" = g++ ] || pakiety+=(clang)
for arch in "${architektury[@]}"; do
  trojka=$(trojka "$arch")
  pakiety+=("g++-$trojka")
  [ -n "$(qemu "$trojka")" ] || pakiety+=(qemu-user-static)
done
"$zrodla/scripts/doinstaluj.sh" "${pakiety[@]}"

budowy=$zrodla/build-cross
mkdir -p "$budowy"

# The reference the foreign programs are compared with: this machine's own build.
cmake -S "$zrodla" -B "$budowy/natywny" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$budowy/natywny" --target kantor >/dev/null

# Amounts with one to three decimals, spread evenly over the orders of magnitude from 0.01 to ten
# million (the seed is fixed, so every run prices the same ones), then the extremes: overflow, the
# largest float, the smallest subnormal, zeros and negatives; one a line.
awk 'BEGIN {
  srand(2026)
  for (i = 0; i < 2000; i++) { k = 1 + int(rand() * 3); printf "%.*f\n", k, 10 ^ (rand() * 9 - 2) }
  n = split("1e38 3e38 3.4e38 3.4028234e38 1e-45 1e-50 0 -0 -1 -5 -491.4 -7757.942 -1e38 -3e38",
    skrajne)
  for (j = 1; j <= n; j++) print skrajne[j]
}' > "$budowy/kwoty"
ilosc=$(wc -l < "$budowy/kwoty")
# dialog SUFFIX: the dialogue that prices each amount, with SUFFIX after it, in all six operations,
# answering tak to buy again after every one but the last.
dialog() {
  awk -v dopisek="$1" '{ kwoty[NR] = $0 } END {
    for (operacja = 1; operacja <= 6; operacja++)
      for (j = 1; j <= NR; j++)
        printf "%d\n%s%s\n%s\n", operacja, kwoty[j], dopisek,
          (operacja == 6 && j == NR) ? "nie" : "tak"
    print ""
  }' "$budowy/kwoty"
}
# wycen OUTPUT PROGRAM...: PROGRAM prices the dialogue on standard input into OUTPUT, and must
# have priced every amount, in each operation: a dialogue out of step with the program, whose
# amounts are all refused, prices nothing on either side, and two outputs alike prove nothing.
wycen() {
  "${@:2}" > "$1" || { echo "$2 exited with status $?" >&2; return 1; }
  awk -v ilosc="$ilosc" -v wynik="$1" '
    /Numer operacji wybranej/ { o = $0; sub(/.*: /, "", o); o = substr(o, 1, 1) }
    /Koszt zakupu/ { ceny[o]++ }
    END {
      for (o = 1; o <= 6; o++) {
        wycenione = wycenione " " (ceny[o] + 0)
        if (ceny[o] != ilosc) zle = 1
      }
      if (zle || !ilosc) {
        printf "%s: costs in operations 1-6:%s, not %d each\n", wynik, wycenione, ilosc \
          > "/dev/stderr"
        exit 1
      }
    }' "$1"
}
# The count proves itself on every run: a comma after each amount, which the program refuses.
# (From a file: the program stops reading early, and a pipe's writer would fail in its place.)
dialog , > "$budowy/kwoty.przecinki.in"
if wycen "$budowy/kwoty.przecinki" "$budowy/natywny/kantor" < "$budowy/kwoty.przecinki.in" \
  2> "$budowy/przecinki"; then
  echo "the count of costs let through amounts that the program refused" >&2
  exit 1
fi
if ! grep -qxE ".*/kwoty\.przecinki: costs in operations 1-6:( [0-9]+){6}, not $ilosc each" \
  "$budowy/przecinki"; then
  cat "$budowy/przecinki" >&2
  echo "the count of costs refused amounts with commas, but not as expected" >&2
  exit 1
fi
echo "amounts with commas refused, as expected: $(cat "$budowy/przecinki")"
dialog '' > "$budowy/kwoty.in"
wycen "$budowy/kwoty.natywny" "$budowy/natywny/kantor" < "$budowy/kwoty.in"

for arch in "${architektury[@]}"; do
  trojka=$(trojka "$arch")
  budowa=$budowy/$arch-$kompilator
  printf '\n--- %s, %s\n' "$arch" "$kompilator"
  mkdir -p "$budowa"
  # The emulator that ctest, the transcripts and the terminal test run foreign programs with:
  # one executable, which finds the processor's loader and libraries where the cross compiler has
  # them.
  emulator=$(qemu "$trojka")
  [ -n "$emulator" ] || { echo "$arch: no qemu-user emulator for ${trojka%%-*}" >&2; exit 1; }
  cat > "$budowa/qemu" <<EOF
#!/bin/sh
exec $emulator -L /usr/$trojka "\$@"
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
  program=$budowa/kantor/kantor
  file -b "$program"
  # qemu runs any program of its processor: the loader the program asks for must be the one that
  # Debian's C library for ARCH ships for cross builds, or it was built for another architecture
  # of that processor (armel for armhf).
  ladowacz=/usr/$trojka$(readelf -l "$program" | sed -n 's/.*program interpreter: \(.*\)]$/\1/p')
  if [[ $(dpkg -S "$ladowacz") != "libc6-$arch-cross: $ladowacz" ]]; then
    echo "$arch: the program's loader, $ladowacz, is not that of libc6-$arch-cross" >&2
    exit 1
  fi
  if $testy; then
    ctest --test-dir "$budowa/kantor" --output-on-failure --no-tests=error | tee "$budowa/ctest.log"
    zdane "$budowa/ctest.log" "${TESTY:-}" > /dev/null
  fi

  wycen "$budowa/kwoty.wynik" "$budowa/qemu" "$program" < "$budowy/kwoty.in"
  if ! cmp -s "$budowy/kwoty.natywny" "$budowa/kwoty.wynik"; then
    echo "costs on $arch ($kompilator) differ from the native build's (< native, > $arch):" >&2
    diff "$budowy/kwoty.natywny" "$budowa/kwoty.wynik" | grep Koszt | head -n 20 >&2
    exit 1
  fi
  echo "$arch ($kompilator): all $((6 * ilosc)) costs ($ilosc amounts in each of 6 operations)" \
    "equal to the native build's"
done
