#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the committed HEAD: clones it afresh (so
# neither uncommitted changes nor an old build folder can slip in), builds it
# with Debian's hardening flags, packs it with CPack, writes the one .deb into
# DIR (dist/ by default) and checks it with lintian.
#
#   scripts/package.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-dist}")
bash scripts/install-deps.sh build package

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-hardlinks "$root" "$work/src"
echo "Packaging commit $(git -C "$work/src" log -1 --format='%h %s')"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes in $root are not in the package."
fi

# Debian's hardening flags; the optimisation stays the project's Release one.
cd "$work/src"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
cmake -S . -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDEMOS_BUILD_TESTS=OFF -DDEMOS_BUILD_BENCH=OFF >/dev/null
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
dpkg-deb --field "$deb" Package Version Depends
echo "lintian:"
lintian --fail-on error "$deb"
