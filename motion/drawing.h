#pragma once
// The three panels of the motion program. Each routine builds its panel in a
// fresh off-screen bitmap and copies it with one Draw onto the canvas of its
// image control at (0, 0), writing back the state fields it owns.
#include <array>
#include <string>

#include "common/bitmap.h"
#include "common/canvas.h"
#include "motion/model.h"

namespace kinetrak {

// The three readout lines, each without its line break.
using tekst_odczytu = std::array<std::string, 3>;

// Track strip (780 x 140): the scale from -200 m to 200 m, the car picture at
// its position facing its direction of motion, and the velocity arrow. Sets
// x_auta. `w_prawo` and `w_lewo` are the 71 x 31 car pictures.
void rysuj(stan_ruchu& st, common::Canvas& rysunek1, const common::Bitmap& w_prawo,
           const common::Bitmap& w_lewo);

// Distance chart (385 x 300) up to the current time. Sets y_drogi for every
// sample, then v and s, and returns the readout's three lines (velocity,
// distance, position) in the current decimal separator.
tekst_odczytu rysuj1(stan_ruchu& st, common::Canvas& wykres1);

// Velocity chart (385 x 300) up to the current time. Sets y_predk for every
// sample.
void rysuj2(stan_ruchu& st, common::Canvas& wykres2);

}  // namespace kinetrak
