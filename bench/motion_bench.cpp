// SPDX-License-Identifier: GPL-3.0-or-later
// Frame cost of the motion program: one timer tick's three panels at the end
// of a full run (t = 14 s, all 364 samples in both charts) and the readout.
#include <benchmark/benchmark.h>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "motion/app/app.h"
#include "motion/app/readout.h"
#include "motion/car_pictures.h"
#include "motion/drawing.h"
#include "motion/model.h"

namespace {

void BM_kinetrak_tick(benchmark::State& state) {
  common::Bitmap rysunek1(780, 140);
  common::Bitmap wykres1(385, 300);
  common::Bitmap wykres2(385, 300);
  common::RasterCanvas track(rysunek1);
  common::RasterCanvas distance(wykres1);
  common::RasterCanvas velocity(wykres2);
  const common::Bitmap facing_right = motion::CarFacingRight();
  const common::Bitmap facing_left = motion::CarFacingLeft();

  motion::MotionState st;
  motion::LoadRun(st, 10, -3);  // reverses at sample 87: the folded distance
  st.t = 14.0;
  for (auto _ : state) {
    motion::UpdateFrame(st);
    motion::rysuj(st, track, facing_right, facing_left);
    motion::rysuj2(st, velocity);
    motion::rysuj1(st, distance);
    motion::ReadoutLines readout = motion::FormatReadout(st);
    benchmark::DoNotOptimize(readout);
    benchmark::DoNotOptimize(rysunek1.Data());
    benchmark::DoNotOptimize(wykres1.Data());
    benchmark::DoNotOptimize(wykres2.Data());
  }
}
BENCHMARK(BM_kinetrak_tick);

// A whole tick as the window handles it (Timer1Timer): the same frame with
// the descriptions, the readout's lines and the stop test.
void BM_KinetrakAppTick(benchmark::State& state) {
  motion::App app;
  app.FormCreate();
  app.BarMoved("suwak1", -3);
  app.BarMoved("suwak2", 10);
  app.Start1Click();
  for (auto _ : state) {
    app.state.t = 14.0 - motion::kDt;  // the step lands on 14 s: every sample drawn
    common::app::Changes changes = app.Timer1Timer();
    benchmark::DoNotOptimize(changes);
  }
}
BENCHMARK(BM_KinetrakAppTick);

}  // namespace
