# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux (Raspberry Pi 4 and 5 among others) with
# Debian's cross toolchain (g++-aarch64-linux-gnu) and the arm64 libraries of
# Debian's multiarch (qt6-base-dev:arm64, libfreetype-dev:arm64,
# libfontconfig-dev:arm64, libjpeg62-turbo-dev:arm64, zlib1g-dev:arm64,
# libgtest-dev:arm64, libgmock-dev:arm64, libbenchmark-dev:arm64). Qt's tools
# (moc, rcc, uic) are the build machine's own from qt6-base-dev-tools: the
# arm64 Qt packages name them at /usr/lib/qt6/libexec.
# `scripts/install-deps.sh cross` installs all of it. Programs built here run
# under qemu-user, so ctest works as on the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and CMake package files come from the multiarch folders
# (/usr/lib/aarch64-linux-gnu, /usr/include/aarch64-linux-gnu), which the
# cross compiler searches and CMake finds through the library architecture;
# the build machine's own folders are never searched for them.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
find_program(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config REQUIRED)

# qemu-aarch64 runs the programs: the tests, the tools the build runs, and
# the children the tests start. Their loader is the one multiarch installs
# (/lib/ld-linux-aarch64.so.1, from libc6:arm64), which finds every library,
# libc and libstdc++ included, in the multiarch folders, so qemu looks up
# paths in the build machine's own root ("-L /": nothing is moved). The cross
# toolchain's folder /usr/aarch64-linux-gnu must not be the root: its loader
# together with the multiarch libc hangs any program that starts a thread.
# There is no binfmt_misc handler to rely on (a container has none), so a
# program that starts another aarch64 program has to start it through this
# emulator too.
find_program(DEMOS_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${DEMOS_QEMU_AARCH64};-L;/")
