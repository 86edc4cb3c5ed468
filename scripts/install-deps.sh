#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that a step needs. Does nothing when
# everything is already present.
#
#   scripts/install-deps.sh [SET...]
#     build    (the default) the build, the tests (the packaging tests'
#              validators among them) and the snapshot tool
#     format   clang-format, for the format check of scripts/test.sh
#     fuzz     clang with its sanitizer and libFuzzer runtimes, and llvm for
#              llvm-symbolizer (readable reports), for the fuzz stage
#     tidy     clang-tidy, for scripts/tidy.sh
#     cross    the aarch64 cross toolchain, qemu-user and the arm64 libraries
#              the whole project links, Qt's among them (its tools moc, rcc
#              and uic stay the build machine's), for the aarch64 stage of
#              scripts/test.sh and scripts/package.sh --arch arm64; these come
#              from Debian's multiarch, so this adds the arm64 architecture,
#              and apt brings the build machine's copies of the same libraries
#              (libc6 among them) to the same version
#     package  git for a fresh clone and lintian, for scripts/package.sh
#     tools    an X server, xdotool, the X utilities and the AT-SPI bus with its
#              Python bindings, for tools/cpu-watch.sh and tools/a11y-tree.sh
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # The translation catalogs: gettext's xgettext, msgcmp and msgfmt check and
  # compile them at build time (msgfmt --xml translates the AppStream
  # metadata with the ITS rules appstream installs, below).
  gettext
  # The packaging tests: dpkg-dev (dpkg-shlibdeps computes the package's
  # dependencies, dpkg-deb reads it), file (CPack's Debian generator finds
  # the programs among the installed files with it), desktop-file-utils and
  # appstream (the validators of the desktop entries and metadata), man-db
  # (the manual pages' check).
  dpkg-dev file desktop-file-utils appstream man-db
)
format_packages=(clang-format)
fuzz_packages=(clang libclang-rt-14-dev llvm)
tidy_packages=(clang-tidy)
cross_packages=(
  # pkgconf:arm64 gives aarch64-linux-gnu-pkg-config, which the toolchain
  # file requires (libfontconfig-dev:arm64 depends on it today; named here
  # because the toolchain needs it itself).
  g++-aarch64-linux-gnu qemu-user pkgconf:arm64
  # qemu runs the programs with the loader and libraries of libc6:arm64 (the
  # toolchain file's "-L /"), not the cross toolchain's copies.
  libc6:arm64
  qt6-base-dev:arm64 qt6-base-dev-tools libgl-dev:arm64
  libfreetype-dev:arm64 libfontconfig-dev:arm64 libjpeg62-turbo-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
package_packages=(git lintian)
tools_packages=(
  xvfb xauth xdotool x11-utils
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
)

[ $# -gt 0 ] || set -- build
wanted=()
foreign_arch=
for set_name in "$@"; do
  case "$set_name" in
    build) wanted+=("${packages[@]}") ;;
    format) wanted+=("${format_packages[@]}") ;;
    fuzz) wanted+=("${fuzz_packages[@]}") ;;
    tidy) wanted+=("${tidy_packages[@]}") ;;
    cross) wanted+=("${cross_packages[@]}"); foreign_arch=arm64 ;;
    package) wanted+=("${package_packages[@]}") ;;
    tools) wanted+=("${tools_packages[@]}") ;;
    *) echo "usage: scripts/install-deps.sh [build|format|fuzz|tidy|cross|package|tools]..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
if [ -n "$foreign_arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
  "${sudo[@]}" dpkg --add-architecture "$foreign_arch"
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
