#!/usr/bin/env bash
# Builds the Debian package twice from a clean clone of the committed tree (HEAD) with reprotest,
# the second time varying everything it can vary on this machine: build path, time, time zone,
# locale, environment, home, umask, file order, host and domain name, number of CPUs, kernel
# version and ASLR. The user and group are not varied: that variation's sudo call is refused on
# this Debian release. The package's own tests are skipped in both builds (they run in the
# ordinary one, scripts/paczka.sh). Fails unless the two sets of .deb files are identical.
# Usage: scripts/reprotest.sh
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/.." && pwd)
"$zrodla/scripts/doinstaluj.sh" git reprotest diffoscope-minimal disorderfs faketime \
  locales-all build-essential dpkg-dev debhelper cmake libgtest-dev groff-base man-db mandoc
kopia=$(mktemp -d)
trap 'rm -rf "$kopia"' EXIT
git clone -q "$zrodla" "$kopia/kantor"
cd "$kopia/kantor"
reprotest --vary=+all,-user_group \
  --auto-preset-expr '_.prepend.build_command("DEB_BUILD_OPTIONS=nocheck ")' . -- null
