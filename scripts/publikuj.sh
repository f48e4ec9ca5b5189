#!/usr/bin/env bash
# Publishes kantor's Debian packages into an apt archive signed with the office's key, for the
# desks to install and upgrade from (README, "An office with many desks"). KEY is the fingerprint
# of a secret key in the GnuPG home (GNUPGHOME, or ~/.gnupg). Each RELEASE=PACKAGES names a Debian
# release and the folder of the .deb files built for it; by default the folders that CI's
# packaging step fills, build-paczki/bookworm and build-paczki/unstable. ARCHIVE gets a folder per
# release, each a repository of reprepro holding one suite of that name, and kantor.asc, the
# key's public part, which each desk trusts once. Publishing again puts a newer version in place
# of the one there and signs each suite anew with KEY, also when it is another key than before.
# Needs reprepro and gpg.
# Usage: scripts/publikuj.sh KEY ARCHIVE [RELEASE=PACKAGES...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 KEY ARCHIVE [RELEASE=PACKAGES...]" >&2; exit 2; }
klucz=$1
archiwum=$2
shift 2
zrodla=$(cd "$(dirname "$0")/.." && pwd)
(($#)) || set -- "bookworm=$zrodla/build-paczki/bookworm" "unstable=$zrodla/build-paczki/unstable"

# gpg exits 0 having exported nothing when the key is not there; listing its secret part fails.
gpg --batch --list-secret-keys "$klucz" > /dev/null
# The packages of each release have the same file names as the other's but other contents, and a
# repository of reprepro keeps one file of a name: a repository for each release.
for para in "$@"; do
  [[ $para == *=* ]] || { echo "$para: not RELEASE=PACKAGES" >&2; exit 2; }
  wydanie=${para%%=*}
  baza=$archiwum/$wydanie
  mkdir -p "$baza/conf"
  # Origin is what unattended-upgrades is told to take upgrades from. The packages are built for
  # this machine's processor. The index of a few packages is small: it is written uncompressed
  # only.
  printf '%s\n' 'Origin: kantor' 'Label: kantor' "Codename: $wydanie" 'Components: main' \
    "Architectures: $(dpkg --print-architecture)" 'DebIndices: Packages Release .' \
    "SignWith: $klucz" > "$baza/conf/distributions"
  # A version already there is skipped, so the suite is exported and signed after the inclusion,
  # whether or not it changed.
  reprepro --basedir "$baza" --export=silent-never includedeb "$wydanie" "${para#*=}"/*.deb
  reprepro --basedir "$baza" export "$wydanie"
  reprepro --basedir "$baza" list "$wydanie"
done
gpg --batch --armor --export "$klucz" > "$archiwum/kantor.asc"
