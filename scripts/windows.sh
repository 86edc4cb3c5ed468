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

# as_root and apt_get (which waits for the package manager's lock), and
# fetch_debian_sources.
# shellcheck source=scripts/lib/apt.sh
source scripts/lib/apt.sh
# shellcheck source=scripts/lib/debian_sources.sh
source scripts/lib/debian_sources.sh
bash scripts/install-deps.sh windows

deps=$root/build/win-deps
prefix=$deps/prefix
toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

# What the libraries are built for; a prefix built otherwise is built again.
deps_config="mingw-w64-posix-static:1 freetype:static-zlib"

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
  [ -f "$deps/src/.complete" ] || { rm -rf "$deps/src" && fetch_debian_sources "$deps/src" freetype:libfreetype6 libjpeg-turbo:libjpeg62-turbo \
    googletest:googletest && touch "$deps/src/.complete"; }
  local src
  src=$(find "$deps/src" -maxdepth 1 -type d -name 'freetype-*' | head -1)
  # FreeType inflates with MinGW's zlib (libz-mingw-w64-dev), which the
  # programs deflate their PNG files with: its own copy of zlib's inflate
  # would define some of zlib's symbols again. (Only gzip-compressed font
  # files go through it; the glyphs are the same.)
  configure_dep "$src" "$deps/freetype" \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_USE_STATIC_LIBS=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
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
