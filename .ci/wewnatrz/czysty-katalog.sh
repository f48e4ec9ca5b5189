#!/bin/sh
# Run by sbuild for step dwa-budowania, as root in its build system, in the folder it builds in;
# the package is built there as debian/control's nocheck profile and DEB_BUILD_OPTIONS=nocheck
# ask, by the user who owns the folder, as sbuild builds it.
#   przed: before the build, keeps a copy of the unpacked source in ../przed.
#   po:    after it, cleans with debian/rules clean and requires the tree to be the copy again,
#          byte for byte, without a file or folder more or less (diff -r); builds a second time
#          in the same way, with the same environment as far as dpkg-buildpackage sets it, and
#          cleans and compares again; then requires the second build's packages to be the first's,
#          byte for byte (cmp), and leaves the second's for sbuild to take.
# Ends with the status of the first that fails.
# Usage: czysty-katalog.sh przed|po
set -eu
wlasciciel=$(stat -c %U .)
jako() { runuser -u "$wlasciciel" -- env DEB_BUILD_OPTIONS=nocheck "$@"; }
czysty() {
  jako debian/rules clean > /dev/null
  diff -r --no-dereference ../przed . ||
    { echo "debian/rules clean leaves the tree other than it was before the build: above" >&2
      exit 1; }
}
case $1 in
  przed) cp -a . ../przed ;;
  po)
    czysty
    echo "debian/rules clean leaves the tree as it was before the build"
    mkdir ../pierwsza
    cp ../*.deb ../pierwsza/
    jako dpkg-buildpackage --sanitize-env -us -uc -b --build-profiles=nocheck > ../druga.log 2>&1 ||
      { cat ../druga.log; exit 1; }
    czysty
    for deb in ../pierwsza/*.deb; do
      cmp "$deb" "../${deb##*/}"
      echo "${deb##*/}: the build after a clean gives it again, byte for byte"
    done
    ;;
  *) echo "usage: $0 przed|po" >&2; exit 2 ;;
esac
