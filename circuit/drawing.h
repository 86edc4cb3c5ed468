#pragma once
// The drawing routines of the circuit program. Each one builds its panels in
// off-screen bitmaps with fresh canvases and copies every panel with one Draw
// onto `area`, the drawing area's persistent canvas (600 x 520). Only
// rys_wykresy_czas touches the area canvas's own settings (the legend font).
#include "circuit/model.h"
#include "common/bitmap.h"
#include "common/canvas.h"
#include "common/extended.h"

namespace ohmwave {

// The white background with a 1-pixel black frame over the whole area.
void rys_tlo(common::Canvas& area);
// The circuit panel (250 x 200) at (10, 10) with `obraz` at its (1, 1).
void rys_obwod(common::Canvas& area, const common::Bitmap& obraz);
// The resonance panel (270 x 160) at (325, 5): the resonance curve of the
// present R, L, C and the operating point at the present omega.
void rys_wykresy(common::Canvas& area, const stan_obwodu& s);
// Brings fi and I0 up to date, then draws the supply panel, the voltage-drop
// panel, the readout panel and the legends.
void rys_wykresy_czas(common::Canvas& area, stan_obwodu& s);

// Round(srodek - S * sin(faza)) with the product and the sine in extended
// precision: the row rule of every waveform sample and marker.
int zaokraglij_sinus(common::Extended srodek, common::Extended S, common::Extended faza);

}  // namespace ohmwave
