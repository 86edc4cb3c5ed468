// SPDX-License-Identifier: GPL-3.0-or-later
// Like-for-like floors: what a program's frame costs when its panels are only
// created (fresh, so white) and copied, with the sizes, the number of bitmaps
// and the targets of the real frame. A program's frame is read as a ratio to
// its own floor: BM_rys_wykresy_czas to BM_CircuitTickFloor, BM_CircuitBarMove
// to BM_CircuitBarMoveFloor, BM_kinetrak_tick to BM_MotionTickFloor.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace {

struct Panel {
  int width, height;  // the panel's size
  int x, y;           // where it is copied onto its target
};

// An image a frame draws on, and the panels copied onto it in the frame's
// order.
struct Target {
  int width, height;
  std::vector<Panel> panels;
};

// Where a panel is made: a bitmap of its own, copied onto its target, or
// (for a panel of its target's size, as kinetrak's are) the target's own
// bitmap made fresh, drawn onto itself, which copies nothing.
enum class Place { kOwnBitmap, kTarget };

// Every panel created fresh (white) and drawn onto its target: a bitmap of
// its own copied on, or with Place::kTarget the target's own bitmap.
void FrameFloor(benchmark::State& state, const std::vector<Target>& targets,
                Place place = Place::kOwnBitmap) {
  std::vector<common::Bitmap> images;
  images.reserve(targets.size());
  for (const Target& t : targets) images.emplace_back(t.width, t.height);
  std::vector<common::RasterCanvas> canvases;
  canvases.reserve(images.size());
  for (common::Bitmap& image : images) canvases.emplace_back(image);
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      for (const Panel& p : targets[i].panels) {
        if (place == Place::kTarget) {
          images[i].SetSize(p.width, p.height);
          canvases[i].Draw(p.x, p.y, images[i]);
          continue;
        }
        common::Bitmap panel;
        panel.SetHeight(p.height);
        panel.SetWidth(p.width);
        canvases[i].Draw(p.x, p.y, panel);
      }
    }
    for (const common::Bitmap& image : images) benchmark::DoNotOptimize(image.Data());
  }
}

// ohmwave's animation tick: the supply and the voltage-drop panel onto the
// 600 x 520 drawing area (the readout panel changes only when a bar moves;
// the legends are drawn onto the area itself).
void BM_CircuitTickFloor(benchmark::State& state) {
  FrameFloor(state, {{600, 520, {{360, 140, 235, 170}, {360, 200, 235, 315}}}});
}
BENCHMARK(BM_CircuitTickFloor);

// ohmwave's redraw after a bar moves: the resonance panel, then the supply,
// voltage-drop and readout panels.
void BM_CircuitBarMoveFloor(benchmark::State& state) {
  FrameFloor(
      state,
      {{600,
        520,
        {{270, 160, 325, 5}, {360, 140, 235, 170}, {360, 200, 235, 315}, {170, 170, 15, 200}}}});
}
BENCHMARK(BM_CircuitBarMoveFloor);

// kinetrak's timer tick: the track strip onto its 780 x 140 image, then the
// velocity and the distance chart each onto its own 385 x 300 image.
const std::vector<Target> kMotionTick = {
    {780, 140, {{780, 140, 0, 0}}}, {385, 300, {{385, 300, 0, 0}}}, {385, 300, {{385, 300, 0, 0}}}};

void BM_MotionTickFloor(benchmark::State& state) { FrameFloor(state, kMotionTick); }
BENCHMARK(BM_MotionTickFloor);

// The same panels made in their images' own bitmaps, as kinetrak's drawing
// routines make them: only the fills, the least its tick can cost.
void BM_MotionTickFloorInPlace(benchmark::State& state) {
  FrameFloor(state, kMotionTick, Place::kTarget);
}
BENCHMARK(BM_MotionTickFloorInPlace);

}  // namespace
