// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording (common/gfx/recording.h) written as an SVG document with the
// same geometry, one pixel being one user unit.
#include <string>

#include "common/gfx/recording.h"

namespace common {

// The recording as a standalone SVG document (UTF-8), width x height user
// units: lines that join up as polylines, texts as the outlines of the
// raster's glyphs (the text itself invisible over them), pictures embedded
// as PNG data. It needs no font on the viewer's side.
std::string ToSvg(const Recording& recording);

}  // namespace common
