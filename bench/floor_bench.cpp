// Like-for-like floors: what one tick of each program costs when its panels
// are only created (fresh, so white) and copied, with the sizes, the number of
// bitmaps and the targets of the real tick. A program's frame is read as a
// ratio to its own floor: BM_rys_wykresy_czas to BM_CircuitTickFloor,
// BM_kinetrak_tick to BM_MotionTickFloor.
#include <benchmark/benchmark.h>

#include "common/bitmap.h"
#include "common/canvas.h"

namespace {

struct Panel {
  int width, height;  // the panel's size
  int x, y;           // where it is copied onto its target
};

// A panel created as every drawing routine creates it (height first, then
// width) and copied onto the target.
void CopyFreshPanel(common::Canvas& target, const Panel& p) {
  common::Bitmap panel;
  panel.SetHeight(p.height);
  panel.SetWidth(p.width);
  target.Draw(p.x, p.y, panel);
}

// ohmwave's animation tick: the voltage-drop, supply and readout panels onto
// the one 600 x 520 drawing area.
void BM_CircuitTickFloor(benchmark::State& state) {
  static constexpr Panel kPanels[] = {
      {360, 200, 235, 315}, {360, 140, 235, 170}, {170, 170, 15, 200}};
  common::Bitmap area(600, 520);
  common::Canvas canvas(area);
  for (auto _ : state) {
    for (const Panel& p : kPanels) CopyFreshPanel(canvas, p);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_CircuitTickFloor);

// kinetrak's timer tick: the track strip onto its 780 x 140 image and the two
// charts each onto its own 385 x 300 image, all at (0, 0).
void BM_MotionTickFloor(benchmark::State& state) {
  common::Bitmap strip(780, 140);
  common::Bitmap distance(385, 300);
  common::Bitmap velocity(385, 300);
  common::Canvas c_strip(strip);
  common::Canvas c_distance(distance);
  common::Canvas c_velocity(velocity);
  for (auto _ : state) {
    CopyFreshPanel(c_strip, {780, 140, 0, 0});
    CopyFreshPanel(c_velocity, {385, 300, 0, 0});
    CopyFreshPanel(c_distance, {385, 300, 0, 0});
    benchmark::DoNotOptimize(strip.Data());
    benchmark::DoNotOptimize(distance.Data());
    benchmark::DoNotOptimize(velocity.Data());
  }
}
BENCHMARK(BM_MotionTickFloor);

}  // namespace
