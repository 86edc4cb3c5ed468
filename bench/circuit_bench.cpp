// Frame costs of the circuit program's drawing routines onto the 600 x 520
// drawing area.
#include <benchmark/benchmark.h>

#include "circuit/drawing.h"
#include "circuit/model.h"
#include "common/bitmap.h"
#include "common/canvas.h"

namespace {

// One animation tick's redraw: supply, voltage-drop and readout panels with
// the legends.
void BM_rys_wykresy_czas(benchmark::State& state) {
  common::Bitmap area(600, 520);
  common::Canvas canvas(area);
  ohmwave::stan_obwodu s = ohmwave::wartosci_poczatkowe();
  for (auto _ : state) {
    ohmwave::krok_czasu(s);
    ohmwave::rys_wykresy_czas(canvas, s);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_rys_wykresy_czas);

// The resonance panel, redrawn on every scroll-bar change.
void BM_rys_wykresy(benchmark::State& state) {
  common::Bitmap area(600, 520);
  common::Canvas canvas(area);
  const ohmwave::stan_obwodu s = ohmwave::wartosci_poczatkowe();
  for (auto _ : state) {
    ohmwave::rys_wykresy(canvas, s);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_rys_wykresy);

}  // namespace
