// SPDX-License-Identifier: GPL-3.0-or-later
// The banner decoder with any bytes, expecting the banner's size and a small
// one. Checks, per input: it returns (never exits, throws or hangs); a
// picture it accepts has the expected size; a refusal says why in one line.
#include <cstdint>
#include <span>

#include "fuzz/check.h"
#include "infowin/banner.h"

namespace {

void Decode(std::span<const unsigned char> data, int width, int height) {
  const infowin::JpegResult result = infowin::DecodeJpeg(data, width, height);
  if (result.ok) {
    FUZZ_CHECK(result.picture.Width() == width && result.picture.Height() == height, "size");
    FUZZ_CHECK(result.error.empty(), "no error with a picture");
  } else {
    FUZZ_CHECK(!result.error.empty(), "a refusal says why");
    FUZZ_CHECK(result.error.find('\n') == std::string::npos, result.error.c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes(data, size);
  Decode(bytes, infowin::kBannerWidth, infowin::kBannerHeight);
  Decode(bytes, 16, 16);
  return 0;
}
