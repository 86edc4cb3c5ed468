// Like-for-like floors: what one tick of each program costs when its panels
// are only created (fresh, so white) and copied, with the sizes, the number of
// bitmaps and the targets of the real tick. A program's frame is read as a
// ratio to its own floor: BM_rys_wykresy_czas to BM_CircuitTickFloor,
// BM_kinetrak_tick to BM_MotionTickFloor.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/bitmap.h"
#include "common/canvas.h"

namespace {

struct Panel {
  int width, height;  // the panel's size
  int x, y;           // where it is copied onto its target
};

// An image a tick draws on, and the panels copied onto it in the tick's order.
struct Target {
  int width, height;
  std::vector<Panel> panels;
};

// Every panel created as the drawing routines create it (height first, then
// width) and copied onto its target.
void TickFloor(benchmark::State& state, const std::vector<Target>& targets) {
  std::vector<common::Bitmap> images;
  for (const Target& t : targets) images.emplace_back(t.width, t.height);
  std::vector<common::Canvas> canvases;
  for (common::Bitmap& image : images) canvases.emplace_back(image);
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      for (const Panel& p : targets[i].panels) {
        common::Bitmap panel;
        panel.SetHeight(p.height);
        panel.SetWidth(p.width);
        canvases[i].Draw(p.x, p.y, panel);
      }
    }
    for (const common::Bitmap& image : images) benchmark::DoNotOptimize(image.Data());
  }
}

// ohmwave's animation tick: the voltage-drop, supply and readout panels onto
// the one 600 x 520 drawing area.
void BM_CircuitTickFloor(benchmark::State& state) {
  TickFloor(state, {{600, 520, {{360, 200, 235, 315}, {360, 140, 235, 170}, {170, 170, 15, 200}}}});
}
BENCHMARK(BM_CircuitTickFloor);

// kinetrak's timer tick: the track strip onto its 780 x 140 image, then the
// velocity and the distance chart each onto its own 385 x 300 image.
void BM_MotionTickFloor(benchmark::State& state) {
  TickFloor(state, {{780, 140, {{780, 140, 0, 0}}},
                    {385, 300, {{385, 300, 0, 0}}},
                    {385, 300, {{385, 300, 0, 0}}}});
}
BENCHMARK(BM_MotionTickFloor);

}  // namespace
