// SPDX-License-Identifier: GPL-3.0-or-later
// Frame costs of the circuit program's drawing routines onto the 600 x 520
// drawing area.
#include <benchmark/benchmark.h>

#include "circuit/app/app.h"
#include "circuit/drawing.h"
#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace {

// One animation tick's model step and redraw: the supply and voltage-drop
// panels with the legends (the readout changes only when a bar moves).
void BM_rys_wykresy_czas(benchmark::State& state) {
  common::Bitmap area(600, 520);
  common::RasterCanvas canvas(area);
  circuit::stan_obwodu s = circuit::InitialState();
  for (auto _ : state) {
    circuit::krok_czasu(s);
    const circuit::wynik_obwodu w = circuit::oblicz_obwod(s);
    // A tick: the readout panel stands as the last bar move drew it.
    circuit::rys_wykresy_czas(canvas, s, w, nullptr);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_rys_wykresy_czas);

// A bar move as the window handles it: the frequency bar's handler (the
// longest path) with its caption, readout, description, resonance panel and
// waveform panels with the readout panel of the new numbers.
void BM_CircuitBarMove(benchmark::State& state) {
  circuit::App app;
  app.FormCreate();
  int position = 0;
  for (auto _ : state) {
    position = (position + 37) % 801;
    common::app::Changes changes = app.freqbarChange(position);
    benchmark::DoNotOptimize(changes);
  }
}
BENCHMARK(BM_CircuitBarMove);

// A whole tick as the window handles it (Timer1Timer).
void BM_CircuitAppTick(benchmark::State& state) {
  circuit::App app;
  app.FormCreate();
  for (auto _ : state) {
    common::app::Changes changes = app.Timer1Timer();
    benchmark::DoNotOptimize(changes);
  }
}
BENCHMARK(BM_CircuitAppTick);

// The resonance panel, redrawn on every scroll-bar change.
void BM_rys_wykresy(benchmark::State& state) {
  common::Bitmap area(600, 520);
  common::RasterCanvas canvas(area);
  const circuit::stan_obwodu s = circuit::InitialState();
  for (auto _ : state) {
    circuit::rys_wykresy(canvas, s);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_rys_wykresy);

}  // namespace
