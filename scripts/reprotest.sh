#!/usr/bin/env bash
# Builds the Debian package twice from a clean clone of the committed tree (HEAD) with reprotest,
# the second time varying everything it can vary on this machine: build path, time, time zone,
# locale, environment, home, umask, file order, host and domain name, number of CPUs, kernel
# version and ASLR. The user and group are not varied: that variation's sudo call is refused on
# this Debian release. The package's own tests are skipped in both builds (they run in the
# ordinary one, scripts/paczka.sh). Fails unless reprotest says the two builds are identical and
# lists the checksum of a .deb of each package that debian/control names, so that there was
# something to compare (shown failing first on logs that lack each of those lines).
# Usage: scripts/reprotest.sh
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
source "$zrodla/scripts/proba.sh"
mapfile -t pakiety < <(sed -n 's/^Package: *//p' "$zrodla/debian/control")
# reprotest's lines on success, then a checksum for each artifact, of its debian preset's pattern.
dowody=('^Reproduction successful$' '^No differences in \./\.\./\*\.\*deb$')
for pakiet in "${pakiety[@]}"; do
  dowody+=("^[0-9a-f]{64}  \\./\\.\\./${pakiet}_[^/]*\\.deb$")
done

# Says on standard error which of those lines a log lacks, and fails, unless it has all.
sprawdz() {
  local dowod
  for dowod in "${dowody[@]}"; do
    grep -qE -- "$dowod" "$1" || { echo "reprotest printed no line $dowod" >&2; return 1; }
  done
}

kopia=$(mktemp -d)
trap 'rm -rf "$kopia"' EXIT
# The check on logs known to be bad: a good one less each of those lines in turn.
{
  printf '%s\n' Reproduction\ successful 'No differences in ./../*.*deb'
  for pakiet in "${pakiety[@]}"; do
    printf '%064d  ./../%s_1.0_amd64.deb\n' 0 "$pakiet"
  done
} > "$kopia/dobry.log"
zepsute=()
for i in "${!dowody[@]}"; do zepsute+=("$((i + 1))d|${dowody[i]}"); done
proba_zlych sprawdz "$kopia/dobry.log" "${zepsute[@]}"

"$zrodla/scripts/doinstaluj.sh" git reprotest diffoscope-minimal disorderfs faketime \
  locales-all build-essential dpkg-dev debhelper cmake libgtest-dev groff-base man-db mandoc
git clone -q "$zrodla" "$kopia/kantor"
cd "$kopia/kantor"
reprotest --vary=+all,-user_group \
  --auto-preset-expr '_.prepend.build_command("DEB_BUILD_OPTIONS=nocheck ")' . -- null |
  tee "$kopia/reprotest.log"
sprawdz "$kopia/reprotest.log"
