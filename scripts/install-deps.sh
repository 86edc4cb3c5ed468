#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that a step needs: the one place that
# installs packages, for every script. Does nothing when everything is
# already present; otherwise installs the missing ones as root (through sudo
# when not run as root), first waiting while another process holds the
# package manager's lock (scripts/lib/apt.sh: up to 600 s, or
# DEMOS_APT_LOCK_TIMEOUT).
#
#   scripts/install-deps.sh [SET...]
#     build      (the default) the build, the tests (the packaging tests'
#                validators among them) and the snapshot tool
#     format     clang-format, for the format check of scripts/test.sh
#     lint       shellcheck, node and pyflakes, for the lint stage of
#                scripts/test.sh
#     fuzz       clang with its sanitizer and libFuzzer runtimes, and llvm for
#                llvm-symbolizer (readable reports), for the fuzz stage
#     tidy       clang-tidy, for scripts/tidy.sh
#     cross      the aarch64 cross toolchain, qemu-user and the arm64 libraries
#                the whole project links, Qt's among them (its tools moc, rcc
#                and uic stay the build machine's), for the aarch64 stage of
#                scripts/test.sh and scripts/package.sh --arch arm64; these
#                come from Debian's multiarch, so this adds the arm64
#                architecture, and apt brings the build machine's copies of the
#                same libraries (libc6 among them) to the same version
#     package    git for a fresh clone and lintian, for scripts/package.sh
#     tools      an X server, xdotool, the X utilities and the AT-SPI bus with
#                its Python bindings, for tools/cpu-watch.sh and
#                tools/a11y-tree.sh; the window managers twm and xfwm4 (with
#                dbus-run-session for its settings) for the full-screen tests
#                on an X server (ctest label x11, scripts/test.sh release)
#     web        emscripten and what scripts/web.sh builds the pages with
#     web-tests  Chromium, Firefox ESR and npm, for the browser tests
#                (scripts/test.sh web)
#     windows    MinGW-w64 and wine64, for scripts/windows.sh
#     windows-tests  Xvfb, xdotool and ImageMagick, for scripts/test.sh windows
#     fresh-root debootstrap, for tools/fresh-root-test.sh
set -euo pipefail
# shellcheck source=scripts/lib/apt.sh
source "$(dirname "$0")/lib/apt.sh"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev zlib1g-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # libxcb: the Qt kit asks the X server whether the window manager makes
  # windows full screen.
  libxcb1-dev
  # Qt's own catalogs (the file dialog's texts in the programs' languages),
  # which the GUI tests read and the package depends on.
  qt6-translations-l10n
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
  # The SVG viewer test: librsvg's rsvg-convert shows the figures' SVG without
  # a single font (it pulls in no font package).
  librsvg2-bin
)
format_packages=(clang-format)
# nodejs for node --check; Debian's python3 (the one the build's scripts run
# under) with pyflakes.
lint_packages=(shellcheck nodejs python3 python3-pyflakes)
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
  qt6-base-dev:arm64 qt6-base-dev-tools libgl-dev:arm64 libxcb1-dev:arm64
  libfreetype-dev:arm64 libfontconfig-dev:arm64 libjpeg62-turbo-dev:arm64 zlib1g-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
package_packages=(git lintian)
tools_packages=(
  xvfb xauth xdotool x11-utils
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
  twm xfwm4 dbus-daemon
)
# node-acorn: Debian's emscripten runs its optimizer under node, which needs
# acorn; python3-fonttools cuts the fonts that fontconfig (fc-match) finds;
# dpkg-dev for apt-get source, which fetches the sources of FreeType and
# libjpeg at the versions of libfreetype6 and libjpeg62-turbo installed here;
# gettext compiles the catalogs.
web_packages=(emscripten node-acorn python3-fonttools dpkg-dev cmake ninja-build pkg-config gettext
  fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation libjpeg62-turbo libfreetype6 zlib1g)
# firefox-esr: the same pages in Firefox over WebDriver BiDi (it pulls no
# font package that chromium does not).
web_tests_packages=(chromium firefox-esr npm)
# The Windows edition: the posix-thread MinGW compilers and wine64 without
# its Recommends (no fonts-wine: the programs bring their own faces, and no
# 32-bit wine); the rest as for the browser's libraries; NSIS for the
# installer and zip for the portable archive.
windows_packages=(g++-mingw-w64-x86-64-posix wine64 libz-mingw-w64-dev python3-fonttools dpkg-dev
  cmake ninja-build gettext fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  libjpeg62-turbo libfreetype6 nsis zip)
# The Windows edition's checks: the windows under wine on an X server,
# driven by xdotool, read back with ImageMagick's import, the clipboard
# read with xclip.
windows_tests_packages=(xvfb xauth xdotool imagemagick xclip)
fresh_root_packages=(debootstrap)

[ $# -gt 0 ] || set -- build
wanted=()
foreign_arch=
for set_name in "$@"; do
  case "$set_name" in
    build) wanted+=("${packages[@]}") ;;
    format) wanted+=("${format_packages[@]}") ;;
    lint) wanted+=("${lint_packages[@]}") ;;
    fuzz) wanted+=("${fuzz_packages[@]}") ;;
    tidy) wanted+=("${tidy_packages[@]}") ;;
    cross) wanted+=("${cross_packages[@]}"); foreign_arch=arm64 ;;
    package) wanted+=("${package_packages[@]}") ;;
    tools) wanted+=("${tools_packages[@]}") ;;
    web) wanted+=("${web_packages[@]}") ;;
    web-tests) wanted+=("${web_tests_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
    windows-tests) wanted+=("${windows_tests_packages[@]}") ;;
    fresh-root) wanted+=("${fresh_root_packages[@]}") ;;
    *)
      echo "usage: scripts/install-deps.sh" \
        "[build|format|lint|fuzz|tidy|cross|package|tools|web|web-tests|windows|windows-tests|fresh-root]..." >&2
      exit 2
      ;;
  esac
done

# Whether package $1 is present. npm counts as present when an npm command
# is there: a Node.js installed from elsewhere brings its own, and Debian's
# npm package would conflict with it.
present() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" ||
    { [ "$1" = npm ] && command -v npm >/dev/null; }
}

missing=()
for p in "${wanted[@]}"; do
  present "$p" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ -n "$foreign_arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
  apt_wait_for_locks ""
  as_root dpkg --add-architecture "$foreign_arch"
fi
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
