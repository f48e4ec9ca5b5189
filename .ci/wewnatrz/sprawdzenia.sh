#!/usr/bin/env bash
# Run by step paczki as root in a fresh system of the Debian RELEASE, in the folder that holds
# the package built there (kantor_VERSION_ARCH.changes, its .deb and sbuild's log .build): that
# release's lintian, appstreamcli and blhc check them. Any that finds a fault ends the script
# with a status other than 0.
# Usage: sprawdzenia.sh RELEASE VERSION ARCH
set -euo pipefail
wydanie=$1
podstawa=kantor_${2#*:}_$3
narzedzia=(lintian appstream blhc)
"$(dirname "$0")/../wspolne/doinstaluj.sh" "${narzedzia[@]}" > /dev/null
grep -h PRETTY_NAME /etc/os-release
dpkg-query -W "${narzedzia[@]}"

# Pedantic, experimental and overridden findings are shown (an overridden one as an "O:" line,
# after its override's comment in "N:" lines); any finding not overridden fails. So does a
# .changes that is missing (status 2) or names a file that is (status 1): lintian cannot pass on
# nothing.
zgaszone=()
if [ "$wydanie" = bookworm ]; then
  # Debian 12's lintian is older than the unstable that the package is uploaded to, and its
  # findings that say only that are not its to judge. Every override is for a finding of
  # unstable's lintian, which judges them (an unused or duplicate one fails there), none for one
  # of this one's: it applies none (--no-override), which also keeps it from calling unused the
  # one whose tag it knows but does not emit (unused-override, which it cannot suppress).
  # Suppressed: newer-standards-version, the package follows unstable's Policy; alien-tag, an
  # override names a tag it does not know; duplicate-override-context, it files those under none,
  # so two of them overridden in one file look like one override given twice.
  zgaszone=(--no-override
    '--suppress-tags=newer-standards-version,alien-tag,duplicate-override-context')
fi
lintian --pedantic -E -I --show-overrides "${zgaszone[@]}" \
  --fail-on error,warning,info,pedantic,experimental "$podstawa.changes"

korzen=$(mktemp -d)
dpkg-deb -x "$podstawa.deb" "$korzen"
# --strict: an information fails too; a pedantic finding, shown, does not. One tag is lowered to
# pedantic in each release, for a finding that says nothing of the metadata:
# - unstable's appstreamcli (1.x) warns that the metadata name no home page; the project has none
#   yet (the same finding is overridden for lintian in debian/kantor.lintian-overrides);
# - Debian 12's (0.16) does not know the <developer> element, which AppStream 1.0 asks for in
#   place of <developer_name>, and tells of it as an unknown tag; unstable's knows every tag.
case $wydanie in
  bookworm) nadpisane=unknown-tag ;;
  *) nadpisane=url-homepage-missing ;;
esac
# Every metainfo file of the package; with none, the pattern stays as it is, names no file, and
# fails.
appstreamcli validate --no-net --pedantic --strict --override="$nadpisane=pedantic" \
  "$korzen"/usr/share/metainfo/*

# blhc checks that every hardening flag reached each compile and link, and lintian's hardening
# tags check the program built, so there is no hardening-check: one finding, one tool. blhc
# cannot pass on nothing: a log with no compile in it fails ("No compiler commands!", status 1).
blhc --all --debian "$podstawa.build"
echo "Debian $wydanie: lintian, appstreamcli and blhc found nothing"
