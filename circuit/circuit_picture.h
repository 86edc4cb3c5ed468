#pragma once
// The picture of the circuit shown in the circuit panel: a series loop with
// a green resistor, a blue coil, a red capacitor, an AC source and the
// formula of the supply voltage. 197 x 159 pixels on white.
#include "common/bitmap.h"

namespace ohmwave {

inline constexpr int kObrazSzerokosc = 197;
inline constexpr int kObrazWysokosc = 159;

common::Bitmap obraz_obwodu();

}  // namespace ohmwave
