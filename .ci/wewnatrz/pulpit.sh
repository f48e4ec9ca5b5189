#!/usr/bin/env bash
# Run by step repozytorium as root in a fresh system of the Debian RELEASE: a desk of an office
# whose archives are served at ADDRESS, each in a folder of its own: poprzednia (kantor's last
# release, version LAST), nowa (the new one, NEW, published over it), obcy-klucz (nowa signed
# anew with another key, whose long id is OTHER) and zmieniony (nowa with an index edited after
# signing). It runs in the folder that holds kantor.sources, kantor.asc (the office's key) and
# the transcript wymiana (.in, .out). The desk takes the office's key once, and its sources from
# kantor.sources with each folder's address filled in; it must install LAST; refuse each bad
# archive, right after apt-get update has passed on nowa, with apt-get update's status 100 and
# apt's message, and keep LAST; upgrade to NEW; and price as the transcript does. Ends, saying
# why, at the first that does not hold. The desk's own sources, Debian's archive, give kantor's
# dependencies.
# Usage: pulpit.sh RELEASE ADDRESS LAST NEW OTHER
set -euo pipefail
wydanie=$1 adres=$2 poprzednia=$3 nowa=$4 obcy=$5
export DEBIAN_FRONTEND=noninteractive
architektura=$(dpkg --print-architecture)
# archiwum FOLDER: the desk's sources name the archive in FOLDER.
archiwum() {
  sed "s|^URIs: .*|URIs: $adres/$1/$wydanie|; s|^Suites: .*|Suites: $wydanie|" kantor.sources \
    > /etc/apt/sources.list.d/kantor.sources
}
# apt_get ARGUMENT...: apt-get, its messages (standard error) kept in /tmp/apt.txt.
apt_get() { apt-get -q -y "$@" > /tmp/apt.log 2> /tmp/apt.txt; }
# wersja VERSION: fails unless the desk has kantor VERSION.
wersja() {
  local jest
  jest=$(dpkg-query -W -f='${Version}' kantor)
  [ "$jest" = "$1" ] || { echo "the desk has kantor $jest, not $1" >&2; exit 1; }
  echo "kantor $jest"
}
# Any failure shows apt's output.
trap '[ $? = 0 ] || cat /tmp/apt.log /tmp/apt.txt' EXIT

install -D -m 644 kantor.asc /etc/apt/keyrings/kantor.asc
archiwum poprzednia
apt_get update
# Without xterm, which the package recommends and a desk would install.
apt_get install --no-install-recommends kantor
echo "installed: $(wersja "$poprzednia")"
# Each bad archive, with the message apt must give: a line of it, and a pattern of another.
indeks=$adres/zmieniony/$wydanie/dists/$wydanie/main/binary-$architektura/Packages
declare -A komunikaty=(
  [obcy-klucz]="E: The repository '$adres/obcy-klucz/$wydanie $wydanie InRelease' is not signed."
  [zmieniony]="E: Failed to fetch $indeks  Hash Sum mismatch")
# The other key, by its long id: bookworm's apt names it so, later ones by its fingerprint.
declare -A wzorce=([obcy-klucz]="^W: .*$obcy" [zmieniony]='')
for kopia in obcy-klucz zmieniony; do
  archiwum nowa
  apt_get update
  archiwum "$kopia"
  stan=0
  apt_get update || stan=$?
  [ "$stan" = 100 ] || { echo "$kopia: apt-get update exits $stan, not 100" >&2; exit 1; }
  grep -qxF -- "${komunikaty[$kopia]}" /tmp/apt.txt ||
    { echo "$kopia: apt did not say: ${komunikaty[$kopia]}" >&2; exit 1; }
  [ -z "${wzorce[$kopia]}" ] || grep -qE -- "${wzorce[$kopia]}" /tmp/apt.txt ||
    { echo "$kopia: apt printed no line matching ${wzorce[$kopia]}" >&2; exit 1; }
  sed "s/^/$kopia: /" /tmp/apt.txt
  apt_get upgrade
  echo "$kopia: refused, apt-get update exits 100, on nowa first 0; $(wersja "$poprzednia")"
done
archiwum nowa
apt_get update
apt_get upgrade
echo "upgraded: $(wersja "$nowa")"
kantor < wymiana.in > wymiana.txt
sed 's/\\033/\x1b/g' wymiana.out | cmp - wymiana.txt
echo "kantor answers the transcript wymiana as it expects, byte for byte"
