// SPDX-License-Identifier: GPL-3.0-or-later
// The motion model for every pair of track-bar positions and any number of
// ticks: runs started, ticked and drawn in any order, the bars changed
// between runs, and the time also set by hand to any value. Checks, after
// every frame: the row cache holds at most kCachedSamples samples, each equal
// to the row computed directly, and the rows the charts read equal the direct
// ones for every sample of the frame.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>

#include "fuzz/check.h"
#include "motion/model.h"

namespace {

using namespace motion;

void CheckRows(const MotionState& st) {
  const ChartRows& rows = st.rows;
  FUZZ_CHECK(rows.distance.size() == rows.velocity.size(), "one row of each chart per sample");
  FUZZ_CHECK(rows.distance.size() <= static_cast<std::size_t>(kCachedSamples), "cache bounded");
  FUZZ_CHECK(RowsAreCurrent(st), "a frame leaves the cache current");
  for (std::size_t i = 0; i < rows.distance.size(); ++i) {
    const auto k = static_cast<std::int32_t>(i + 1);
    FUZZ_CHECK(rows.distance[i] == DistanceRow(st, k), "cached distance row");
    FUZZ_CHECK(rows.velocity[i] == VelocityRow(st, k), "cached velocity row");
  }
  // The charts draw samples 1 .. SampleCount(t); a few past both ends too.
  const std::int32_t n = std::min(SampleCount(st.t), kCachedSamples + 8);
  for (std::int32_t k = -2; k <= n + 2; ++k) {
    FUZZ_CHECK(ChartDistanceRow(st, k) == DistanceRow(st, k), "chart distance row");
    FUZZ_CHECK(ChartVelocityRow(st, k) == VelocityRow(st, k), "chart velocity row");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  MotionState st;
  // The window loads a run at creation from the bars' positions.
  LoadRun(st, in.ConsumeIntegralInRange(-10, 10), in.ConsumeIntegralInRange(-5, 5));
  UpdateFrame(st);
  CheckRows(st);
  for (int step = 0; step < 32 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:  // "Start" with the bars where they are now
        LoadRun(st, in.ConsumeIntegralInRange(-10, 10), in.ConsumeIntegralInRange(-5, 5));
        break;
      case 1: {  // ticks, each drawing its frame
        const int ticks = in.ConsumeIntegralInRange(0, 800);
        for (int i = 0; i < ticks; ++i) {
          Step(st);
          UpdateFrame(st);
        }
        break;
      }
      case 2:  // a state set by hand
        st.t = in.ConsumeFloatingPoint<double>();
        break;
      case 3:  // a bar moved without a new run (the velocity bar redraws at once)
        st.v0 = in.ConsumeIntegralInRange(-10, 10);
        licz_zwrot(st);
        break;
    }
    UpdateFrame(st);
    CheckRows(st);
  }
  return 0;
}
