#!/usr/bin/env bash
# Makes docs/zrzut.png: a real session of the program in xterm under a virtual X server, typed key
# by key with xdotool and captured with ImageMagick's import. With --launcher the session is
# opened the way a GNOME desktop's menu opens it: GNOME Terminal is the desktop's terminal
# (x-terminal-emulator), a D-Bus session runs, and `gio launch` starts the installed
# kantor.desktop (install the package first); the picture then goes to build/zrzut-menu.png, and
# the script counts the pixels drawn in xterm's dark grey, the colour of the menu, which must be
# there. Installs what it needs from Debian's packages. Not part of CI.
# Usage: scripts/screenshot.sh [PROGRAM | --launcher]   (default build/kantor; build it first)
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --launcher ]; then
  wpis=/usr/share/applications/kantor.desktop
  [ -f "$wpis" ] || { echo "no $wpis: install the package first" >&2; exit 2; }
  zrzut=$zrodla/build/zrzut-menu.png
else
  program=$(realpath "${1:-$zrodla/build/kantor}")
  [ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 2; }
  zrzut=$zrodla/docs/zrzut.png
fi

# Run again under a virtual X server of its own: xvfb-run picks a free display, waits until the
# server is up and stops it afterwards.
if [ -z "${KANTOR_XVFB:-}" ]; then
  "$zrodla/.ci/wspolne/doinstaluj.sh" xvfb xauth xterm imagemagick xdotool \
    fonts-dejavu-core libglib2.0-bin gnome-terminal dbus
  exec env KANTOR_XVFB=1 xvfb-run -a -s '-screen 0 1200x1000x24 -nolisten tcp' \
    dbus-run-session -- "$0" "$@"
fi

# A dark terminal, as at the desk; bold black is drawn as dark grey, as xterm does by default.
# Given as resources in XENVIRONMENT, so an xterm that the launcher starts looks the same.
XENVIRONMENT=$(mktemp)
trap 'rm -f "$XENVIRONMENT"' EXIT
export XENVIRONMENT
cat > "$XENVIRONMENT" <<'ZASOBY'
XTerm*geometry: 80x43+0+0
XTerm*faceName: DejaVu Sans Mono
XTerm*faceSize: 11
XTerm*background: black
XTerm*foreground: #d0d0d0
XTerm*boldColors: true
XTerm*utf8: 1
ZASOBY
export LANG=C.UTF-8
if [ -n "${wpis:-}" ]; then
  # GNOME Terminal as the desktop's terminal, for this session only.
  terminal=$(mktemp -d)
  trap 'rm -rf "$XENVIRONMENT" "$terminal"' EXIT
  ln -s /usr/bin/gnome-terminal.wrapper "$terminal/x-terminal-emulator"
  PATH=$terminal:$PATH gio launch "$wpis" &
else
  xterm -title kantor -e "$program" &
fi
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
timeout 30 import -window "$okno" "$zrzut"
xdotool key Return
echo "written: $zrzut"
if [ -n "${wpis:-}" ]; then
  # xterm draws bold black as its colour 8, grey50; the menu's letters have pixels of it.
  szare=$(convert "$zrzut" -format %c histogram:info:- | awk '/#7F7F7F/ { print $1 + 0 }')
  echo "pixels of the menu's grey: ${szare:-0}"
  [ "${szare:-0}" -gt 100 ] || { echo "the menu is not drawn grey" >&2; exit 1; }
fi
