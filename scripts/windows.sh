#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition: cross-builds both programs for 64-bit Windows with
# Debian's MinGW-w64 toolchain, runs the suites under wine, and writes the
# packages.
#
#   scripts/windows.sh           build build/windows (preset windows) and
#                                write the packages (below)
#   scripts/windows.sh --deps    only the libraries (build/win-deps)
#   scripts/windows.sh --test    build, run every suite under wine, and
#                                write the packages
#   scripts/windows.sh --ci      the same with warnings as errors (preset
#                                ci-windows, build/ci-windows)
#   scripts/windows.sh --package PRESET
#                                only the packages, of a preset built before
#                                (scripts/test.sh windows: ci-windows)
#
# The packages, in dist/:
#   physics-demos-<version>-win64.zip  portable: a folder with both programs,
#                                      the licence and a README; unzip, run
#   physics-demos-<version>-setup.exe  the installer (NSIS,
#                                      packaging/windows/installer.nsi): for
#                                      the user without administrator rights,
#                                      /ALLUSERS for every user, /S silent
# <version> is the project's (the top CMakeLists.txt).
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
package_only=0
preset=windows
usage() {
  echo "usage: scripts/windows.sh [--deps] [--test] [--ci] [--package PRESET]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --deps) deps_only=1 ;;
    --test) test=1 ;;
    --ci) test=1 preset=ci-windows ;;
    --package)
      [ $# -ge 2 ] || usage
      package_only=1 preset=$2
      shift
      ;;
    *) usage ;;
  esac
  shift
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

# The portable archive and the installer of the programs in build/PRESET.
write_packages() {
  local build=$root/build/$1 version stage_root stage name epoch
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  [ -n "$version" ] || { echo "windows.sh: $build is not configured" >&2; exit 1; }
  for program in ohmwave kinetrak; do
    [ -f "$build/win32/$program.exe" ] || { echo "windows.sh: $build/win32/$program.exe is not built" >&2; exit 1; }
  done
  name=physics-demos-$version
  stage_root=$build/package
  stage=$stage_root/$name
  rm -rf "$stage_root"
  mkdir -p "$stage" "$root/dist"
  cp "$build/win32/ohmwave.exe" "$build/win32/kinetrak.exe" "$stage/"
  # Without the symbols of the static libraries (a third of the size).
  x86_64-w64-mingw32-strip "$stage/ohmwave.exe" "$stage/kinetrak.exe"
  # Text files as Windows reads them: CR LF.
  sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
  # The same bytes from the same sources: the files' times are the last
  # commit's (or SOURCE_DATE_EPOCH's).
  epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
  touch -d "@$epoch" "$stage" "$stage"/*
  rm -f "$root/dist/$name-win64.zip" "$root/dist/$name-setup.exe"
  (cd "$stage_root" && TZ=UTC zip -X -q -r "$root/dist/$name-win64.zip" "$name")
  makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DSTAGE="$stage" \
    -DICON="$build/win32/icons/ohmwave.ico" -DOUTFILE="$root/dist/$name-setup.exe" \
    packaging/windows/installer.nsi
  echo "windows.sh: dist/$name-win64.zip and dist/$name-setup.exe"
}

if [ $package_only -eq 1 ]; then
  write_packages "$preset"
  exit 0
fi

build_deps
[ $deps_only -eq 0 ] || exit 0

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
if [ $test -eq 1 ]; then
  ctest --preset "$preset" -j "$jobs"
fi
write_packages "$preset"
