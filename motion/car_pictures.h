#pragma once
// The two 71 x 31 car pictures the track strip shows: a green open sports car
// from the side on white, two black wheels, the driver in a red helmet. Drawn
// here with the canvas; nothing is read from files.
#include "common/bitmap.h"
#include "common/colors.h"

namespace kinetrak {

inline constexpr int kSzerokoscAuta = 71;
inline constexpr int kWysokoscAuta = 31;
inline constexpr common::TColor kKolorNadwozia = common::RGB(132, 194, 37);
inline constexpr common::TColor kKolorKasku = common::RGB(218, 37, 29);

// Facing right: the driver sits towards the rear on the left (the helmet
// covers columns 17 to 23, rows 2 to 8) and the bonnet points right.
common::Bitmap auto_w_prawo();
// The mirror image of auto_w_prawo (helmet at columns 47 to 53).
common::Bitmap auto_w_lewo();

}  // namespace kinetrak
