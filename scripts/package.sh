#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the committed HEAD: clones it afresh (so
# neither uncommitted changes nor an old build folder can slip in), builds it
# with Debian's hardening flags, packs it with CPack, writes the one .deb into
# DIR (dist/ by default) and checks it with lintian.
#
#   scripts/package.sh [--arch ARCH] [DIR]
#
# --arch arm64 cross-builds the package for 64-bit ARM (Raspberry Pi 4 and
# 5 with a 64-bit Debian or Raspberry Pi OS) with the toolchain file
# cmake/toolchains/aarch64-linux-gnu.cmake and Debian's arm64 libraries
# (scripts/install-deps.sh cross), then also runs its unpacked programs under
# qemu-user. The default is the build machine's architecture.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
usage="usage: scripts/package.sh [--arch ARCH] [DIR]"
native_arch=$(dpkg --print-architecture)
arch=$native_arch
dir=
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; arch=$2; shift 2 ;;
    --arch=*) arch=${1#--arch=}; shift ;;
    -*) echo "package.sh: unknown option '$1'" >&2; echo "$usage" >&2; exit 2 ;;
    *) [ -z "$dir" ] || { echo "$usage" >&2; exit 2; }; dir=$1; shift ;;
  esac
done
out=$(realpath -m "${dir:-dist}")
# A foreign architecture needs its toolchain file and the multiarch set.
toolchain=()
sets=(build package)
if [ "$arch" != "$native_arch" ]; then
  case "$arch" in
    arm64) toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake")
      sets+=(cross) ;;
    *) echo "package.sh: cannot build for '$arch': $native_arch or arm64" >&2; exit 2 ;;
  esac
fi
bash scripts/install-deps.sh "${sets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-hardlinks "$root" "$work/src"
echo "Packaging commit $(git -C "$work/src" log -1 --format='%h %s')"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes in $root are not in the package."
fi

# Debian's hardening flags for the package's architecture (dpkg-architecture
# sets it for dpkg-buildflags; CC names the compiler it would check); the
# optimisation stays the project's Release one.
cd "$work/src"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
flags() {
  CC=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)-gcc \
    dpkg-architecture -a"$arch" -c dpkg-buildflags --get "$1"
}
CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)"
LDFLAGS=$(flags LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  "${toolchain[@]}" -DDEMOS_BUILD_TESTS=OFF -DDEMOS_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)"
cpack --config "$work/build/CPackConfig.cmake" -B "$work/package" >/dev/null

debs=("$work"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: CPack did not write one package" >&2
  exit 1
fi
mkdir -p "$out"
deb="$out/$(basename "${debs[0]}")"
cp "${debs[0]}" "$deb"
echo "Wrote $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
if [ "$(dpkg-deb --field "$deb" Architecture)" != "$arch" ]; then
  echo "package.sh: the package is not for $arch" >&2
  exit 1
fi
echo "lintian:"
lintian --fail-on error "$deb"
# A foreign package is not installed here; its programs, as the package
# holds them (stripped), must still start under the build's emulator.
if [ ${#toolchain[@]} -gt 0 ]; then
  qemu=$(sed -n 's/^DEMOS_QEMU_AARCH64:FILEPATH=//p' "$work/build/CMakeCache.txt")
  dpkg-deb -x "$deb" "$work/unpacked"
  for program in ohmwave kinetrak; do
    "$qemu" -L / "$work/unpacked/usr/bin/$program" --version
  done
fi
