// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two 71 x 31 car pictures the track strip shows: a green open sports car
// from the side on white, two black wheels, the driver in a red helmet. Drawn
// here with the canvas; nothing is read from files.
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace motion {

inline constexpr int kCarWidth = 71;
inline constexpr int kCarHeight = 31;
inline constexpr common::TColor kBodyColor = common::RGB(132, 194, 37);
inline constexpr common::TColor kHelmetColor = common::RGB(218, 37, 29);

// Facing right: the driver sits towards the rear on the left (the helmet
// covers columns 17 to 23, rows 2 to 8) and the bonnet points right.
common::Bitmap CarFacingRight();
// The mirror image of CarFacingRight (helmet at columns 47 to 53).
common::Bitmap CarFacingLeft();

}  // namespace motion
