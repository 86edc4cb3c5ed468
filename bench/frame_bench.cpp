// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one animation frame through the shared drawing core, and the
// floor it is compared with: the same pixels only filled and copied.
// BM_Frame is read as a ratio to BM_Floor; the programs' frames have
// like-for-like floors of their own (floor_bench.cpp).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace {

constexpr int kPanelWidth = 360;
constexpr int kPanelHeight = 200;
constexpr int kAreaWidth = 600;
constexpr int kAreaHeight = 520;
constexpr int kSegments = 900;

struct Label {
  int x, y;
  const char* face;
  const char* text;
};

// 37 short labels as the panels carry them: axis numbers, symbols, readouts.
std::vector<Label> Labels() {
  std::vector<Label> labels = {
      {10, 4, "Tahoma", "U0 = 10.0 V"},
      {100, 4, "Tahoma", "I0 = 0.52 A"},
      {190, 4, "Tahoma", "fi = -73.8"},
      {280, 4, "Symbol", "w = 188"},
      {10, 20, "Tahoma", "UR = 7.6 V"},
      {100, 20, "Tahoma", "UL = 18.1 V"},
      {190, 20, "Tahoma", "UC = 26.4 V"},
      {280, 20, "Tahoma", "f = 30 Hz"},
      {340, 100, "Tahoma", "t"},
      {4, 36, "Tahoma", "U"},
      {14, 42, "Tahoma", "0"},
      {300, 180, "Symbol", "W"},
      {320, 180, "Symbol", "mF"},
  };
  for (int k = 0; labels.size() < 37; ++k) {
    static const char* const digits[] = {"5", "10", "-5", "0", "15", "-10", "20", "2.5"};
    labels.push_back({4 + 14 * k, 186, "Tahoma", digits[k % 8]});
  }
  return labels;
}

void BM_Frame(benchmark::State& state) {
  common::Bitmap area(kAreaWidth, kAreaHeight);
  common::RasterCanvas target(area);
  // Five curves of 180 two-pixel steps each, precomputed like a model's table.
  std::vector<common::TPoint> path;
  for (int curve = 0; curve < 5; ++curve) {
    for (int k = 0; k <= kSegments / 5; ++k) {
      const double x = 2.0 * k;
      const double y = 100 - (20 + 15 * curve) * std::sin(x / (25.0 + 7 * curve) + curve);
      path.push_back({static_cast<int>(x), static_cast<int>(std::lround(y))});
    }
  }
  static const common::TColor colours[] = {common::clRed, common::clBlue, common::clGreen,
                                           common::clFuchsia, common::clMaroon};
  const std::vector<Label> labels = Labels();
  std::size_t texts = 0;
  for (auto _ : state) {
    common::Bitmap panel;
    panel.SetHeight(kPanelHeight);
    panel.SetWidth(kPanelWidth);
    common::RasterCanvas c(panel);
    c.Pen.Width = 2;
    std::size_t p = 0;
    for (int curve = 0; curve < 5; ++curve) {
      c.Pen.Color = colours[curve];
      c.MoveTo(path[p].x, path[p].y);
      ++p;
      for (int k = 0; k < kSegments / 5; ++k, ++p) c.LineTo(path[p].x, path[p].y);
    }
    c.Pen.Width = 1;
    for (const Label& l : labels) {
      c.Font.Name = l.face;
      c.TextOut(l.x, l.y, l.text);
      ++texts;
    }
    target.Draw(120, 300, panel);
    benchmark::DoNotOptimize(area.Data());
  }
  state.counters["texts/frame"] = static_cast<double>(texts) / state.iterations();
}
BENCHMARK(BM_Frame);

// The least a frame can cost: a white panel of the same size copied onto the
// drawing area.
void BM_Floor(benchmark::State& state) {
  common::Bitmap area(kAreaWidth, kAreaHeight);
  common::RasterCanvas target(area);
  for (auto _ : state) {
    common::Bitmap panel;
    panel.SetHeight(kPanelHeight);
    panel.SetWidth(kPanelWidth);
    target.Draw(120, 300, panel);
    benchmark::DoNotOptimize(area.Data());
  }
}
BENCHMARK(BM_Floor);

}  // namespace
