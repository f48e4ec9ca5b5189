#!/usr/bin/env bash
# The one way into a kept Debian system (a tarball of .ci/wspolne/obraz-systemu.sh) for the checks
# that do not hand it to a tool of Debian's own: unpacks TARBALL into a folder of its own, runs the
# shell COMMAND there as root in a clean environment, and removes the folder, whatever COMMAND
# did. With --wspolny DIR, DIR of this machine is /wspolny in the system, for what goes in or
# comes out. The system gets this machine's name servers, so apt there reaches Debian's archive;
# a /proc of its own processes, this machine's /sys, and a /dev of its own: the few devices every
# program expects (of the terminals, only /dev/tty, the caller's own) and a pseudo-terminal file
# system of its own (the terminal tests open pseudo-terminals), none of this machine's disks. The
# mounts and the processes live in namespaces of their own and end with COMMAND, or with this
# script when it is killed. Needs root. Prints COMMAND's output; exits with its status.
# Usage: .ci/wspolne/w-systemie.sh [--wspolny DIR] TARBALL COMMAND
set -euo pipefail
wspolny=''
if [ "${1:-}" = --wspolny ]; then
  wspolny=$(realpath "$2")
  shift 2
fi
[ $# = 2 ] || { echo "usage: $0 [--wspolny DIR] TARBALL COMMAND" >&2; exit 2; }
korzen=$(mktemp -d)
trap 'rm -rf "$korzen"' EXIT
tar -C "$korzen" -xf "$1"
cp /etc/resolv.conf "$korzen/etc/resolv.conf"
[ -z "$wspolny" ] || mkdir "$korzen/wspolny"
# shellcheck disable=SC2016 # the inner sh expands them, from its own arguments
unshare --mount --pid --fork --kill-child sh -euc '
  korzen=$1 wspolny=$2
  mount -t proc proc "$korzen/proc"
  mount --rbind /sys "$korzen/sys"
  mount -t tmpfs -o nosuid,mode=0755 dev "$korzen/dev"
  for urzadzenie in null zero full random urandom tty; do
    touch "$korzen/dev/$urzadzenie"
    mount --bind "/dev/$urzadzenie" "$korzen/dev/$urzadzenie"
  done
  mkdir "$korzen/dev/pts" "$korzen/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$korzen/dev/pts"
  mount -t tmpfs -o nosuid,nodev tmpfs "$korzen/dev/shm"
  ln -s pts/ptmx "$korzen/dev/ptmx"
  ln -s /proc/self/fd "$korzen/dev/fd"
  ln -s /proc/self/fd/0 "$korzen/dev/stdin"
  ln -s /proc/self/fd/1 "$korzen/dev/stdout"
  ln -s /proc/self/fd/2 "$korzen/dev/stderr"
  [ -z "$wspolny" ] || mount --bind "$wspolny" "$korzen/wspolny"
  exec chroot "$korzen" /usr/bin/env -i HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    sh -c "$3"
' sh "$korzen" "$wspolny" "$2"
