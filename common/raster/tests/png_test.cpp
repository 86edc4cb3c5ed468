// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/testing/png_reader.h"

namespace common {
namespace {

using testing::PngHeader;
using testing::ReadPng;

// A picture of `colours` colours (at least 1), each pixel's colour from a
// seeded generator, in runs as drawings have them; colour 0 is white.
Bitmap Picture(int width, int height, int colours, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<TColor> palette{clWhite};
  while (static_cast<int>(palette.size()) < colours)
    palette.push_back(RGB(gen() & 0xFF, gen() & 0xFF, static_cast<std::uint8_t>(palette.size())));
  Bitmap b(width, height);
  int at = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (gen() % 4 == 0) at = static_cast<int>(gen() % palette.size());
      b.SetPixel(x, y, palette[at]);
    }
  }
  // Every colour at least once.
  for (int i = 0; i < colours && i < width * height; ++i)
    b.SetPixel(i % width, i / width, palette[i]);
  return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if ((a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

struct PictureCase {
  const char* name;
  int width;
  int height;
  int colours;
  int bit_depth;  // of the indexed file
};

// Widths that leave part of the last byte of a row unused, and the colour
// counts at each depth's edge; 257 colours cannot be indexed.
const PictureCase kPictures[] = {
    {"one pixel", 1, 1, 1, 1},         {"two colours", 13, 7, 2, 1},
    {"three colours", 9, 5, 3, 2},     {"four colours", 31, 4, 4, 2},
    {"sixteen colours", 17, 9, 16, 4}, {"seventeen colours", 40, 11, 17, 8},
    {"256 colours", 100, 30, 256, 8},  {"257 colours", 100, 30, 257, 8},
    {"one column", 1, 300, 5, 4},      {"one row", 300, 1, 5, 4},
};

const PngFilter kFilters[] = {PngFilter::kNone,    PngFilter::kSub,   PngFilter::kUp,
                              PngFilter::kAverage, PngFilter::kPaeth, PngFilter::kAdaptive};

// Every picture with every filter, level and colour type reads back as the
// same pixels, in the fewest bits its colours need.
TEST(PngTest, EveryOptionReadsBackAsTheSamePixels) {
  for (const PictureCase& c : kPictures) {
    const Bitmap b = Picture(c.width, c.height, c.colours, 7);
    for (const PngFilter filter : kFilters) {
      for (const int level : {0, 1, 9}) {
        for (const bool palette : {true, false}) {
          const std::string what = std::string(c.name) + ", filter " +
                                   std::to_string(static_cast<int>(filter)) + ", level " +
                                   std::to_string(level) + (palette ? ", palette" : ", RGB");
          const std::vector<std::uint8_t> png = EncodePng(b, {level, filter, palette});
          Bitmap back;
          std::string error;
          PngHeader header;
          ASSERT_TRUE(ReadPng(png, back, error, &header)) << what << ": " << error;
          EXPECT_TRUE(SamePixels(back, b)) << what;
          const bool indexed = palette && c.colours <= 256;
          EXPECT_EQ(header.colour_type, indexed ? 3 : 2) << what;
          EXPECT_EQ(header.bit_depth, indexed ? c.bit_depth : 8) << what;
          if (indexed) {
            EXPECT_EQ(header.palette_size, static_cast<std::size_t>(c.colours)) << what;
          }
        }
      }
    }
  }
}

// A picture with transparency (an icon's) reads back with every pixel's
// colour and opacity, whatever the filter; it is never indexed.
TEST(PngTest, AlphaReadsBackAsTheSamePixelsAndOpacities) {
  Bitmap b(23, 9);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y,
                 (RGB(x * 11, y * 27, 200) & 0xFFFFFFu) | static_cast<TColor>((x * 37 + y) % 256)
                                                              << 24);
  b.SetPixel(0, 0, 0x00000000u);  // fully transparent
  b.SetPixel(1, 0, 0xFF123456u);  // fully opaque
  for (const PngFilter filter : kFilters) {
    const std::string what = "filter " + std::to_string(static_cast<int>(filter));
    PngOptions options;
    options.filter = filter;
    options.alpha = true;
    Bitmap back;
    std::string error;
    PngHeader header;
    ASSERT_TRUE(ReadPng(EncodePng(b, options), back, error, &header)) << what << ": " << error;
    EXPECT_EQ(header.colour_type, 6) << what;
    EXPECT_EQ(header.palette_size, 0u) << what;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        ASSERT_EQ(back.Pixel(x, y), b.Pixel(x, y)) << what << " at " << x << ", " << y;
  }
}

// A picture that does not compress (every pixel its own colour) fills more
// than one IDAT chunk; the default options compress a drawing well below its
// pixels' size.
TEST(PngTest, LargePicturesSpanChunksAndDrawingsShrink) {
  Bitmap noise(700, 600);
  std::mt19937 gen(3);
  for (int y = 0; y < noise.Height(); ++y)
    for (int x = 0; x < noise.Width(); ++x) noise.SetPixel(x, y, gen() & 0xFFFFFF);
  Bitmap back;
  std::string error;
  PngHeader header;
  ASSERT_TRUE(ReadPng(EncodePng(noise), back, error, &header)) << error;
  EXPECT_GT(header.idat_chunks, 1);
  EXPECT_TRUE(SamePixels(back, noise));

  Bitmap drawing(600, 520);
  for (int x = 0; x < 600; ++x) drawing.SetPixel(x, 260 + (x % 50) - 25, clRed);
  for (int y = 0; y < 520; ++y) drawing.SetPixel(300, y, clGray);
  const std::vector<std::uint8_t> png = EncodePng(drawing);
  ASSERT_TRUE(ReadPng(png, back, error, &header)) << error;
  EXPECT_TRUE(SamePixels(back, drawing));
  EXPECT_LT(png.size(), 600u * 520u / 20u);
}

TEST(PngTest, RefusesEmptyPicturesAndUnknownLevels) {
  EXPECT_THROW(EncodePng(Bitmap(0, 3)), std::invalid_argument);
  EXPECT_THROW(EncodePng(Bitmap(3, 0)), std::invalid_argument);
  EXPECT_THROW(EncodePng(Bitmap(1, 1), {10, PngFilter::kNone, true}), std::invalid_argument);
  EXPECT_THROW(EncodePng(Bitmap(1, 1), {-1, PngFilter::kNone, true}), std::invalid_argument);
}

// The reader itself refuses a damaged file, so the round trips above
// cannot pass by reading nothing.
TEST(PngReaderTest, RefusesDamagedFiles) {
  const std::vector<std::uint8_t> good = EncodePng(Picture(20, 10, 5, 1));
  Bitmap back;
  std::string error;
  ASSERT_TRUE(ReadPng(good, back, error)) << error;
  std::vector<std::uint8_t> bad = good;
  bad[bad.size() / 2] ^= 0x10;  // in the IDAT data: its CRC no longer matches
  EXPECT_FALSE(ReadPng(bad, back, error));
  bad.assign(good.begin(), good.end() - 12);  // no IEND
  EXPECT_FALSE(ReadPng(bad, back, error));
  bad.assign(good.begin(), good.begin() + 7);
  EXPECT_FALSE(ReadPng(bad, back, error));
}

}  // namespace
}  // namespace common
