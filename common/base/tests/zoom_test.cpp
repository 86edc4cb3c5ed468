// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/zoom.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// The factor a window or a window's content gets: the most that fits both
// ways, to a thousandth downward, between the bounds.
TEST(FittingFactorTest, LargestFactorThatFitsBothWays) {
  struct Case {
    const char* what;
    SizeF content, frame, area;
    double most, least, expected;
  };
  const Case cases[] = {
      // ohmwave's window (794 x 569 with its menu bar) and a frame of 16 x 40.
      {"2 asked, 1920x1080 limits by height", {794, 569}, {16, 40}, {1920, 1080}, 2, 1, 1.827},
      {"2 asked, 2560x1440 fits", {794, 569}, {16, 40}, {2560, 1440}, 2, 1, 2},
      {"1.5 asked, 1280x800 limits", {794, 569}, {16, 40}, {1280, 800}, 1.5, 1, 1.335},
      {"fit on 1366x768", {794, 569}, {16, 40}, {1366, 768}, 4, 1, 1.279},
      {"smaller screen keeps the least", {794, 569}, {16, 40}, {800, 600}, 4, 1, 1},
      {"the least may be below 1", {794, 569}, {16, 40}, {800, 600}, 4, 0.5, 0.984},
      {"width limits", {800, 100}, {0, 0}, {1000, 1000}, 4, 1, 1.25},
      {"exact fit is kept", {400, 300}, {0, 0}, {800, 600}, 4, 1, 2},
      {"full screen: kinetrak's client at 1920x1080",
       {796, 557},
       {0, 19},
       {1920, 1080},
       4,
       1,
       1.904},
      {"nothing to fit", {0, 0}, {0, 0}, {100, 100}, 3, 1, 3},
  };
  for (const Case& c : cases) {
    const double f = FittingFactor(c.content, c.frame, c.area, c.most, c.least);
    EXPECT_DOUBLE_EQ(f, c.expected) << c.what;
    if (f > c.least) {
      // Sizes rounded to whole pixels at that factor still fit.
      EXPECT_LE(static_cast<int>(c.content.width * f + 0.5) + c.frame.width, c.area.width)
          << c.what;
      EXPECT_LE(static_cast<int>(c.content.height * f + 0.5) + c.frame.height, c.area.height)
          << c.what;
    }
  }
}

TEST(ParseZoomTest, FactorsAndFit) {
  EXPECT_DOUBLE_EQ(ParseZoom("1")->factor, 1);
  EXPECT_DOUBLE_EQ(ParseZoom("3.75")->factor, 3.75);
  EXPECT_DOUBLE_EQ(ParseZoom("1,5")->factor, 1.5);
  EXPECT_TRUE(ParseZoom("fit")->fit);
  EXPECT_FALSE(ParseZoom("2")->fit);
  for (const char* bad :
       {"", "0.99", "4.01", "nan", "inf", "1e1", "+2", " 2", "2 ", "1,,5", "00000002.5"})
    EXPECT_FALSE(ParseZoom(bad)) << bad;
}

TEST(FactorTextTest, TwoDecimalsAtMostInTheSeparatorGiven) {
  EXPECT_EQ(FactorText(2, ","), "2");
  EXPECT_EQ(FactorText(1.5, ","), "1,5");
  EXPECT_EQ(FactorText(1.827, ","), "1,83");
  EXPECT_EQ(FactorText(1.999, "."), "2");
  EXPECT_EQ(FactorText(1.05, "."), "1.05");
}

}  // namespace
}  // namespace common
