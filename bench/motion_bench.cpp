// Frame cost of the motion program: one timer tick's three panels at the end
// of a full run (t = 14 s, all 364 samples in both charts) and the readout.
#include <benchmark/benchmark.h>

#include "common/bitmap.h"
#include "common/canvas.h"
#include "motion/car_pictures.h"
#include "motion/drawing.h"
#include "motion/model.h"

namespace {

void BM_kinetrak_tick(benchmark::State& state) {
  common::Bitmap rysunek1(780, 140);
  common::Bitmap wykres1(385, 300);
  common::Bitmap wykres2(385, 300);
  common::Canvas c_rysunek1(rysunek1);
  common::Canvas c_wykres1(wykres1);
  common::Canvas c_wykres2(wykres2);
  const common::Bitmap w_prawo = kinetrak::auto_w_prawo();
  const common::Bitmap w_lewo = kinetrak::auto_w_lewo();

  kinetrak::stan_ruchu st;
  kinetrak::zaladuj(st, 10, -3);  // reverses at sample 87: the folded distance
  st.t = 14.0;
  for (auto _ : state) {
    kinetrak::rysuj(st, c_rysunek1, w_prawo, w_lewo);
    kinetrak::rysuj2(st, c_wykres2);
    kinetrak::tekst_odczytu odczyt = kinetrak::rysuj1(st, c_wykres1);
    benchmark::DoNotOptimize(odczyt);
    benchmark::DoNotOptimize(rysunek1.Data());
    benchmark::DoNotOptimize(wykres1.Data());
    benchmark::DoNotOptimize(wykres2.Data());
  }
}
BENCHMARK(BM_kinetrak_tick);

}  // namespace
