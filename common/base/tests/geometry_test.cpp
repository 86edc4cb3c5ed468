// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace common {
namespace {

// Checks rectangle intersection, union, corner ordering, offset and width, then narrowing to int
// and a rounded multiply-and-divide. The larger groups are tables of cases walked by a loop that
// prints the failing case's name or inputs. The two 64-bit limits below feed the extreme rows,
// where careless arithmetic would overflow. The tests share no changing state, so they can run in
// any order.
constexpr i64 kI64Max = std::numeric_limits<i64>::max();
constexpr i64 kI64Min = std::numeric_limits<i64>::min();

// Every empty rectangle is as good as any other.
bool SameBox(const Rect& a, const Rect& b) { return (a.IsEmpty() && b.IsEmpty()) || a == b; }

TEST(GeometryTest, IntersectAndUnion) {
  struct Case {
    const char* name;
    Rect a, b;
    Rect both;    // a.Intersect(b), or empty
    Rect either;  // a.Union(b)
  };
  // Right and bottom edges are exclusive: boxes that meet at x = 4 have an empty intersection, yet
  // their union runs from 0 to 8. An inverted box such as {1, 8, 0, 9} counts as empty, just like
  // one of zero width.
  const Case cases[] = {
      {"overlapping", {0, 0, 10, 5}, {4, 2, 12, 9}, {4, 2, 10, 5}, {0, 0, 12, 9}},
      {"nested", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}},
      {"touching edges share no pixel", {0, 0, 4, 4}, {4, 0, 8, 4}, {}, {0, 0, 8, 4}},
      {"apart", {0, 0, 2, 2}, {5, 5, 6, 6}, {}, {0, 0, 6, 6}},
      {"empty side adds nothing", {-3, -3, -1, -1}, {7, 7, 7, 20}, {}, {-3, -3, -1, -1}},
      {"both empty", {5, 5, 5, 9}, {1, 8, 0, 9}, {}, {}},
      {"whole 64-bit range",
       {kI64Min, kI64Min, kI64Max, kI64Max},
       {-1, 2, 3, 4},
       {-1, 2, 3, 4},
       {kI64Min, kI64Min, kI64Max, kI64Max}},
  };
  for (const Case& c : cases) {
    // Each pair runs in both orders, so a result that depends on which operand is the empty or the
    // outer one fails here.
    for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      EXPECT_TRUE(SameBox(a.Intersect(b), c.both)) << c.name;
      EXPECT_TRUE(SameBox(a.Union(b), c.either)) << c.name;
    }
  }
  EXPECT_EQ(Rect::FromCorners(5, 1, 2, 3), (Rect{2, 1, 5, 3}));
  EXPECT_TRUE(Rect::FromCorners(4, 1, 4, 9).IsEmpty());
  EXPECT_EQ((Rect{1, 2, 3, 4}).Offset(-1, 10), (Rect{0, 12, 2, 14}));
  EXPECT_EQ((Rect{2, 1, 5, 3}).Width(), 3);
  // Inverted edges give width 0, not 2 - 5 = -3.
  EXPECT_EQ((Rect{5, 1, 2, 3}).Width(), 0);
}

TEST(GeometryTest, ClampToIntSaturates) {
  struct Case {
    i64 in;
    int out;
  };
  // The values just outside int are widened to i64 before the step of one, since INT_MAX + 1 in
  // int would itself overflow.
  const Case cases[] = {{0, 0},
                        {-7, -7},
                        {INT_MAX, INT_MAX},
                        {i64{INT_MAX} + 1, INT_MAX},
                        {kI64Max, INT_MAX},
                        {INT_MIN, INT_MIN},
                        {i64{INT_MIN} - 1, INT_MIN},
                        {kI64Min, INT_MIN}};
  for (const Case& c : cases) EXPECT_EQ(ClampToInt(c.in), c.out) << c.in;
}

// Rounded to nearest, halves away from zero; -1 when the denominator is 0 or
// the result does not fit an int. No input may overflow on the way.
TEST(GeometryTest, MulDivRoundsAndReportsOverflowAsMinusOne) {
  struct Case {
    int number, numerator, denominator, result;
  };
  // A result of -1 is ambiguous: -1 * 1 / 2 = -0.5 rounds to it legitimately, while a zero
  // denominator returns it as the failure value. For plain rounding, 11 * 96 / 72 = 14.67 gives 15
  // and -11 * 72 / 96 = -8.25 gives -8.
  const Case cases[] = {
      {1, 1, 2, 1},
      {-1, 1, 2, -1},
      {1, -1, 2, -1},
      {3, 1, -2, -2},
      {-3, -1, 2, 2},
      {5, 1, 3, 2},
      {-5, 1, 3, -2},
      {7, 0, 5, 0},
      {11, 96, 72, 15},
      {-11, 72, 96, -8},
      {5, 1, 0, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX},
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MAX, 2, 2, INT_MAX},
      {INT_MIN, -1, 1, -1},  // 2^31 does not fit
      {INT_MIN, 1, -1, -1},
      {INT_MAX, 2, 1, -1},
      {INT_MIN, INT_MIN, 1, -1},
      {INT_MIN, INT_MIN, INT_MAX, -1},
      {INT_MAX, 96, 72, -1},
      {INT_MIN, 96, 72, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
        << c.number << " * " << c.numerator << " / " << c.denominator;
  }
}

}  // namespace
}  // namespace common
