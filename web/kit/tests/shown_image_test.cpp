// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/shown_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace web {
namespace {

using common::Rect;

// An odd width, so rows end in a single pixel after the pairs.
constexpr int kWidth = 21;
// Room for the ten changed rows of the band limit's case, six apart from 0 to 54.
constexpr int kHeight = 60;

// Fills a bitmap and sends it once, so each test starts with a copy equal to the bitmap and sees
// just the changes it makes itself.
class ShownImageTest : public ::testing::Test {
 protected:
  ShownImageTest() : bitmap_(kWidth, kHeight) {
    // Neighbours differ by 7 along a row and by 3 down a column, so a row read from the wrong
    // place would show. The largest sum, 20 * 7 + 59 * 3 = 317, stays clear of the alpha byte.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) bitmap_.SetPixel(x, y, 0xFF000000u | (x * 7 + y * 3));
    shown_.Update(bitmap_, bitmap_.Bounds());
  }

  // Inverting the colour bits changes a pixel whatever its colour was, and leaves its alpha alone.
  void Flip(int x, int y) { bitmap_.SetPixel(x, y, bitmap_.Pixel(x, y) ^ 0x00FFFFFFu); }

  common::Bitmap bitmap_;
  ShownImage shown_;
};

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ShownImage, FirstUpdateSendsTheWholeBitmapInTheCanvasByteOrder) {
  common::Bitmap bitmap(3, 2);
  std::uint32_t colours[] = {0xFF123456u, 0xFFFF0000u, 0xFF00FF00u,
                             0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u};
  // Walks the rows in the order of the copy: i = 4 is x 1, y 1, and its bytes start at 16.
  for (int i = 0; i < 6; ++i) bitmap.SetPixel(i % 3, i / 3, colours[i]);
  ShownImage shown;
  // A blank canvas gets all of it, even when only a part was repainted;
  // pixels of any value count, transparent black too.
  bitmap.SetPixel(2, 1, 0u);
  colours[5] = 0u;
  const auto& bands = shown.Update(bitmap, {1, 1, 2, 2});
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(SameRect(bands[0], Rect{0, 0, 3, 2}));
  ASSERT_EQ(shown.Width(), 3);
  ASSERT_EQ(shown.Height(), 2);
  for (int i = 0; i < 6; ++i) {
    const std::uint8_t* p = shown.Rgba() + i * 4;
    EXPECT_EQ(p[0], (colours[i] >> 16) & 0xFF) << i;
    EXPECT_EQ(p[1], (colours[i] >> 8) & 0xFF) << i;
    EXPECT_EQ(p[2], colours[i] & 0xFF) << i;
    // RgbaWord sets this byte whatever the pixel's alpha, so the last pixel, 0 in the bitmap, is
    // expected as 0, 0, 0, 255.
    EXPECT_EQ(p[3], 255) << i;
  }
}

TEST_F(ShownImageTest, NothingChangedGivesNoBand) {
  EXPECT_TRUE(shown_.Update(bitmap_, bitmap_.Bounds()).empty());
}

// One set of changes and the bands expected for it, top to bottom. Right and bottom are exclusive:
// the single pixel (4, 7) gives {4, 7, 5, 8}.
struct BandCase {
  const char* name;
  std::vector<std::pair<int, int>> flipped;  // pixels changed (x, y)
  Rect repainted;
  std::vector<Rect> bands;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in ::testing::Test a
// second time beside the fixture's.
class ShownImageBands : public ShownImageTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ShownImageBands, GivesTheChangedRowsAndColumns) {
  for (auto [x, y] : GetParam().flipped) Flip(x, y);
  // This refers to the vector inside `shown_`, which the repeated update below clears, so the
  // bands are checked before it.
  const auto& bands = shown_.Update(bitmap_, GetParam().repainted);
  ASSERT_EQ(bands.size(), GetParam().bands.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const Rect& want = GetParam().bands[i];
    EXPECT_TRUE(SameRect(bands[i], want))
        << i << ": " << bands[i].left << "," << bands[i].top << "," << bands[i].right << ","
        << bands[i].bottom << " instead of " << want.left << "," << want.top << "," << want.right
        << "," << want.bottom;
  }
  // What changed is in the copy now: the same update again finds nothing.
  EXPECT_TRUE(shown_.Update(bitmap_, GetParam().repainted).empty());
  // Clipped as Update clips it. Pixels outside are not compared, because a change there is not in
  // the copy: (1, 1) stays unsent when {5, 5, 15, 15} is repainted.
  const Rect r = GetParam().repainted;
  for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, kHeight); ++y)
    for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, kWidth); ++x) {
      // Four bytes a pixel and kWidth pixels a row: (20, 59) starts at (59 * 21 + 20) * 4 = 5036.
      const std::uint8_t* p = shown_.Rgba() + (y * kWidth + x) * 4;
      ASSERT_EQ(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]),
                bitmap_.Pixel(x, y) & 0xFFFFFFu)
          << x << "," << y;
    }
}

