// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/bitmap.h"

#include <gtest/gtest.h>

#include "common/raster/colors.h"

namespace common {
namespace {

// ---------------------------------------------------------------- Bitmap

TEST(BitmapTest, FreshAndResizedBitmapsAreWhite) {
  struct Case {
    int width, height, expect_w, expect_h;
  };
  // A negative size counts as 0 without touching the other dimension: (-4, 3) gives 0 x 3, and the
  // pixel loops then run zero times.
  const Case cases[] = {{3, 2, 3, 2}, {1, 1, 1, 1}, {0, 5, 0, 5}, {-4, 3, 0, 3}, {7, -1, 7, 0}};
  for (const Case& c : cases) {
    Bitmap b(c.width, c.height);
    EXPECT_EQ(b.Width(), c.expect_w);
    EXPECT_EQ(b.Height(), c.expect_h);
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) EXPECT_EQ(b.Pixel(x, y), clWhite);
  }
  // The panel idiom: height first, then width; drawing, then a new size.
  Bitmap b;
  // The height must survive while the width is still 0, or the later SetWidth(5) would leave no
  // rows.
  b.SetHeight(4);
  EXPECT_EQ(b.Width(), 0);
  b.SetWidth(5);
  // Blue makes any pixel carried over by the resize visible against the expected white.
  b.Fill(clBlue);
  b.SetWidth(6);
  ASSERT_EQ(b.Width(), 6);
  ASSERT_EQ(b.Height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(b.Pixel(x, y), clWhite) << x << "," << y;
  // Smaller, then as large again: the pixels it held are not shown again.
  b.Fill(clBlue);
  b.SetWidth(1);
  b.SetWidth(6);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(b.Pixel(x, y), clWhite) << x << "," << y << " regrown";
}

TEST(BitmapTest, OutOfRangeAccessIsHarmless) {
  Bitmap b(3, 2);
  const int xs[] = {-1, 3, INT_MIN, INT_MAX};
  for (int x : xs) {
    // The other coordinate stays valid, so each axis's bounds check is tested alone.
    b.SetPixel(x, 0, clBlack);
    b.SetPixel(0, x, clBlack);
    EXPECT_EQ(b.Pixel(x, 1), clWhite);
    EXPECT_EQ(b.Pixel(1, x), clWhite);
  }
  // A write at (3, 0) that spilled into the next row would show here as black at (0, 1).
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, y), clWhite);
  // The last valid pixel still takes a write, so the white results above don't come from a
  // SetPixel that ignores everything.
  b.SetPixel(2, 1, clBlack);
  EXPECT_EQ(b.Pixel(2, 1), clBlack);
}

}  // namespace
}  // namespace common
