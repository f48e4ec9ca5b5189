#!/usr/bin/env bash
# Run by step piuparts as root in a fresh unstable system, in a folder that holds kantor's package
# of each Debian release in RELEASE/, the tarballs minbase-RELEASE.tar.gz, and kantor's last
# release in a local archive, archiwum/: installs unstable's piuparts, and runs it on each
# release's package with the flags of each section below, its log in SECTION.log; in each
# release's first section also with the upgrade from kantor's last release, whose log must have
# dpkg's line that the package was unpacked over it. Ends with status 1 when any run failed.
set -euo pipefail
# Debian's piuparts service runs these sections on packages of bookworm and unstable (sid); their
# flags are the service's own, from its configuration as unstable's piuparts-master 1.6.0 ships
# it (examples/piuparts.conf.pejacevic, whose changelog entry is of 20 March 2025), as piuparts'
# own reader reads them. Of sid-broken-symlinks' flags, the options -i and -I are left out: paths
# of other packages that the service ignores, none of them kantor's. Every section runs the
# scripts of /etc/piuparts/scripts (which, among others, make /home a file and fail on a file
# anyone may write); sid-strict fails on files that the package leaves after its purge (its
# scripts-leftovers) and reinstalls it after a removal; sid-nodoc installs it without
# /usr/share/doc; sid-broken-symlinks and bookworm-rcmd install the recommended packages too,
# and sid-broken-symlinks fails on a broken symbolic link. sid-merged-usr is left out, as the
# service leaves it: it reserves no package for it.
# RELEASE|SECTION|DISTRIBUTION|FLAGS
sekcje=(
  'bookworm|bookworm|bookworm|--scriptsdir /etc/piuparts/scripts-log-alternatives
    --scriptsdir /etc/piuparts/scripts --no-eatmydata --allow-database
    --warn-on-leftovers-after-purge --warn-on-usr-move fail'
  'bookworm|bookworm-rcmd|bookworm|--install-recommends --scriptsdir /etc/piuparts/scripts
    --no-eatmydata --allow-database --warn-on-leftovers-after-purge --warn-on-usr-move fail'
  'unstable|sid|sid|--scriptsdir /etc/piuparts/scripts-log-alternatives
    --scriptsdir /etc/piuparts/scripts --no-eatmydata --allow-database
    --warn-on-leftovers-after-purge'
  'unstable|sid-strict|sid|--install-remove-install --scriptsdir /etc/piuparts/scripts
    --no-eatmydata --allow-database --warn-on-others --scriptsdir /etc/piuparts/scripts-leftovers'
  'unstable|sid-nodoc|sid|--scriptsdir /etc/piuparts/scripts --no-eatmydata --allow-database
    --warn-on-leftovers-after-purge --scriptsdir /etc/piuparts/scripts-no-usr-share-doc'
  'unstable|sid-broken-symlinks|sid|--scriptsdir /etc/piuparts/scripts --no-eatmydata
    --allow-database --warn-on-leftovers-after-purge --fail-on-broken-symlinks
    --install-recommends --scriptsdir /etc/piuparts/scripts-broken-symlinks'
)

"$(dirname "$0")/../wspolne/doinstaluj.sh" piuparts > /dev/null
dpkg-query -W piuparts
poprzednia=$(dpkg-deb -f archiwum/kantor_*.deb Version)
zle=0
testowane=''
for sekcja in "${sekcje[@]}"; do
  IFS='|' read -r wydanie nazwa dystrybucja flagi <<< "${sekcja//$'\n'/ }"
  read -ra flagi <<< "$flagi"
  deb=("$wydanie"/kantor_*.deb)
  dodatkowe=(--no-upgrade-test)
  przejscie=''
  if [[ " $testowane " != *" $wydanie "* ]]; then
    # The service tests no upgrade in these sections; here each release's first tests the one
    # from kantor's last release, offered in a local archive, and a file the package leaves after
    # its purge fails, as by piuparts' default, after the upgrade too.
    testowane+=" $wydanie"
    dodatkowe=(--bindmount="$PWD/archiwum" --extra-repo="deb [trusted=yes] file://$PWD/archiwum ./")
    for i in "${!flagi[@]}"; do
      [ "${flagi[i]}" != --warn-on-leftovers-after-purge ] || unset 'flagi[i]'
    done
    przejscie="Unpacking kantor ($(dpkg-deb -f "${deb[0]}" Version)) over ($poprzednia) ..."
  fi
  echo "--- Debian $wydanie, section $nazwa (distribution $dystrybucja): ${flagi[*]}"
  stan=0
  piuparts "${flagi[@]}" --distribution="$dystrybucja" --basetgz="$PWD/minbase-$wydanie.tar.gz" \
    "${dodatkowe[@]}" "${deb[0]}" > "$nazwa.log" 2>&1 || stan=$?
  # piuparts passes without its upgrade test when apt knows no earlier kantor ("Can't test
  # upgrade: packages not known by apt-get"), so its status does not say that it was tried.
  if [ "$stan" != 0 ]; then
    cat "$nazwa.log"
    echo "piuparts in section $nazwa: exit status $stan" >&2
    zle=1
    continue
  fi
  if ! grep -qF -- "$przejscie" "$nazwa.log"; then
    cat "$nazwa.log"
    echo "piuparts in section $nazwa: its log has no line \"$przejscie\"" >&2
    zle=1
    continue
  fi
  [ -z "$przejscie" ] || grep -F -- "$przejscie" "$nazwa.log"
  grep -F ' INFO: PASS: ' "$nazwa.log"
done
exit "$zle"
