#!/usr/bin/env bash
# Prints the path of a tarball of a fresh Debian system, made by mmdebstrap from Debian's archive
# with the given options. It is kept in KANTOR_CHROOTY (default /var/cache/kantor-chroot) under
# NAME, whose ending sets its format, and made anew when a week old or asked for with other
# options, so later runs on one machine skip the download. Needs root, or mmdebstrap's unshare
# mode for another user.
# Usage: .ci/wspolne/obraz-systemu.sh NAME RELEASE [MMDEBSTRAP-OPTION...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 NAME RELEASE [MMDEBSTRAP-OPTION...]" >&2; exit 2; }
wspolne=$(cd "$(dirname "$0")" && pwd)
nazwa=$1
wydanie=$2
shift 2
schowek=${KANTOR_CHROOTY:-/var/cache/kantor-chroot}
# The archive may serve an unstable whose Release file is past its Valid-Until, as snapshots of it
# are. Unstable's systems accept that, in their apt's settings, and only theirs: a stable release
# whose Release file has expired still fails.
case $wydanie in
  unstable | sid) set -- --aptopt='Acquire::Check-Valid-Until "false"' "$@" ;;
esac
"$wspolne/doinstaluj.sh" mmdebstrap debian-archive-keyring zstd >&2
mkdir -p "$schowek"
obraz=$schowek/$nazwa
# Two runs on one machine may ask for the same tarball at once: the one that holds its lock makes
# it, the other then finds it made. The lock ends with this script.
exec {blokada}> "$obraz.blokada"
flock "$blokada"
# Beside the tarball, what it was made from: a package list changed in a script takes effect at
# once, not a week later.
przepis="$wydanie $*"
if [ ! -s "$obraz" ] || [ -n "$(find "$obraz" -mtime +6)" ] ||
  [ "$(cat "$obraz.przepis" 2>/dev/null)" != "$przepis" ]; then
  # mmdebstrap takes the format from the name's ending, so the new one's name keeps it.
  nowy=$schowek/nowy-$nazwa
  mmdebstrap --quiet "$@" "$wydanie" "$nowy" >&2
  mv "$nowy" "$obraz"
  echo "$przepis" > "$obraz.przepis"
fi
echo "$obraz"
