// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integer geometry of the core: a half-open rectangle with intersection,
// the one clamp into int, and the one MulDiv. Coordinates are 64-bit so that
// no int input, nor the sum of two, can overflow. Rect's operations are
// inline: the raster calls them for every primitive.
#include <algorithm>
#include <cstdint>

namespace common {

using i64 = std::int64_t;

// Columns left .. right - 1 and rows top .. bottom - 1. Empty when either
// span is empty; every empty rectangle is as good as any other.
struct Rect {
  i64 left = 0;
  i64 top = 0;
  i64 right = 0;
  i64 bottom = 0;

  // The box between two corners given in any order, the larger ones
  // excluded: FromCorners(5, 1, 2, 3) is columns 2 .. 4 of rows 1 .. 2.
  static Rect FromCorners(i64 x1, i64 y1, i64 x2, i64 y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }

  bool IsEmpty() const { return left >= right || top >= bottom; }
  i64 Width() const { return IsEmpty() ? 0 : right - left; }
  i64 Height() const { return IsEmpty() ? 0 : bottom - top; }
  bool Contains(i64 x, i64 y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect Offset(i64 dx, i64 dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // The pixels in both (empty when they do not meet).
  Rect Intersect(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // The smallest rectangle holding both; an empty side adds nothing.
  Rect Union(const Rect& other) const {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// v clamped into the range of int.
int ClampToInt(i64 v);

// number * numerator / denominator rounded to the nearest whole number, a
// half going away from zero, computed without overflow. Returns -1 when the
// denominator is 0 or the result does not fit an int (the Windows rule that
// font sizes follow), so no input is undefined.
int MulDiv(int number, int numerator, int denominator);

}  // namespace common
