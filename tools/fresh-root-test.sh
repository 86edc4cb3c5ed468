#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's test command where nothing is preinstalled: runs
# scripts/test.sh inside a minimal Debian 12 root (debootstrap --variant=
# minbase bookworm) on the source of one commit as `git archive` writes it,
# with no git in the root, so the command also works from a source tarball.
#
#   tools/fresh-root-test.sh [--root DIR] [--commit REV] [STAGE...]
#
#   --root DIR    the root to use: made there by debootstrap if DIR holds no
#                 finished root yet, reused as it is otherwise (the packages
#                 test.sh installed stay, git is removed if something put it
#                 there); default: a new folder build/fresh-root.XXXXXX
#   --commit REV  the commit whose source is tested (default HEAD)
#   STAGE...      the stages of scripts/test.sh (default: format release)
#
# The source goes to /src/demos in the root, replacing an earlier copy (with
# its build folders). /proc, /sys and /dev (with /dev/pts) are mounted into
# the root for the run and unmounted when the script ends, however it ends.
# The command runs as root with a bare environment: PATH, HOME, TERM,
# CI=true and QT_QPA_PLATFORM=offscreen. Debian packages come from the
# mirror this machine's apt sources name.
#
# Needs root (debootstrap, mount, chroot); installs debootstrap when it is
# missing (scripts/install-deps.sh fresh-root). A developer tool, not run by CI; a first run downloads and builds
# everything (tens of minutes on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
# apt_wait_for_locks and apt_options, for apt-get inside the root.
# shellcheck source=scripts/lib/apt.sh
source scripts/lib/apt.sh

usage() {
  echo "usage: tools/fresh-root-test.sh [--root DIR] [--commit REV] [STAGE...]" >&2
  exit 2
}

root=
commit=HEAD
while [ $# -gt 0 ]; do
  case "$1" in
    --root) [ $# -ge 2 ] || usage; root=$2; shift 2 ;;
    --commit) [ $# -ge 2 ] || usage; commit=$2; shift 2 ;;
    -h | --help) sed -n '3,27s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- format release

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root-test.sh needs root (debootstrap, mount, chroot)" >&2
  exit 2
fi
sha=$(git rev-parse --verify "$commit^{commit}")

# The Debian mirror of this machine's apt sources: the first URI of a bookworm
# main suite, in sources.list (one-line form) or sources.list.d (either form).
mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '$1 == "deb" && $0 ~ / bookworm( |$)/ {
           for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit }
         }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # deb822: stanzas separated by blank lines.
    awk 'BEGIN { RS = ""; FS = "\n" }
         {
           uri = ""; suite = 0; deb = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^URIs:/) { split($i, f, /[ \t]+/); uri = f[2] }
             if ($i ~ /^Suites:/ && $i ~ /[ \t]bookworm([ \t]|$)/) suite = 1
             if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
           }
           if (uri != "" && suite && deb) print uri
         }' "$file"
  done
}
mirror_uri=$(mirror | head -n 1)
if [ -z "$mirror_uri" ]; then
  echo "no bookworm source in /etc/apt/sources.list(.d); using deb.debian.org" >&2
  mirror_uri=http://deb.debian.org/debian
fi

if ! command -v debootstrap >/dev/null; then
  echo "==== fresh-root: installing debootstrap ===="
  bash scripts/install-deps.sh fresh-root
fi

if [ -z "$root" ]; then
  mkdir -p build
  root=$(mktemp -d "$PWD/build/fresh-root.XXXXXX")
fi
mkdir -p "$root"
root=$(cd "$root" && pwd -P)

mounted=()
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A root is finished once debootstrap has written its marker beside it.
started=$SECONDS
if [ -f "$root/.fresh-root-ready" ]; then
  echo "==== fresh-root: reusing $root ===="
else
  echo "==== fresh-root: debootstrap --variant=minbase bookworm $root $mirror_uri ===="
  debootstrap --variant=minbase bookworm "$root" "$mirror_uri"
  # No service starts inside the root while packages install.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  touch "$root/.fresh-root-ready"
  echo "==== fresh-root: root made ($((SECONDS - started)) s) ===="
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

mount_in() {
  local target=$root$2
  mkdir -p "$target"
  if mountpoint -q "$target"; then
    return 0
  fi
  shift 2
  mount "$@" "$target"
  mounted+=("$target")
}
mount_in proc /proc -t proc proc
mount_in sysfs /sys -t sysfs sysfs
mount_in dev /dev --bind /dev
mount_in devpts /dev/pts --bind /dev/pts

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM="${TERM:-dumb}" CI=true QT_QPA_PLATFORM=offscreen "$@"
}

# shellcheck disable=SC2016 # dpkg-query's format, not the shell's
if in_root dpkg-query -W -f='${Status}' git 2>/dev/null | grep -q "install ok installed"; then
  echo "==== fresh-root: removing git from the root ===="
  apt_wait_for_locks "$root"
  in_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" purge -y -qq git
fi
if in_root sh -c 'command -v git' >/dev/null; then
  echo "git is still in the root: $(in_root sh -c 'command -v git')" >&2
  exit 1
fi

echo "==== fresh-root: source of $sha (git archive) in /src/demos ===="
rm -rf "$root/src/demos"
mkdir -p "$root/src/demos"
git archive --format=tar "$sha" | tar -x -C "$root/src/demos"

echo "==== fresh-root: bash scripts/test.sh $* ===="
run_started=$SECONDS
status=0
in_root bash -c 'cd /src/demos && bash scripts/test.sh "$@"' test.sh "$@" || status=$?
echo "==== fresh-root: scripts/test.sh $* exited with $status after $((SECONDS - run_started)) s" \
  "(root: $root) ===="
exit $status
