#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: tools/check_deb_fresh.sh PACKAGE.deb [WORKDIR]
#
# Installs the package on a fresh, minimal Debian 12 (debootstrap's minbase, nothing else) with apt
# pulling in only the dependencies the package declares, then runs the installed game there: its
# version, and a few headless frames from a folder with nothing of the game in it, which must write
# a picture. Finally the package is purged and must leave no file behind.
#
# Needs root (debootstrap, chroot, mounting /proc) and Debian's mirror; it is not part of the test
# suite for that reason. The downloaded base packages are kept in WORKDIR/cache, so a second run
# fetches nothing but the game's dependencies; every run starts from a new root. The whole check is
# bounded by QUORVIK_FRESH_TIMEOUT seconds (default 900).
set -euo pipefail

deb=$(realpath "${1:?usage: $0 PACKAGE.deb [WORKDIR]}")
work=$(realpath -m "${2:-build/fresh-debian}")
mirror=${QUORVIK_MIRROR:-http://deb.debian.org/debian}
limit=${QUORVIK_FRESH_TIMEOUT:-900}
[[ $(id -u) -eq 0 ]] || { echo "check_deb_fresh: needs root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "check_deb_fresh: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

root=$work/root
mkdir -p "$work/cache"
cleanup() {
  mountpoint -q "$root/proc" && umount "$root/proc"
  rm -rf "$root"
}
trap cleanup EXIT
cleanup

in_root() { timeout "$limit" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
  HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

echo "check_deb_fresh: a minimal Debian 12 in $root"
timeout "$limit" debootstrap --variant=minbase --cache-dir="$work/cache" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; exit 1; }
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/quorvik.deb"

echo "check_deb_fresh: installing $(basename "$deb") with its declared dependencies only"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends /tmp/quorvik.deb >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }

version=$(dpkg-deb --field "$deb" Version)
got=$(in_root quorvik --version)
[[ $got == "quorvik ${version%-*}" ]] || { echo "check_deb_fresh: --version said '$got'" >&2; exit 1; }

# From a folder of its own, as a player who never saw the source would start it.
in_root sh -c 'mkdir -p /tmp/play && cd /tmp/play &&
  quorvik --headless --frames 30 --user-dir /tmp/play/user --screenshot /tmp/play/shot.png &&
  quorvik --check-data'
[[ -s $root/tmp/play/shot.png ]] || { echo "check_deb_fresh: the installed game wrote no picture" >&2; exit 1; }
cp "$root/tmp/play/shot.png" "$work/shot.png"

in_root apt-get purge -y -qq quorvik >/dev/null
left=$(in_root sh -c 'ls -d /usr/games/quorvik /usr/share/games/quorvik /usr/share/doc/quorvik 2>/dev/null || true')
[[ -z $left ]] || { echo "check_deb_fresh: purging left $left" >&2; exit 1; }
echo "check_deb_fresh: installed, ran (picture in $work/shot.png) and purged cleanly on a fresh Debian 12"
