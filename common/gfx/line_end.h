// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a recorded 1-pixel line ends, for those that show a recording
// (playback, SVG): the raster leaves a line's end point out.
#include <algorithm>
#include <cstdlib>

#include "common/base/geometry.h"
#include "common/gfx/canvas.h"

namespace common {

// The last pixel of the 1-pixel line from a to b that leaves b out (a != b):
// step n - 1 of the path, whose minor coordinate is one short of b's exactly
// when 2 * minor >= n (common/raster/primitives.cpp has the path rule).
inline TPoint LastPixel(TPoint a, TPoint b) {
  const i64 adx = std::abs(i64{b.x} - a.x);
  const i64 ady = std::abs(i64{b.y} - a.y);
  const i64 n = std::max(adx, ady);
  const int short_minor = 2 * std::min(adx, ady) >= n ? 1 : 0;
  const int sx = b.x < a.x ? -1 : 1;
  const int sy = b.y < a.y ? -1 : 1;
  return adx >= ady ? TPoint{b.x - sx, b.y - sy * short_minor}
                    : TPoint{b.x - sx * short_minor, b.y - sy};
}

}  // namespace common
