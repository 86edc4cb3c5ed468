// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit model and its drawing for any state the bars can give and any
// animation time. Checks, per input: the operating point lies where the bars
// put it (entries 29 .. 197); every row the stepped waveform sampler gives
// equals the direct extended-precision evaluation Round(centre - S sin(P))
// (and SampleRow) for the five waveforms the panels draw and for one of any
// centre, amplitude and phase; the whole drawing area draws under the
// sanitizers (on the inputs that ask for it).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/base/numbers.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "fuzz/check.h"

namespace {

using circuit::WaveformSampler;
using common::Extended;

void CheckRows(const WaveformSampler& sampler, double f, Extended centre, Extended S,
               Extended phi) {
  std::array<int, WaveformSampler::kSamples> rows{};
  sampler.Rows(centre, S, phi, rows);
  for (int k = 0; k < WaveformSampler::kSamples; ++k) {
    const Extended phase = k == 0 ? phi : static_cast<Extended>(2 * k + 1) * f / 600 + phi;
    const int direct = static_cast<int>(common::Round(centre - S * std::sin(phase)));
    FUZZ_CHECK(rows[k] == direct, "stepped row equals the direct evaluation");
    FUZZ_CHECK(circuit::SampleRow(centre, S, phase) == direct, "SampleRow equals it too");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  circuit::stan_obwodu s = circuit::InitialState();
  circuit::ustaw_czestotliwosc(s, in.ConsumeIntegralInRange(0, 800));
  circuit::ustaw_opor(s, in.ConsumeIntegralInRange(0, 20));
  circuit::ustaw_indukcyjnosc(s, in.ConsumeIntegralInRange(0, 150));
  circuit::ustaw_pojemnosc(s, in.ConsumeIntegralInRange(0, 150));
  // Any time: a number of ticks from the start, or any finite value.
  if (in.ConsumeBool()) {
    const int ticks = in.ConsumeIntegralInRange(0, 20000);
    for (int i = 0; i < ticks; ++i) circuit::krok_czasu(s);
  } else {
    const double t = in.ConsumeFloatingPoint<double>();
    if (std::isfinite(t)) s.t = t;
  }
  const circuit::wynik_obwodu w = circuit::oblicz_obwod(s);
  const int k = circuit::punkt_pracy(s);
  FUZZ_CHECK(k >= 29 && k <= 197, "operating point");

  // The panels' waveforms: amplitudes 4 pixels per volt and 90 per ampere,
  // phases from t and fi (a quarter period is 3.1415 / 2).
  const WaveformSampler sampler(s.f);
  const Extended t = s.t;
  const Extended fi = s.fi;
  const Extended quarter = 1.57075L;
  CheckRows(sampler, s.f, 100, 4 * static_cast<Extended>(w.UR), t - fi);
  CheckRows(sampler, s.f, 100, 4 * static_cast<Extended>(w.UC), (quarter + t) - fi);
  CheckRows(sampler, s.f, 100, 4 * static_cast<Extended>(w.UL), (t - quarter) - fi);
  CheckRows(sampler, s.f, 70, 4 * static_cast<Extended>(s.U0), t);
  CheckRows(sampler, s.f, 70, (static_cast<Extended>(1.2) * 75) * s.I0, t - s.fi);
  const Extended centre = in.ConsumeFloatingPointInRange(-1e4, 1e4);
  const Extended S = in.ConsumeFloatingPointInRange(-1e4, 1e4);
  const Extended phi = t + in.ConsumeFloatingPointInRange(-1e3, 1e3);
  CheckRows(sampler, s.f, centre, S, phi);

  // Drawing costs most of the time (fresh panels under AddressSanitizer), so
  // the input says whether to draw, and the rows are checked far more often.
  if (!in.ConsumeBool()) return 0;
  // The area is kept from input to input, as the window keeps it; its
  // background and circuit panel depend on no state and are drawn once.
  static common::Bitmap area(600, 520);
  static const bool background = [] {
    common::RasterCanvas canvas(area);
    circuit::rys_tlo(canvas);
    circuit::rys_obwod(canvas, circuit::CircuitPicture());
    return true;
  }();
  FUZZ_CHECK(background, "background drawn");
  common::RasterCanvas canvas(area);
  circuit::rys_wykresy(canvas, s);
  const circuit::Readout readout = circuit::FormatReadout(s, w);
  circuit::rys_wykresy_czas(canvas, s, w, in.ConsumeBool() ? &readout : nullptr);
  return 0;
}
