// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side banner of the Description and About windows: a 54 x 285 JPEG kept
// inside the program and decoded with libjpeg when first needed.
#include <cstddef>
#include <span>
#include <string>

#include "common/raster/bitmap.h"

namespace infowin {

inline constexpr int kBannerWidth = 54;
inline constexpr int kBannerHeight = 285;

// The JPEG bytes built into the program.
std::span<const unsigned char> EmbeddedBannerJpeg();

struct JpegResult {
  bool ok = false;
  common::Bitmap picture;  // valid when ok
  std::string error;       // one line saying what is wrong, when !ok
};

// Decodes a JPEG of exactly width x height pixels into a bitmap. Anything
// else (empty, truncated or corrupt data, another size, a warning from the
// decoder) gives !ok with a message; never exits, throws or hangs.
JpegResult DecodeJpeg(std::span<const unsigned char> data, int width, int height);

// The banner picture, decoded once per process from the embedded bytes (or
// those given to SetBannerJpeg). nullptr when it cannot be decoded; then one
// line "banner picture not shown: <reason>" goes to the log (common/base/log.h),
// once per decoding.
const common::Bitmap* BannerPicture();

// Replaces the bytes BannerPicture decodes (the data must outlive their use)
// and forgets the decoded picture; an empty span restores the embedded bytes.
void SetBannerJpeg(std::span<const unsigned char> data);

}  // namespace infowin
