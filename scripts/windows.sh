#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition: cross-builds both programs for 64-bit Windows with
# Debian's MinGW-w64 toolchain and runs the suites under wine.
#
#   scripts/windows.sh           build build/windows (preset windows)
#   scripts/windows.sh --deps    only the libraries (build/win-deps)
#   scripts/windows.sh --test    build and run every suite under wine
#   scripts/windows.sh --ci      the same with warnings as errors (preset
#                                ci-windows, build/ci-windows), for
#                                scripts/test.sh windows
#
# It installs what it needs from Debian (the posix-thread MinGW compilers,
# wine64, gettext, fonttools, dpkg-dev), and builds FreeType, libjpeg-turbo
# and GoogleTest for MinGW from Debian's own source packages (apt-get source,
# through a deb-src entry it adds for the download and removes again), at
# the versions the native build links, so the glyphs come out the same. The
# libraries are static, in build/win-deps/prefix; a second run reuses them.
#
# The programs have no fontconfig: like the browser edition they carry the
# font files the drawings are written in, as the build machine's fontconfig
# finds them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

deps_only=0
test=0
preset=windows
for arg in "$@"; do
  case "$arg" in
    --deps) deps_only=1 ;;
    --test) test=1 ;;
    --ci) test=1 preset=ci-windows ;;
    *) echo "usage: scripts/windows.sh [--deps] [--test] [--ci]" >&2; exit 2 ;;
  esac
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# wine64 without its Recommends: no fonts-wine (the programs bring their own
# faces) and no 32-bit wine.
packages=(g++-mingw-w64-x86-64-posix wine64 dpkg-dev cmake ninja-build gettext
  python3-fonttools fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libjpeg62-turbo libfreetype6)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "windows.sh: installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

deps=$root/build/win-deps
prefix=$deps/prefix
toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

# The version of a source package the build machine has installed (through
# one of its binary packages), so that the Windows library is the same code.
installed_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

fetch_sources() {
  local list=/etc/apt/sources.list.d/demos-win-src.sources
  echo "windows.sh: fetching the sources of freetype, libjpeg-turbo and googletest"
  as_root tee "$list" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  local status=0
  {
    as_root apt-get update -qq &&
      mkdir -p "$deps/src" &&
      (cd "$deps/src" &&
        for pkg in freetype:libfreetype6 libjpeg-turbo:libjpeg62-turbo googletest:googletest; do
          name=${pkg%%:*}
          version=$(installed_version "${pkg#*:}")
          apt-get source -qq "$name${version:+=$version}" 2>/dev/null || apt-get source -qq "$name"
        done)
  } || status=$?
  as_root rm -f "$list"
  return $status
}

# What the libraries are built for; a prefix built otherwise is built again.
deps_config="mingw-w64-posix-static:1"

configure_dep() {
  local src=$1 build=$2
  shift 2
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DDEMOS_WIN_DEPS="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -Wno-dev "$@" >/dev/null
  cmake --build "$build" -j "$jobs" --target install >/dev/null
}

build_deps() {
  [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$deps_config" ] && return 0
  rm -rf "$prefix" "$deps/freetype" "$deps/libjpeg" "$deps/googletest"
  [ -f "$deps/src/.complete" ] || { rm -rf "$deps/src" && fetch_sources && touch "$deps/src/.complete"; }
  local src
  src=$(find "$deps/src" -maxdepth 1 -type d -name 'freetype-*' | head -1)
  configure_dep "$src" "$deps/freetype" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

  src=$(find "$deps/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
  configure_dep "$src" "$deps/libjpeg" \
    -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF

  src=$(find "$deps/src" -maxdepth 1 -type d -name 'googletest-*' | head -1)
  configure_dep "$src" "$deps/googletest" -Dgtest_force_shared_crt=OFF
  echo "$deps_config" >"$prefix/.complete"
  echo "windows.sh: FreeType, libjpeg and GoogleTest for MinGW are in $prefix"
}

build_deps
[ $deps_only -eq 0 ] || exit 0

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
if [ $test -eq 1 ]; then
  ctest --preset "$preset" -j "$jobs"
fi
