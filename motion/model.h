// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Straight-line motion with a constant acceleration, sampled in time: the
// state the main window owns, the physics on it, the reversal sample, and the
// pixel rules that place the car and the chart points. No drawing, no windows.
//
// Formulas are evaluated in common::Extended; a value is rounded to double
// only where it is stored (state fields and named intermediates).
#include <cstdint>
#include <vector>

#include "common/base/extended.h"

namespace motion {

using common::Extended;

// Motion time per timer tick, seconds.
inline constexpr double kDt = 0.0239;
// Samples per second of motion time; one sample is one chart column.
inline constexpr int kSamplesPerSecond = 26;
// n_zwrotu when the motion does not reverse: beyond every sample a run draws.
inline constexpr std::int32_t kNoReversal = 366;
// Row of 0 m in the distance chart.
inline constexpr std::int32_t kDistanceZeroRow = 280;

// The chart rows of a run's samples, each computed once: a tick adds about
// one sample, but both charts draw every sample of the run again. Row k - 1
// holds DistanceRow and VelocityRow of sample k for the v0, a and n_zwrotu
// kept beside them; a pure cache, so what it holds is what the functions give.
struct ChartRows {
  double v0 = 0;
  double a = 0;
  std::int32_t n_zwrotu = kNoReversal;
  std::vector<std::int32_t> distance;
  std::vector<std::int32_t> velocity;
};
// Samples the cache holds at most: beyond every sample a run draws, so that a
// state set by hand to a far time cannot make it grow without bound.
inline constexpr std::int32_t kCachedSamples = 400;

// The motion state, owned by the main window for the whole run.
struct MotionState {
  double t = 0;                             // motion time of the current run, s
  double dt = kDt;                          // motion time per tick, s
  double v0 = 0;                            // initial velocity, m/s (suwak2)
  double a = 0;                             // acceleration, m/s^2 (suwak1)
  double v = 0;                             // velocity at t shown in the readout, m/s
  std::int32_t n_zwrotu = kNoReversal;      // sample of the reversal
  std::int32_t s = 0;                       // distance travelled, whole metres
  std::int32_t x_auta = 0;                  // left edge of the car picture, pixels
  std::int32_t y_drogi = kDistanceZeroRow;  // row of the distance chart's last point
  std::int32_t y_predk = 0;                 // row of the velocity chart's last point
  ChartRows rows;                           // chart rows UpdateFrame has computed
};

// Position x(t) = v0 t + 0.5 a t t, metres.
Extended polozenie(const MotionState& st, double t);
// Velocity v(t) = a t + v0, m/s.
Extended predkosc(const MotionState& st, double t);
// Distance travelled up to sample k, metres, never negative: the position at
// k/26 s before the reversal, the farthest excursion plus the way back after.
double droga(const MotionState& st, std::int32_t k);
// n_zwrotu := 366, or the sample nearest to the reversal when v0 a < 0.
void licz_zwrot(MotionState& st);

// The load done at creation and by "Start": t = 0, dt = 0.0239, v0 and a from
// the track bars, y_drogi = 280, n_zwrotu recomputed. Nothing else changes.
void LoadRun(MotionState& st, int v0, int a);
// One timer tick of motion time: t := t + dt.
void Step(MotionState& st);
// Brings what the panels show and the stop test reads up to date for the
// present t, as one frame's drawings leave it: x_auta; y_predk and y_drogi,
// the rows of the last sample (left as they were when the frame has no
// sample); then v, and s read back from y_drogi. It also brings st.rows up
// to the frame's samples, so the charts read rows computed once per run.
void UpdateFrame(MotionState& st);
// The car's left edge beyond which a run ends at either end of the track.
// At the right: beyond column 702, the car's middle (35 columns further) at
// column 738 or beyond, by the 200 m mark at column 740. At the left the
// mirror image about 0 m (the middle at column 380): the left edge below
// column -12, the middle at column 22 or before, by the -200 m mark at
// column 20.
inline constexpr std::int32_t kRightEndColumn = 702;
inline constexpr std::int32_t kLeftEndColumn = -12;
// The stop test after a tick's frame: t beyond 14 s, or the car's left edge
// beyond kRightEndColumn or below kLeftEndColumn.
bool RunIsOver(const MotionState& st);

// Pixel rules. Each whole-number result saturates to the int range, so a
// state set by hand to a far time or position gives the nearest int column,
// row or count (never an overflow).
// Samples covered by a frame at time t: Round(26 t) (none when <= 0).
std::int32_t SampleCount(double t);
// Left edge of the car picture for a position in metres: Round(1.8 x) + 345.
std::int32_t CarColumn(Extended x);
// Row of sample k in the distance chart: 280 - Round(1.25 droga(k)).
std::int32_t DistanceRow(const MotionState& st, std::int32_t k);
// The distance read back from a distance-chart row: Round((280 - y) / 1.25).
std::int32_t DistanceFromRow(std::int32_t y_drogi);
// Row where the velocity line starts: Round(150 - 2.8 v0).
std::int32_t VelocityStartRow(const MotionState& st);
// Row of sample m in the velocity chart: Round(150 - 2.8 (v0 + a m / 26)).
std::int32_t VelocityRow(const MotionState& st, std::int32_t m);

// The rows the charts draw: DistanceRow and VelocityRow of sample k, read
// from st.rows where UpdateFrame has computed them for the present v0, a and
// n_zwrotu, computed otherwise.
inline bool RowsAreCurrent(const MotionState& st) {
  return st.rows.v0 == st.v0 && st.rows.a == st.a && st.rows.n_zwrotu == st.n_zwrotu;
}
inline std::int32_t ChartDistanceRow(const MotionState& st, std::int32_t k) {
  if (k >= 1 && static_cast<std::size_t>(k) <= st.rows.distance.size() && RowsAreCurrent(st))
    return st.rows.distance[static_cast<std::size_t>(k) - 1];
  return DistanceRow(st, k);
}
inline std::int32_t ChartVelocityRow(const MotionState& st, std::int32_t m) {
  if (m >= 1 && static_cast<std::size_t>(m) <= st.rows.velocity.size() && RowsAreCurrent(st))
    return st.rows.velocity[static_cast<std::size_t>(m) - 1];
  return VelocityRow(st, m);
}

}  // namespace motion
