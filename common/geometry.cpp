/*
 * Does the integer arithmetic for rectangles and scaling: edges come from minima and maxima in 64
 * bits, and results that must fit an int are clamped or checked against its range.
 */
#include "common/geometry.h"

#include <algorithm>
#include <limits>

namespace common {

Rect Rect::FromCorners(i64 x1, i64 y1, i64 x2, i64 y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Rect Rect::Intersect(const Rect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Rect Rect::Union(const Rect& other) const {
  // An empty operand is left out, or its coordinates would stretch the union.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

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
  // Half the divisor is added to the magnitudes and the sign put back afterwards, so halves go
  // away from zero: -5 * 1 / 2 gives (5 + 1) / 2 = 3, then -3.
  const i64 q = (p + d / 2) / d;
  const i64 result = negative ? -q : q;
  if (result != ClampToInt(result)) return -1;
  return static_cast<int>(result);
}

}  // namespace common
