#!/usr/bin/env bash
# Installs those of the named Debian packages that are not installed yet (with sudo unless root);
# with --zaleznosci-budowania first, also the build dependencies that debian/control states, when
# dpkg-checkbuilddeps finds any missing.
# apt waits up to ten minutes for another apt or dpkg on the machine to let go of its locks.
# Usage: .ci/wspolne/doinstaluj.sh [--zaleznosci-budowania] PACKAGE...
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
budowania=false
if [ "${1:-}" = --zaleznosci-budowania ]; then
  budowania=true
  shift
  set -- dpkg-dev "$@"  # dpkg-checkbuilddeps
fi
brakujace=()
for pakiet in "$@"; do
  dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q 'ok installed' ||
    brakujace+=("$pakiet")
done
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
zaktualizowane=false
apt_get() {
  local czekaj=(-o DPkg::Lock::Timeout=600)
  $zaktualizowane || $sudo apt-get "${czekaj[@]}" update -qq
  zaktualizowane=true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${czekaj[@]}" "$@" -y -qq --no-install-recommends
}
((${#brakujace[@]} == 0)) || apt_get install "${brakujace[@]}"
if $budowania && ! (cd "$zrodla" && dpkg-checkbuilddeps) 2>/dev/null; then
  apt_get build-dep "$zrodla"
fi
