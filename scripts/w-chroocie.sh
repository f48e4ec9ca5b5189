#!/usr/bin/env bash
# Runs the shell COMMAND as root in the system unpacked in ROOT, in a clean environment, with
# /proc, /sys, /dev and its pseudo-terminals mounted there as a build daemon has them: the
# terminal tests need /dev/pts. The mounts live in a mount namespace of their own and go with it.
# Needs root.
# Usage: scripts/w-chroocie.sh ROOT COMMAND
set -euo pipefail
[ $# = 2 ] || { echo "usage: $0 ROOT COMMAND" >&2; exit 2; }
exec unshare --mount --fork sh -euc '
  for punkt in proc sys dev dev/pts; do mount --bind "/$punkt" "$0/$punkt"; done
  exec chroot "$0" /usr/bin/env -i HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    sh -c "$1"
' "$1" "$2"
