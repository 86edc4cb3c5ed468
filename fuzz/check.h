// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FUZZ_CHECK(condition, what): a property a harness checks on every input.
// When it does not hold, the harness prints the condition and what it was
// about and aborts, which libFuzzer reports as a crash and saves the input.
// Unlike assert, it is never compiled out.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                          \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition, \
                   what);                                                                    \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)
