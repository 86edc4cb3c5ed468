# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64-posix). The posix thread model is the one with
# std::mutex and std::thread; everything is linked statically, so a program
# imports nothing but the system's own DLLs. FreeType, libjpeg and GoogleTest
# come from the prefix scripts/windows.sh builds (DEMOS_WIN_DEPS, default
# build/win-deps/prefix). Test programs run under wine (tools/wine-run.sh, a
# private prefix), so ctest works as on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

get_filename_component(demos_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT DEMOS_WIN_DEPS)
  set(DEMOS_WIN_DEPS "${demos_root}/build/win-deps/prefix")
endif()
set(DEMOS_WIN_DEPS "${DEMOS_WIN_DEPS}" CACHE PATH "FreeType, libjpeg and GoogleTest built for MinGW")

# Headers and libraries come from the MinGW sysroot and the prefix; programs
# (the build tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${DEMOS_WIN_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Only the static libraries: no DLL of ours travels with the programs.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# The C and C++ runtimes and winpthreads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR "${demos_root}/tools/wine-run.sh")

# FreeType's pkg-config file is the prefix's, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${DEMOS_WIN_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
