#!/usr/bin/env bash
# Runs the built program on hostile inputs and outputs and prints, for each, its exit status,
# the bytes it wrote to standard error, wall and CPU seconds and peak memory. Fails unless every
# run exits with status 0 (141 where a reader closes the pipe early: SIGPIPE ends the program, as
# it ends any filter) and writes nothing to standard error. The input that a slow writer gives a
# byte at a time, and a non-blocking one, come through the test helper build/tests/podajnik; a
# read that fails, through the test library build/tests/libprzerwa_odczytu.so, preloaded.
# Usage: scripts/hostile.sh [PROGRAM]   (default build/kantor; build it first)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$zrodla/build/kantor}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
podajnik=$zrodla/build/tests/podajnik
przerwa=$zrodla/build/tests/libprzerwa_odczytu.so
for pomocnik in "$podajnik" "$przerwa"; do
  [ -e "$pomocnik" ] || { echo "no $pomocnik: build the tests first" >&2; exit 2; }
done
"$zrodla/.ci/wspolne/doinstaluj.sh" time

robocze=$(mktemp -d)
trap 'rm -rf "$robocze"' EXIT
mib64=$((64 * 1024 * 1024))
linia() { head -c "$mib64" /dev/zero | tr '\0' "$1"; printf '\n'; }

# przypadek NAME STDIN-REDIRECTION STDOUT-REDIRECTION [STATUS [WRITER...]]: one run, one row of
# the table; the run must end with STATUS (default 0). STDOUT-REDIRECTION may be a pipe to a
# reader. WRITER, a command and its arguments, starts the measured program and feeds it standard
# input itself.
porazki=0
przypadek() {
  local nazwa=$1 wejscie=$2 wyjscie=$3 oczekiwany=${4:-0}
  local pisarz=("${@:5}")
  # The redirections are made inside the measured process, so a closed stream stays closed; the
  # status is the program's, as the shell reports it (128 + the signal that ended it).
  "${pisarz[@]}" /usr/bin/time -f '%x %e %M %U %S' -o "$robocze/czas" \
    bash -c "'$program' $wejscie 2>'$robocze/bledy' $wyjscie; exit \${PIPESTATUS[0]}" || true
  local status sekundy kib uzytkownik system bledy
  # time writes its own line before the figures when the status is not 0.
  read -r status sekundy kib uzytkownik system < <(tail -n 1 "$robocze/czas")
  bledy=$(stat -c %s "$robocze/bledy")
  printf '%-52s %6s %7s %7s %6.2f %9.1f\n' "$nazwa" "$status" "$bledy" "$sekundy" \
    "$(awk "BEGIN { print $uzytkownik + $system }")" "$(awk "BEGIN { print $kib / 1024 }")"
  if [ "$status" != "$oczekiwany" ] || [ "$bledy" != 0 ]; then porazki=$((porazki + 1)); fi
}

printf '%-52s %6s %7s %7s %6s %9s\n' case status stderr "wall s" "CPU s" "peak MiB"
linia 1 > "$robocze/in"
przypadek "64 MiB of digits at the operation number" "<'$robocze/in'" ">/dev/null"
{ printf '1\n'; linia 1; } > "$robocze/in"
przypadek "64 MiB of digits at the amount" "<'$robocze/in'" ">/dev/null"
{ printf '1\n1'; linia ' '; } > "$robocze/in"
przypadek "64 MiB of blanks after the amount" "<'$robocze/in'" ">/dev/null"
{ printf '1\n1'; head -c $((mib64 / 2)) /dev/zero | LC_ALL=C sed 's/\x0/\xc2\xa0/g'; echo; } \
  > "$robocze/in"
przypadek "64 MiB of no-break spaces after the amount" "<'$robocze/in'" ">/dev/null"
# The same, written a byte at a time, each byte once the program has read the one before, for
# 3 seconds: every look-ahead crosses a read. The program must keep up with the writer and wait
# for each byte, not spin: its CPU seconds stay well below the wall seconds.
przypadek "the same a byte per read for 3 s (podajnik -k 1 -t 3)" "" ">/dev/null" 0 \
  "$podajnik" -k 1 -t 3 -v < "$robocze/in" 2> "$robocze/podajnik"
{ printf '1\n1 '; linia '%'; } > "$robocze/in"
przypadek "64 MiB of marks after the amount and a blank" "<'$robocze/in'" ">/dev/null"
{ printf '7\n'; linia x; } > "$robocze/in"
przypadek "64 MiB word at the repeat answer" "<'$robocze/in'" ">/dev/null"
{ printf '7\nnie\n'; linia x; } > "$robocze/in"
przypadek "64 MiB line at the closing pause" "<'$robocze/in'" ">/dev/null"
head -c "$mib64" /dev/zero | tr '\0' '\n' > "$robocze/in"
przypadek "64 MiB of line feeds at the operation number" "<'$robocze/in'" ">/dev/null"
# The same megabyte every time: a seeded generator, not /dev/urandom.
LC_ALL=C awk 'BEGIN { srand(1); for (i = 0; i < 1048576; i++) printf "%c", int(rand() * 256) }' \
  > "$robocze/in"
przypadek "1 MiB of random bytes" "<'$robocze/in'" ">/dev/null"
przypadek "stdin /dev/null" "</dev/null" ">/dev/null"
przypadek "stdin closed" "<&-" ">/dev/null"
przypadek "stdin a directory" "</" ">/dev/null"
# A standard input left non-blocking: once the amount and a blank are read, the next read, in the
# look-ahead after them, fails with EAGAIN.
printf '1\n100 ' > "$robocze/in"
przypadek "stdin non-blocking, empty after an amount and a blank" "" ">/dev/null" 0 \
  "$podajnik" -n < "$robocze/in"
# Reads of one byte; the sixth, in the look-ahead after "12 ", fails with EIO.
printf '1\n12 tak\n' > "$robocze/in"
przypadek "read error (EIO) after an amount and a blank" "<'$robocze/in'" ">/dev/null" 0 \
  env LD_PRELOAD="$przerwa" PRZERWA_ODCZYTU=6:eio
printf '1\n100\ntak\n7\nnie\n\n' > "$robocze/in"
przypadek "stdout /dev/full" "<'$robocze/in'" ">/dev/full"
przypadek "stdout closed" "<'$robocze/in'" ">&-"
# 100,000 passes, far more than the reader takes before it goes.
awk 'BEGIN { for (i = 0; i < 100000; i++) print "1\n100\ntak" }' > "$robocze/in"
przypadek "stdout a pipe its reader closes (| head -c 1)" "<'$robocze/in'" \
  "| head -c 1 >/dev/null" 141

sed 's/^podajnik: /byte per read: /' "$robocze/podajnik"

if [ "$porazki" != 0 ]; then
  echo "$porazki case(s) did not end with the status expected and a silent stderr" >&2
  exit 1
fi
