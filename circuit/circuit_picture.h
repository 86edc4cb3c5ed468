// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the circuit shown in the circuit panel: a series loop with
// a green resistor, a blue coil, a red capacitor, an AC source and the
// formula of the supply voltage. 197 x 159 pixels on white.
#include "common/raster/bitmap.h"

namespace circuit {

inline constexpr int kPictureWidth = 197;
inline constexpr int kPictureHeight = 159;

common::Bitmap CircuitPicture();

}  // namespace circuit
