// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/banner.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/testing/captured_log.h"

namespace infowin {
namespace {

// Checks decoding of the banner JPEG and how the banner picture is served from it. The first tests
// pass bytes straight to DecodeJpeg: the embedded picture must decode to the expected size and
// colours, and damaged or wrongly sized variants must fail with an error. The later ones go
// through SetBannerJpeg and BannerPicture, which share state across tests, so each ends up setting
// empty data to bring the embedded picture back.
std::vector<unsigned char> Embedded() {
  const auto bytes = EmbeddedBannerJpeg();
  return {bytes.begin(), bytes.end()};
}

// A valid JPEG of another size, made with libjpeg's compressor.
std::vector<unsigned char> EncodeGrey(int width, int height) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself, growing it as needed. Buffer and size
  // are final only after jpeg_finish_compress, so the copy must come after that.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<unsigned char> out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  // jpeg_destroy_compress does not release the memory destination's buffer; it belongs to the
  // caller and comes from malloc.
  std::free(buffer);
  return out;
}

// Sum of the three channel differences, 0 to 765. For example (214, 190, 113) against (224, 186,
// 103) gives 10 + 4 + 10 = 24, within the limit of 40 used below.
int Distance(common::TColor a, common::TColor b) {
  return std::abs(common::RedOf(a) - common::RedOf(b)) +
         std::abs(common::GreenOf(a) - common::GreenOf(b)) +
         std::abs(common::BlueOf(a) - common::BlueOf(b));
}

TEST(Banner, EmbeddedPictureIsTheDescribedStrip) {
  const auto bytes = EmbeddedBannerJpeg();
  ASSERT_GT(bytes.size(), 100u);
  // A baseline JPEG: starts with SOI and carries a SOF0 marker.
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
  bool baseline = false;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) baseline = true;
  }
  EXPECT_TRUE(baseline);

  const JpegResult result = DecodeJpeg(bytes, kBannerWidth, kBannerHeight);
  ASSERT_TRUE(result.ok) << result.error;
  const common::Bitmap& picture = result.picture;
  // Literal sizes, so a change to the banner constants fails here too.
  ASSERT_EQ(picture.Width(), 54);
  ASSERT_EQ(picture.Height(), 285);
  // Golden beige at the bottom, near white along the top edge (away from the
  // corner), darker gold in the top-left corner.
  EXPECT_LT(Distance(picture.Pixel(50, 283), common::RGB(224, 186, 103)), 40);
  EXPECT_GT(common::BlueOf(picture.Pixel(50, 1)), 225);
  EXPECT_LT(common::BlueOf(picture.Pixel(0, 0)), common::BlueOf(picture.Pixel(50, 1)) - 60);
  // A dark blue figure and a yellow board within 16..48 x 54..86.
  bool blue = false;
  bool yellow = false;
  for (int y = 54; y < 86; ++y) {
    for (int x = 16; x < 48; ++x) {
      const common::TColor c = picture.Pixel(x, y);
      if (common::BlueOf(c) > 80 && common::RedOf(c) < 60 && common::GreenOf(c) < 70) blue = true;
      if (common::RedOf(c) > 220 && common::GreenOf(c) > 180 && common::BlueOf(c) < 90) {
        yellow = true;
      }
    }
  }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(yellow);
}

struct BadCase {
  const char* name;
  std::vector<unsigned char> data;
};

TEST(Banner, DamagedDataGivesAClearErrorAndNoPicture) {
  const std::vector<unsigned char> good = Embedded();
  std::vector<unsigned char> garbage(3000);
  // A fixed seed gives the same bytes on every run; unsigned arithmetic wraps by definition. The
  // first byte comes out as 220 (0xDC), so the data lacks even the SOI marker.
  unsigned state = 12345;
  for (unsigned char& b : garbage)
    b = static_cast<unsigned char>((state = state * 1103515245u + 12345u) >> 16);
  std::vector<unsigned char> garbled_scan = good;
  // Damages only the second half, leaving the headers readable. The step of 7 moves i % 3 through
  // all its values, so the second byte cycles through 0xD9, 0xD8 and 0xD7. The bound keeps i + 1
  // inside the data.
  for (std::size_t i = garbled_scan.size() / 2; i < garbled_scan.size() - 2; i += 7) {
    garbled_scan[i] = 0xFF;
    garbled_scan[i + 1] = 0xD9 - static_cast<unsigned char>(i % 3);  // stray markers
  }
  // After the two marker bytes, SOF0 holds a two-byte length, one precision byte, then height and
  // width, high byte first. Only the high bytes change: 285 (0x011D) becomes 0xFF1D = 65309 and 54
  // (0x0036) becomes 0xFF36 = 65334.
  std::vector<unsigned char> huge_header = good;
  for (std::size_t i = 0; i + 8 < huge_header.size(); ++i) {
    if (huge_header[i] == 0xFF && huge_header[i + 1] == 0xC0) {
      huge_header[i + 5] = 0xFF;  // height 65 000-odd
      huge_header[i + 7] = 0xFF;  // width 65 000-odd
      break;
    }
  }
  const std::vector<BadCase> cases = {
      {"empty", {}},
      {"truncated", std::vector<unsigned char>(good.data(), good.data() + good.size() / 2)},
      {"header only", std::vector<unsigned char>(good.data(), good.data() + 20)},
      {"garbage", garbage},
      {"garbled scan data", garbled_scan},
      {"wrong size", EncodeGrey(40, 40)},
      {"transposed size", EncodeGrey(kBannerHeight, kBannerWidth)},
      {"huge size in header", huge_header},
      {"not a JPEG", std::vector<unsigned char>{'G', 'I', 'F', '8', '9', 'a'}},
  };
  for (const BadCase& test : cases) {
    SCOPED_TRACE(test.name);
    const JpegResult result = DecodeJpeg(test.data, kBannerWidth, kBannerHeight);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

TEST(Banner, PictureDecodedOnceAndABadOneReportedOnOneLine) {
  // SOI, then an APP0 marker whose length field reads 0x0102 = 258 although only five bytes follow
  // the marker.
  const std::vector<unsigned char> garbage = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5};
  SetBannerJpeg(garbage);
  testing::internal::CaptureStderr();
  EXPECT_EQ(BannerPicture(), nullptr);
  EXPECT_EQ(BannerPicture(), nullptr);  // not decoded (nor reported) again
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(message.find("banner picture not shown: "), 0u) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;

  SetBannerJpeg({});
  testing::internal::CaptureStderr();
  const common::Bitmap* picture = BannerPicture();
  EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), kBannerWidth);
  EXPECT_EQ(BannerPicture(), picture);
}

TEST(Banner, ABadPictureIsReportedThroughTheLogHook) {
  const std::vector<unsigned char> garbage = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5};
  common::testing::CapturedLog log;
  SetBannerJpeg(garbage);
  EXPECT_EQ(BannerPicture(), nullptr);
  // Restored before the ASSERT below, which leaves the test on failure and would otherwise keep
  // the bad data for later tests.
  SetBannerJpeg({});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind("banner picture not shown: ", 0), 0u) << log.Lines()[0];
}

}  // namespace
}  // namespace infowin
