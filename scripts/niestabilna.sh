#!/usr/bin/env bash
# CI's unstable lane: what Debian unstable, where the package is uploaded to, does with it, in a
# fresh unstable system (a minimal build system, mmdebstrap's buildd variant, whose tarball
# scripts/obraz-systemu.sh keeps).
#   paczka DIR: the package built from a clean clone of HEAD with its tests, by a user other than
#     root, with the build dependencies that debian/control states and /proc, /sys, /dev and
#     pseudo-terminals mounted as a build daemon has them; then unstable's lintian, at every level,
#     must find nothing, and unstable's appstreamcli nothing but the home page the metadata do not
#     name yet (the one finding that debian/kantor.lintian-overrides overrides). The package's
#     files are left in DIR, for scripts/autopkgtest.sh.
#   koszty: loong64's costs equal to the native build's (scripts/cross.sh --koszty), with
#     unstable's cross compiler and qemu, which Debian 12 lacks.
# Needs root.
# Usage: scripts/niestabilna.sh paczka DIR | koszty
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
case ${1:-} in
  paczka) [ $# = 2 ] || { echo "usage: $0 paczka DIR" >&2; exit 2; } ;;
  koszty) ;;
  *) echo "usage: $0 paczka DIR | koszty" >&2; exit 2 ;;
esac
obraz=$("$zrodla/scripts/obraz-systemu.sh" unstable.tar.zst unstable --variant=buildd)
korzen=$(mktemp -d)
trap 'rm -rf "$korzen"' EXIT
tar -C "$korzen" --zstd -xf "$obraz"
cp /etc/resolv.conf "$korzen/etc/resolv.conf"  # apt in there reaches the archive
w_chroocie() { "$zrodla/scripts/w-chroocie.sh" "$korzen" "$1"; }
# apt-get, quietly and with no recommended packages, after bringing the package lists up to date.
doinstaluj='apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get -y -qq'
doinstaluj+=' --no-install-recommends'
log=$korzen/niestabilna.log

if [ "$1" = koszty ]; then
  git clone -q "$zrodla" "$korzen/root/kantor"
  w_chroocie "$doinstaluj install git qemu-user > /niestabilna.log" || { cat "$log"; exit 1; }
  w_chroocie "grep -h PRETTY_NAME /etc/os-release && cd /root/kantor &&
    scripts/cross.sh --koszty loong64 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
  exit
fi

mkdir -p "$2"
wynik=$(cd "$2" && pwd)
# The build's own user, written in by hand: the buildd variant has no useradd.
echo 'budowa:x:2000:2000::/home/budowa:/bin/sh' >> "$korzen/etc/passwd"
echo 'budowa:x:2000:' >> "$korzen/etc/group"
mkdir -p "$korzen/home/budowa"
git clone -q "$zrodla" "$korzen/home/budowa/kantor"
w_chroocie "chown -R budowa: /home/budowa && $doinstaluj build-dep /home/budowa/kantor \
  > /niestabilna.log && $doinstaluj install lintian appstream >> /niestabilna.log" ||
  { cat "$log"; exit 1; }
# jako_budowa COMMAND: as the build's user, in its home. (The buildd variant has no runuser or su:
# chroot from coreutils changes the user.)
jako_budowa() {
  w_chroocie "chroot --userspec=budowa:budowa / env HOME=/home/budowa PATH=/usr/bin:/bin sh -c \
    'cd && $1'"
}
if ! jako_budowa "cd kantor && dpkg-buildpackage -us -uc" > "$log" 2>&1; then
  cat "$log"
  exit 1
fi
w_chroocie "grep -h PRETTY_NAME /etc/os-release &&
  dpkg-query -W debhelper cmake g++ lintian appstream"
grep -a 'tests passed' "$log" || { echo "the package build ran no tests" >&2; exit 1; }
cp "$log" "$wynik/paczka.log"
cp "$korzen"/home/budowa/kantor_* "$korzen"/home/budowa/kantor-dbgsym_* "$wynik/"

wersja=$(cd "$zrodla" && dpkg-parsechangelog -S Version)
architektura=$(dpkg --print-architecture)
zmiany=kantor_${wersja}_$architektura.changes
uwagi=$(jako_budowa "lintian --pedantic -E -I --fail-on none $zmiany")
[ -z "$uwagi" ] || { printf '%s\n' "$uwagi"; echo "unstable's lintian finds fault" >&2; exit 1; }
echo "clean: unstable's lintian"
jako_budowa "dpkg-deb -x kantor_${wersja}_$architektura.deb korzen &&
  appstreamcli validate --no-net --pedantic korzen/usr/share/metainfo/*.xml" > "$wynik/as" || true
cat "$wynik/as"
if grep -E '^[EWIP]: ' "$wynik/as" | grep -qvxE 'W: [a-z.]+:~: url-homepage-missing'; then
  echo "unstable's appstreamcli finds more than the missing home page" >&2
  exit 1
fi
echo "unstable's appstreamcli: nothing but the missing home page"
