#!/usr/bin/env bash
# Makes docs/zrzut.png: a real session of the built program in xterm under a virtual X server,
# typed key by key with xdotool and captured with ImageMagick's import. Installs what it needs
# from Debian's packages. Not part of CI.
# Usage: scripts/screenshot.sh [PROGRAM]   (default build/kantor; build it first)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$zrodla/build/kantor}")
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }

# Run again under a virtual X server of its own: xvfb-run picks a free display, waits until the
# server is up and stops it afterwards.
if [ -z "${KANTOR_XVFB:-}" ]; then
  "$zrodla/scripts/doinstaluj.sh" xvfb xauth xterm imagemagick xdotool fonts-dejavu-core
  exec env KANTOR_XVFB=1 xvfb-run -a -s '-screen 0 1200x1000x24 -nolisten tcp' "$0" "$program"
fi

# A dark terminal, as at the desk; bold black is drawn as dark grey, as xterm does by default.
LANG=C.UTF-8 xterm -u8 -geometry 80x43+0+0 -fa 'DejaVu Sans Mono' -fs 11 -bg black \
  -fg '#d0d0d0' -bc -title kantor -e "$program" &
okno=$(xdotool search --sync --name '^kantor$' | head -n 1)
xdotool windowfocus --sync "$okno"
sleep 1

# wpisz TEXT: types TEXT and ENTER the way a clerk would, then lets the program answer.
wpisz() {
  xdotool type --delay 60 "$1"
  xdotool key Return
  sleep 0.7
}
wpisz 1
wpisz sto
wpisz 100
wpisz tak
wpisz 4
wpisz 250.75
wpisz nie
timeout 30 import -window "$okno" "$zrodla/docs/zrzut.png"
xdotool key Return
echo "written: $zrodla/docs/zrzut.png"
