// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PNG writer: 8-bit RGB, or indexed colour for a picture of at most 256
// colours (the figures have a dozen), or 8-bit RGB with alpha for a picture
// with transparency (the icons), no interlace, the rows deflated with zlib.
// Any PNG reader gives back exactly the bitmap's colours.
#include <cstdint>
#include <vector>

#include "common/raster/bitmap.h"

namespace common {

// The row filters of PNG (filter method 0), and the usual per-row choice
// among them: the filter whose bytes, read as signed, sum to the least.
enum class PngFilter { kNone, kSub, kUp, kAverage, kPaeth, kAdaptive };

// The defaults are the smallest files of the drawings at a speed nobody
// waits for (bench/figure_bench.cpp): the figures are flat colours, lines
// and mono text, whose rows deflate best unfiltered; level 9 takes about six
// times level 6's time for files 15 to 25 % smaller (ohmwave's area: 18 ms
// for 5.6 KB against 3 ms for 6.5 KB).
struct PngOptions {
  int level = 9;                        // zlib's level: 0 (stored) to 9
  PngFilter filter = PngFilter::kNone;  // for every row
  bool palette = true;                  // indexed colour where the colours allow
  // RGB with alpha: each pixel's top byte is its opacity (0 transparent,
  // 255 opaque, not premultiplied); then no palette.
  bool alpha = false;
};

// The PNG file of the bitmap; throws std::invalid_argument for an empty one
// (PNG has no image without pixels) or a level outside 0 to 9.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap, const PngOptions& options = {});

}  // namespace common
