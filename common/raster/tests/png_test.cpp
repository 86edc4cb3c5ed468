// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace common {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// ---------------------------------------------------------------- PNG

TEST(PngTest, ChecksumsOfKnownInputs) {
  EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(Bytes("IEND")), 0xAE426082u);  // every PNG's last four bytes
  EXPECT_EQ(Crc32({}), 0u);
  EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
  // Past the 5552 bytes that are summed before a reduction.
  EXPECT_EQ(Adler32(std::vector<std::uint8_t>(100000, 0xFF)), 0x149A302Cu);
}

// The file read back: chunks with their checksums, the stored deflate blocks
// joined and checked, the rows compared with the bitmap.
void ExpectPngHolds(const Bitmap& b) {
  const std::vector<std::uint8_t> png = EncodePng(b);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  std::vector<std::string> types;
  std::vector<std::uint8_t> zlib;
  for (std::size_t at = 8; at < png.size();) {
    ASSERT_LE(at + 12, png.size());
    const std::uint32_t length = Big32(png, at);
    ASSERT_LE(at + 12 + length, png.size());
    const std::span<const std::uint8_t> typed(png.data() + at + 4, length + 4);
    EXPECT_EQ(Crc32(typed), Big32(png, at + 8 + length));
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    types.push_back(type);
    if (type == "IHDR") {
      ASSERT_EQ(length, 13u);
      EXPECT_EQ(Big32(png, at + 8), static_cast<std::uint32_t>(b.Width()));
      EXPECT_EQ(Big32(png, at + 12), static_cast<std::uint32_t>(b.Height()));
      EXPECT_EQ(png[at + 16], 8);  // bits per sample
      EXPECT_EQ(png[at + 17], 2);  // RGB
    }
    if (type == "IDAT") zlib.insert(zlib.end(), typed.begin() + 4, typed.end());
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

  ASSERT_GE(zlib.size(), 6u);
  EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);  // the header's check bits
  std::vector<std::uint8_t> raw;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    ASSERT_LE(at + 5, zlib.size());
    last = zlib[at] & 1;
    EXPECT_EQ(zlib[at] >> 1, 0) << "stored block";
    const unsigned len = zlib[at + 1] | (zlib[at + 2] << 8);
    const unsigned nlen = zlib[at + 3] | (zlib[at + 4] << 8);
    EXPECT_EQ(len ^ 0xFFFFu, nlen);
    ASSERT_LE(at + 5 + len, zlib.size());
    raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + len);
    at += 5 + len;
  }
  ASSERT_EQ(at + 4, zlib.size());
  EXPECT_EQ(Big32(zlib, at), Adler32(raw));

  const std::size_t stride = 1 + 3 * static_cast<std::size_t>(b.Width());
  ASSERT_EQ(raw.size(), stride * b.Height());
  for (int y = 0; y < b.Height(); ++y) {
    EXPECT_EQ(raw[y * stride], 0) << "filter of row " << y;
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint8_t* p = &raw[y * stride + 1 + 3 * x];
      ASSERT_EQ(RGB(p[0], p[1], p[2]), b.Pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(PngTest, RowsComeBackFromOneOrManyStoredBlocks) {
  Bitmap one(1, 1);
  one.SetPixel(0, 0, RGB(1, 2, 3));
  ExpectPngHolds(one);
  Bitmap big(150, 150);  // 67650 bytes of rows: two blocks
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 150; ++x) big.SetPixel(x, y, RGB(x, y, (x * y) & 0xFF));
  ExpectPngHolds(big);
  EXPECT_THROW(EncodePng(Bitmap(0, 3)), std::invalid_argument);
}

}  // namespace
}  // namespace common
