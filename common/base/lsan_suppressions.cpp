// SPDX-License-Identifier: GPL-3.0-or-later
// LeakSanitizer suppressions of every program and test that links the core
// (compiled into each executable, see CMakeLists.txt: in the static library
// nothing would call this function, so the linker would leave it out).
//
// fontconfig leaks a few hundred bytes once per process while it parses the
// system's XML configuration. That is not ours to fix, and with the default
// (fast) unwinding the report shows nothing but a fontconfig frame, so leaks
// of fontconfig's own allocations are suppressed. So are libdbus's: on
// Qt's X11 platform (the tests under a window manager) Qt's D-Bus thread
// leaves a connection's read buffer behind at exit.
//
// GCC says it builds with AddressSanitizer by __SANITIZE_ADDRESS__, clang by
// __has_feature(address_sanitizer).
#if defined(__SANITIZE_ADDRESS__)
#define DEMOS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEMOS_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(DEMOS_ADDRESS_SANITIZER)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
// A suppression that matched is not worth a table on stderr at exit: the
// programs' own error lines are what their tests read there.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
