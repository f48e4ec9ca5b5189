#!/usr/bin/env bash
# Prints the path of a tarball of a fresh Debian system, made by mmdebstrap from Debian's archive
# with the given options. It is kept in KANTOR_CHROOTY (default /var/cache/kantor-chroot) under
# NAME, whose ending sets its format, and made anew when a week old, so later runs on one machine
# skip the download. Needs root, or mmdebstrap's unshare mode for another user.
# Usage: scripts/obraz-systemu.sh NAME RELEASE [MMDEBSTRAP-OPTION...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 NAME RELEASE [MMDEBSTRAP-OPTION...]" >&2; exit 2; }
zrodla=$(cd "$(dirname "$0")/.." && pwd)
nazwa=$1
wydanie=$2
shift 2
schowek=${KANTOR_CHROOTY:-/var/cache/kantor-chroot}
"$zrodla/scripts/doinstaluj.sh" mmdebstrap debian-archive-keyring zstd >&2
mkdir -p "$schowek"
obraz=$schowek/$nazwa
if [ ! -s "$obraz" ] || [ -n "$(find "$obraz" -mtime +6)" ]; then
  # mmdebstrap takes the format from the name's ending, so the new one's name keeps it.
  nowy=$schowek/nowy-$nazwa
  mmdebstrap --quiet "$@" "$wydanie" "$nowy" >&2
  mv "$nowy" "$obraz"
fi
echo "$obraz"
