// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three panels of the motion program. Each routine draws its panel as a
// panel at (0, 0) of its image's canvas (common::Panel: fresh, white, clipped
// to the panel and put in place when done), a canvas of any kind; the raster
// canvas makes a panel of the image's size in the image's own bitmap, so
// nothing is copied. They read the motion state, which UpdateFrame has brought up to date, and
// never change it.
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "motion/model.h"

namespace motion {

// Track strip (780 x 140): the scale from -200 m to 200 m, the car picture at
// x_auta facing its direction of motion, and the velocity arrow.
// `facing_right` and `facing_left` are the 71 x 31 car pictures.
void rysuj(const MotionState& st, common::Canvas& rysunek1, const common::Bitmap& facing_right,
           const common::Bitmap& facing_left);

// Distance chart (385 x 300): axes, scale and the distance line up to the
// current time, folded at the reversal.
void rysuj1(const MotionState& st, common::Canvas& wykres1);

// Velocity chart (385 x 300): axes, scale and the velocity line up to the
// current time.
void rysuj2(const MotionState& st, common::Canvas& wykres2);

}  // namespace motion