constexpr Rect kAll{0, 0, kWidth, kHeight};

// Rows 2 and 7 have four unchanged rows between them and join, over the columns of both; rows 2
// and 8 have five and split. In the last case the ten rows are far enough apart to split, but the
// eighth band, begun at row 42, also takes rows 48 and 54 and so ends as {7, 42, 10, 55}.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownImageBands,
    ::testing::Values(
        BandCase{"EvenColumn", {{4, 7}}, kAll, {{4, 7, 5, 8}}},
        BandCase{"OddColumn", {{5, 7}}, kAll, {{5, 7, 6, 8}}},
        BandCase{"LastColumnAfterThePairs", {{20, 59}}, kAll, {{20, 59, 21, 60}}},
        BandCase{"BothHalvesOfAPair", {{4, 1}, {5, 1}}, kAll, {{4, 1, 6, 2}}},
        BandCase{"RowsWithinTheGapJoin", {{3, 2}, {9, 7}}, kAll, {{3, 2, 10, 8}}},
        BandCase{"RowsFartherApartSplit", {{3, 2}, {9, 8}}, kAll, {{3, 2, 4, 3}, {9, 8, 10, 9}}},
        BandCase{"OnlyInsideTheRepaintedRectangle",
                 {{1, 1}, {10, 10}},
                 {5, 5, 15, 15},
                 {{10, 10, 11, 11}}},
        BandCase{"RectangleClippedToTheBitmap",
                 {{0, 0}, {20, 59}},
                 {-50, -50, 99, 99},
                 {{0, 0, 1, 1}, {20, 59, 21, 60}}},
        BandCase{"AtMostEightBands",
                 {{0, 0},
                  {1, 6},
                  {2, 12},
                  {3, 18},
                  {4, 24},
                  {5, 30},
                  {6, 36},
                  {7, 42},
                  {8, 48},
                  {9, 54}},
                 kAll,
                 {{0, 0, 1, 1},
                  {1, 6, 2, 7},
                  {2, 12, 3, 13},
                  {3, 18, 4, 19},
                  {4, 24, 5, 25},
                  {5, 30, 6, 31},
                  {6, 36, 7, 37},
                  {7, 42, 10, 55}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShownImageTest, AForgottenOrResizedCopyIsSentWhole) {
  shown_.Forget();
  // `auto` without a reference copies the bands, so the variable can be assigned again from the
  // later update.
  auto bands = shown_.Update(bitmap_, bitmap_.Bounds());
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(SameRect(bands[0], kAll));

  bitmap_.SetSize(kWidth + 1, kHeight);  // white all over
  // The small rectangle does not limit what is sent, since the width no longer matches the copy's.
  bands = shown_.Update(bitmap_, {0, 0, 5, 5});
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_TRUE(SameRect(bands[0], Rect{0, 0, kWidth + 1, kHeight}));
  EXPECT_EQ(shown_.Width(), kWidth + 1);
  // The red byte of the last pixel, at (60 * 22 - 1) * 4 = 5276, shows that the copy has grown to
  // the new size and was filled to its end.
  EXPECT_EQ(shown_.Rgba()[(kHeight * (kWidth + 1) - 1) * 4], 255);
}

}  // namespace
}  // namespace web
