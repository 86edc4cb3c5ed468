// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/geometry.h"

#include <algorithm>
#include <limits>

namespace common {

// Brings 64-bit results back to int: ClampToInt saturates, and MulDiv compares against it to
// detect a result that does not fit.
int ClampToInt(i64 v) {
  return static_cast<int>(
      std::clamp<i64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // |number * numerator| < 2^62 and |denominator| <= 2^31: nothing overflows.
  const i64 product = i64{number} * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const i64 p = product < 0 ? -product : product;
  const i64 d = denominator < 0 ? -i64{denominator} : i64{denominator};
  // Halves round away from zero because magnitudes are divided: -7 * 1 / 2 gives (7 + 1) / 2 = 4,
  // then -4.
  const i64 q = (p + d / 2) / d;
  const i64 result = negative ? -q : q;
  if (result != ClampToInt(result)) return -1;
  return static_cast<int>(result);
}

}  // namespace common
