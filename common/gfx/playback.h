// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording (common/gfx/recording.h) painted into a bitmap at any scale
// factor. At factor 1 the pixels are those the raster canvas paints for the
// same calls. At other factors every shape is drawn again at its scaled
// place: coordinates, pen widths and font heights are scaled, text is
// rasterised at the scaled size, and only pictures (Draw) are enlarged,
// nearest-neighbour, into their scaled box. So a scaled picture holds no
// colour the drawing did not use.
#include "common/gfx/recording.h"
#include "common/raster/bitmap.h"

namespace common {

// The recording painted into a fresh bitmap of its size times `scale`
// (rounded), as described at the top. Throws std::invalid_argument unless
// 0 < scale <= kMaxPlayBackScale.
inline constexpr double kMaxPlayBackScale = 16;
Bitmap PlayBack(const Recording& recording, double scale);

}  // namespace common
