// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one real type for formulas: 80-bit extended precision (64-bit significand,
// round to nearest, ties to even). Values are rounded to double only where a
// program stores them.
#include <limits>

namespace common {

using Extended = long double;

#if defined(__x86_64__) || defined(__i386__)
#if !defined(_MSC_VER)
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand");
#endif
#endif

}  // namespace common
