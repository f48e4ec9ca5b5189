#!/usr/bin/env bash
# Installs those of the named Debian packages that are not installed yet (with sudo unless root).
# Usage: scripts/doinstaluj.sh PACKAGE...
set -euo pipefail
brakujace=()
for pakiet in "$@"; do
  dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q 'ok installed' || brakujace+=("$pakiet")
done
((${#brakujace[@]})) || exit 0
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${brakujace[@]}"
