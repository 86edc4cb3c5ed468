// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace common {
namespace {

// Runs a test body with a given decimal separator and restores the previous one.
class SeparatorTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator(saved_); }
  std::string saved_ = DecimalSeparator();
};

// Same text with every '.' replaced by ','.
std::string WithComma(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    Extended x;
    std::int64_t expected;
  };
  const Case cases[] = {
      {2.5L, 2},     {3.5L, 4},     {-2.5L, -2},   {-3.5L, -4},  {0.5L, 0},
      {1.5L, 2},     {-0.5L, 0},    {2.4999L, 2},  {2.5001L, 3}, {-2.6L, -3},
      {188.4L, 188}, {690.5L, 690}, {691.5L, 692}, {0.0L, 0},    {1e12L + 0.5L, 1000000000000LL},
  };
  for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(RoundTest, AngularFrequencyFromStoredFrequency) {
  // omega = Round(f * 2 * 3.1415) in extended precision from the stored double f.
  EXPECT_EQ(Round(static_cast<Extended>(30.0) * 2 * 3.1415L), 188);
  EXPECT_EQ(Round(static_cast<Extended>(110.0) * 2 * 3.1415L), 691);
  EXPECT_EQ(Round(static_cast<Extended>(50.3) * 2 * 3.1415L), 316);
}

struct FormatCase {
  Extended x;
  const char* point;  // expected text with '.' as the separator
};

class FloatToStrTest : public SeparatorTest {};

TEST_F(FloatToStrTest, GeneralFormatWithBothSeparators) {
  const FormatCase cases[] = {
      {30, "30"},
      {30.1L, "30.1"},
      {static_cast<double>(30.1), "30.1"},  // a stored double still shows 15 digits
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.000123L, "0.000123"},
      {0.0000123L, "1.23E-5"},
      {110, "110"},
      {0, "0"},
      {-0.0L, "0"},
      {-73.79L, "-73.79"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},  // a dropped 6.. rounds up
      {123456789012345.0L, "123456789012345"},
      {999999999999999.0L, "999999999999999"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {1e15L, "1E15"},
      {1e20L, "1E20"},
      {-1e20L, "-1E20"},
      {1.5e-7L, "1.5E-7"},
      {static_cast<Extended>(0.1) * 1000, "100"},
      {static_cast<Extended>(0.051) * 1000, "51"},
      {static_cast<Extended>(0.000051) * 1000000, "51"},
      {0.99999999999999995L, "1"},
      {-0.99999999999999995L, "-1"},
  };
  for (const FormatCase& c : cases) {
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStr(c.x), c.point) << static_cast<double>(c.x);
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStr(c.x), WithComma(c.point)) << static_cast<double>(c.x);
  }
}

TEST_F(FloatToStrTest, NonFiniteValues) {
  EXPECT_EQ(FloatToStr(std::numeric_limits<Extended>::infinity()), "INF");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<Extended>::infinity()), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<Extended>::quiet_NaN()), "NAN");
}

struct FixedCase {
  Extended x;
  int precision;
  int digits;
  const char* point;
};

class FloatToStrFTest : public SeparatorTest {};

TEST_F(FloatToStrFTest, FixedFormatWithBothSeparators) {
  const FixedCase cases[] = {
      {188, 3, 1, "188.0"},
      {12.5L, 3, 1, "12.5"},
      {0.96L, 3, 1, "1.0"},
      {-73.79L, 3, 1, "-73.8"},
      {17.17L, 4, 2, "17.17"},
      {19.48L, 4, 0, "19"},
      {1234.5L, 3, 1, "1.23E3"},
      {10, 3, 1, "10.0"},
      {10.5L, 3, 1, "10.5"},
      {20, 3, 1, "20.0"},
      {0.27921L, 3, 2, "0.28"},
      {2.345L, 3, 2, "2.35"},  // the first dropped digit 5 rounds the magnitude up
      {-2.345L, 3, 2, "-2.35"},
      {0.05L, 3, 1, "0.1"},
      {0.04L, 3, 1, "0.0"},
      {-0.04L, 3, 1, "0.0"},  // rounds to zero: no minus sign
      {-0.0L, 3, 1, "0.0"},
      {-0.4L, 4, 0, "0"},
      {0, 4, 2, "0.00"},
      {999.96L, 3, 1, "1E3"},  // rounding adds a digit beyond the precision
      {99.96L, 3, 1, "100.0"},
      {0.001234L, 4, 5, "0.00123"},
  };
  for (const FixedCase& c : cases) {
    SetDecimalSeparator(".");
    EXPECT_EQ(FloatToStrF(c.x, c.precision, c.digits), c.point)
        << static_cast<double>(c.x) << " P" << c.precision << " D" << c.digits;
    SetDecimalSeparator(",");
    EXPECT_EQ(FloatToStrF(c.x, c.precision, c.digits), WithComma(c.point))
        << static_cast<double>(c.x);
  }
}

// A separator of more than one byte (U+066B, the Arabic decimal separator)
// stands where the point stood, whole, in every format.
TEST_F(FloatToStrFTest, AMultiByteSeparatorIsWrittenWhole) {
  const std::string arabic = "\u066B";
  SetDecimalSeparator(arabic);
  EXPECT_EQ(FloatToStr(30.1L), "30" + arabic + "1");
  EXPECT_EQ(FloatToStr(0.0001L), "0" + arabic + "0001");
  EXPECT_EQ(FloatToStr(1.5e-7L), "1" + arabic + "5E-7");
  EXPECT_EQ(FloatToStrF(-73.79L, 3, 1), "-73" + arabic + "8");
  EXPECT_EQ(FloatToStrF(0.0L, 4, 2), "0" + arabic + "00");
  EXPECT_EQ(FloatToStrF(1234.5L, 3, 1), "1" + arabic + "23E3");
  EXPECT_EQ(FloatToStrF(19.48L, 4, 0), "19");
  // An empty separator would glue the digits together: the point stands in.
  SetDecimalSeparator("");
  EXPECT_EQ(FloatToStr(30.1L), "30.1");
}

TEST(IntToStrTest, DigitsAndSign) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(200), "200");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

}  // namespace
}  // namespace common
