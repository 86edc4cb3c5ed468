// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing routines of the circuit program. Each one draws its panels as
// panels of `area` (common::Panel: fresh, white, clipped to the panel and put
// in place when done), `area` being the drawing area's persistent canvas
// (600 x 520) of any kind: the raster, or a recording. They read the model
// and never change it; only rys_wykresy_czas touches the area canvas's own
// settings (the legend font).
#include <array>
#include <span>

#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/base/extended.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace circuit {

// The white background with a 1-pixel black frame over the whole area.
void rys_tlo(common::Canvas& area);
// The circuit panel (250 x 200) at (10, 10) with `picture` at its (1, 1).
void rys_obwod(common::Canvas& area, const common::Bitmap& picture);
// The resonance panel (270 x 160) at (325, 5): the resonance curve of the
// present R, L, C and the operating point at the present omega.
void rys_wykresy(common::Canvas& area, const stan_obwodu& s);
// The supply panel, the voltage-drop panel, the readout panel and the
// legends, for the state and what oblicz_obwod last computed from it.
// `readout` is null when the area already shows the readout panel of these
// numbers: it changes only when a bar moves, so a tick leaves the panel as
// it is (drawing it again would put the same pixels there).
void rys_wykresy_czas(common::Canvas& area, const stan_obwodu& s, const wynik_obwodu& w,
                      const Readout* readout);

// Round(centre - S * sin(phase)) with the product and the sine in extended
// precision: the row rule of every waveform sample and marker.
int SampleRow(common::Extended centre, common::Extended S, common::Extended phase);

// The rows of the waveforms of one supply frequency f at the columns of their
// samples: row k (column 2k + 1) is SampleRow(centre, S, (x f)/600 + phi)
// with x = 2k + 1 and (x f)/600 formed in extended precision, except row 0
// (column 1), which is SampleRow(centre, S, phi). The same rows as those
// calls, from one table of the columns' angles shared by every waveform of
// that frequency (docs/waveform-rows.md has the proof).
class WaveformSampler {
 public:
  static constexpr int kSamples = 180;

  explicit WaveformSampler(double f);
  void Rows(common::Extended centre, common::Extended S, common::Extended phi,
            std::span<int, kSamples> rows) const;

 private:
  double f_;
  double reach_;  // bound on the columns' angles, 359 |f| / 600
  bool stepped_;  // the table holds (false only for absurd f)
  std::array<double, kSamples> cos_{};
  std::array<double, kSamples> sin_{};
};

}  // namespace circuit
