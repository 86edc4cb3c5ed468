#include "common/font.h"

#include <cstdint>
#include <limits>

namespace common {

namespace {

// number * numerator / denominator rounded to the nearest integer, a half
// going away from zero, computed without intermediate overflow; -1 when the
// denominator is 0 or the result does not fit an int (the Windows rules).
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t p = product < 0 ? -product : product;
  const std::int64_t d = denominator < 0 ? -std::int64_t{denominator} : denominator;
  std::int64_t q = (p + d / 2) / d;
  if (negative) q = -q;
  if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(q);
}

int Negate(int v) {
  return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v;
}

}  // namespace

int TFont::Size() const { return Negate(MulDiv(Height, 72, 96)); }

void TFont::SetSize(int points) { Height = Negate(MulDiv(points, 96, 72)); }

}  // namespace common
