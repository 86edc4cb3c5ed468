#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: builds both programs for WebAssembly and writes one
# self-contained page per program into build/web/.
#
#   scripts/web.sh            build build/web/{index,ohmwave,kinetrak}.html
#   scripts/web.sh --serve    build, then serve build/web on 127.0.0.1 and
#                             print the address (Ctrl+C ends it)
#   scripts/web.sh --deps     only the libraries (build/web-deps)
#   scripts/web.sh --tests    also build the core and app-layer suites for
#                             node (build/web-build), for scripts/test.sh web
#
# It installs what it needs from Debian (scripts/install-deps.sh web:
# emscripten, fonttools, dpkg-dev, gettext), and builds FreeType, libjpeg,
# zlib and GoogleTest for WebAssembly from Debian's own source packages
# (apt-get source, through a deb-src entry it adds for the
# download and removes again), at the versions the native build links, so the
# glyphs come out the same and the PNG files are deflated alike. The libraries
# are kept in build/web-deps/prefix; a second run reuses them.
#
# The pages embed the WebAssembly, the script, the banner and the font files
# the drawings are written in, each cut down to the characters the programs'
# texts use (common/text/fonts.py), so a page opens from disk (file://) without a
# server and without the network.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

serve=0
deps_only=0
tests=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    --deps) deps_only=1 ;;
    --tests) tests=1 ;;
    *) echo "usage: scripts/web.sh [--serve] [--deps] [--tests]" >&2; exit 2 ;;
  esac
done

# as_root and apt_get, which waits for the package manager's lock.
# shellcheck source=scripts/lib/apt.sh
source scripts/lib/apt.sh
# shellcheck source=scripts/lib/debian_sources.sh
source scripts/lib/debian_sources.sh
bash scripts/install-deps.sh web

# Debian's emscripten runs its optimizer under the system's node, which finds
# acorn among Debian's shared node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

deps=$root/build/web-deps
prefix=$deps/prefix
jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2

# The source packages, each with the binary package whose version it takes.
sources=(freetype:libfreetype6 libjpeg-turbo:libjpeg62-turbo googletest:googletest zlib:zlib1g)

# What the libraries are built for; a prefix built otherwise is built again.
# GoogleTest catches exceptions as the suites do, with WebAssembly's own
# exception handling (CMakeLists.txt); FreeType inflates with the zlib
# built here.
deps_config="googletest:-fwasm-exceptions freetype:zlib"

build_deps() {
  [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$deps_config" ] && return 0
  rm -rf "$prefix" "$deps/freetype" "$deps/libjpeg" "$deps/googletest" "$deps/zlib"
  # The sources fetched by an earlier run, when they are all there.
  [ "$(cat "$deps/src/.complete" 2>/dev/null)" = "${sources[*]}" ] ||
    { rm -rf "$deps/src" && fetch_debian_sources "$deps/src" "${sources[@]}" &&
      echo "${sources[*]}" >"$deps/src/.complete"; }
  local src
  # zlib first, with its own configure script and Makefile (its CMake files
  # would build a shared and a static library of the same name), in a copy
  # of the sources.
  src=$(find "$deps/src" -maxdepth 1 -type d -name 'zlib-*' | head -1)
  cp -a "$src" "$deps/zlib"
  (cd "$deps/zlib" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)

  # FreeType inflates with that zlib, as Debian's does with the system's: its
  # own copy of zlib's inflate defines some of zlib's symbols again, which a
  # program linking both could not hold. (Only gzip-compressed font files go
  # through it; the glyphs are the same.)
  src=$(find "$deps/src" -maxdepth 1 -type d -name 'freetype-*' | head -1)
  emcmake cmake -S "$src" -B "$deps/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
  cmake --build "$deps/freetype" -j "$jobs" --target install >/dev/null

  src=$(find "$deps/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
  emcmake cmake -S "$src" -B "$deps/libjpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >/dev/null
  cmake --build "$deps/libjpeg" -j "$jobs" --target install >/dev/null

  src=$(find "$deps/src" -maxdepth 1 -type d -name 'googletest-*' | head -1)
  emcmake cmake -S "$src" -B "$deps/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR=node \
    -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions >/dev/null
  cmake --build "$deps/googletest" -j "$jobs" --target install >/dev/null
  echo "$deps_config" >"$prefix/.complete"
  echo "web.sh: FreeType, libjpeg, zlib and GoogleTest for WebAssembly are in $prefix"
}

build_deps
[ $deps_only -eq 0 ] || exit 0

# The core, the app layers and the pages (and with --tests the suites).
# DEMOS_WEB_CMAKE_ARGS adds configure options, separated by spaces.
build=$root/build/web-build
read -r -a extra_args <<<"${DEMOS_WEB_CMAKE_ARGS:-}"
build_tests=OFF
[ $tests -eq 0 ] || build_tests=ON
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CROSSCOMPILING_EMULATOR=node -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DPython3_EXECUTABLE=/usr/bin/python3 -DDEMOS_BUILD_TESTS=$build_tests \
  -DDEMOS_WITH_QT=OFF -DDEMOS_BUILD_BENCH=OFF "${extra_args[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
mkdir -p "$root/build/web"
cp "$build"/pages/index.html "$build"/pages/ohmwave.html "$build"/pages/kinetrak.html "$root/build/web/"
for page in index ohmwave kinetrak; do
  echo "web.sh: wrote build/web/$page.html ($(($(stat -c %s "$root/build/web/$page.html") / 1024)) KiB)"
done

if [ $serve -eq 1 ]; then
  port=${DEMOS_WEB_PORT:-8017}
  echo "web.sh: serving build/web at http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web"
fi
