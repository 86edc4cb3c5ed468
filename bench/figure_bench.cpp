// SPDX-License-Identifier: GPL-3.0-or-later
// The figure files (--export, "Zapisz rysunek..."): the time to encode and
// the size ("bytes") of ohmwave's drawing area (600 x 520, as it opens) and
// kinetrak's three areas (v0 = 5, a = -2, 3.5 s into the run), as PNG at
// scale 1 and 3 with the encoder's options beside the stored blocks of an
// encoder that does not compress (level 0, RGB), and as SVG.
#include <benchmark/benchmark.h>

#include <string>

#include "circuit/app/app.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/gfx/svg.h"
#include "common/raster/png.h"
#include "motion/app/app.h"
#include "motion/app/figure_export.h"

namespace {

// The static is built on the first call and kept until the program ends, so setting up the App
// stays out of the timed loops and the address Ohmwave() returns remains valid.
const common::Recording& OhmwaveFigure() {
  static const common::Recording figure = [] {
    circuit::App app;
    app.FormCreate();
    return app.Figure();
  }();
  return figure;
}

const common::Recording& KinetrakFigure() {
  static const common::Recording figure = [] {
    motion::App app;
    app.FormCreate();
    // The settings go in before the run, so that the 3.5 s are run with them.
    motion::ApplySettings(app, {"v0=5", "a=-2"});
    motion::RunUntil(app, "3.5");
    return app.Figure();
  }();
  return figure;
}

struct Variant {
  const char* name;
  common::PngOptions options;
};

// The options are the compression level, the row filter and whether the colours are indexed. Rows
// that differ in one option isolate its effect: rgb_up_9 and indexed_up_9 differ only in the
// colours. The row "default" follows whatever PngOptions itself sets.
const Variant kVariants[] = {
    {"stored_rgb", {0, common::PngFilter::kNone, false}},
    {"default", {}},
    {"rgb_adaptive_6", {6, common::PngFilter::kAdaptive, false}},
    {"rgb_adaptive_9", {9, common::PngFilter::kAdaptive, false}},
    {"rgb_up_9", {9, common::PngFilter::kUp, false}},
    {"indexed_none_1", {1, common::PngFilter::kNone, true}},
    {"indexed_none_6", {6, common::PngFilter::kNone, true}},
    {"indexed_none_9", {9, common::PngFilter::kNone, true}},
    {"indexed_up_9", {9, common::PngFilter::kUp, true}},
    {"indexed_paeth_9", {9, common::PngFilter::kPaeth, true}},
    {"indexed_adaptive_9", {9, common::PngFilter::kAdaptive, true}},
};

void EncodeFigurePng(benchmark::State& state, const common::Recording* (*figure)(), int scale,
                     common::PngOptions options) {
  // The figure is fetched and rasterised before the loop, so only EncodePng is timed.
  const common::Bitmap picture = common::PlayBack(*figure(), scale);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = common::EncodePng(picture, options);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void EncodeFigureSvg(benchmark::State& state, const common::Recording* (*figure)()) {
  const common::Recording& recording = *figure();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string svg = common::ToSvg(recording);
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  // Each pass converts the same recording, so the size from the last one serves as the result.
  state.counters["bytes"] = static_cast<double>(bytes);
}

const common::Recording* Ohmwave() { return &OhmwaveFigure(); }
const common::Recording* Kinetrak() { return &KinetrakFigure(); }

// The initialiser runs before main, so the cases are registered by the time the library runs them.
// Each program gets 1 SVG case and 2 scales x 11 variants, 23 in all. Only function pointers are
// passed on here; a figure is made when one of its cases first runs.
const bool kRegistered = [] {
  for (const auto& [program, figure] :
       {std::pair{"ohmwave", &Ohmwave}, std::pair{"kinetrak", &Kinetrak}}) {
    benchmark::RegisterBenchmark((std::string("BM_FigureSvg/") + program).c_str(), EncodeFigureSvg,
                                 figure)
        ->Unit(benchmark::kMillisecond);
    for (const int scale : {1, 3}) {
      for (const Variant& v : kVariants) {
        // Gives names such as BM_FigurePng/kinetrak/scale3/indexed_up_9, so a benchmark filter can
        // pick a program, scale or variant.
        const std::string name = std::string("BM_FigurePng/") + program + "/scale" +
                                 std::to_string(scale) + "/" + v.name;
        benchmark::RegisterBenchmark(name.c_str(), EncodeFigurePng, figure, scale, v.options)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  return true;
}();

}  // namespace
