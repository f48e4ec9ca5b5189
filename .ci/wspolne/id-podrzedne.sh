#!/usr/bin/env bash
# Gives the user who runs it subordinate user and group ids (/etc/subuid, /etc/subgid), once,
# when it has none: the containers of sbuild's and autopkgtest's unshare modes map their users
# onto them, and root has none on a new Debian system. Needs root then.
# Usage: .ci/wspolne/id-podrzedne.sh
set -euo pipefail
kto=$(id -un)
for rodzaj in uid gid; do
  if ! grep -q "^$kto:" "/etc/sub$rodzaj" 2>/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "$kto has no subordinate ids in /etc/sub$rodzaj" >&2; exit 1; }
    usermod "--add-sub${rodzaj}s" 100000-165535 "$kto"
  fi
done
