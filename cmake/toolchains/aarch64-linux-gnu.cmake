# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu) and the arm64 libraries of Debian's multiarch
# (libfreetype-dev:arm64, libfontconfig-dev:arm64, libjpeg62-turbo-dev:arm64,
# zlib1g-dev:arm64, libgtest-dev:arm64, libgmock-dev:arm64).
# `scripts/install-deps.sh cross` installs all of them. Test programs run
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

# qemu-aarch64 runs the test programs. The loader, libstdc++ and libgcc are
# taken from the cross toolchain's folder (the ones the programs were linked
# against), the other libraries from the multiarch folders.
find_program(DEMOS_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${DEMOS_QEMU_AARCH64};-L;/usr/aarch64-linux-gnu")
