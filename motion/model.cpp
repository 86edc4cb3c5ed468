// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/model.h"

#include <algorithm>
#include <cmath>

#include "common/base/geometry.h"
#include "common/base/numbers.h"

namespace motion {
namespace {

// Scale factors are held in doubles, so they are the nearest doubles.
constexpr double kTrackPixelsPerMetre = 1.8;
constexpr double kVelocityPixelsPerMetrePerSecond = 2.8;
constexpr Extended kDistancePixelsPerMetre = 1.25L;  // exact
constexpr std::int32_t kCarColumnAtZero = 345;       // the car's left edge at 0 m
constexpr std::int32_t kVelocityZeroRow = 150;

// Round(x), kept within +-2^40 so that it is defined for any x (NaN gives
// some value); every figure of a run lies far inside.
common::i64 RoundBounded(Extended x) {
  return common::Round(std::clamp(x, Extended(-0x1p40L), Extended(0x1p40L)));
}

// Round(x) saturated to the int range: a far time or position set by hand
// gives the nearest int, never a wrapped or overflowing one.
std::int32_t RoundToInt(Extended x) { return common::ClampToInt(RoundBounded(x)); }

}  // namespace

Extended polozenie(const MotionState& st, double t) {
  const Extended te = t;
  return Extended(st.v0) * te + 0.5L * Extended(st.a) * te * te;
}

Extended predkosc(const MotionState& st, double t) {
  return Extended(st.a) * Extended(t) + Extended(st.v0);
}

double droga(const MotionState& st, std::int32_t k) {
  const Extended v0 = st.v0;
  const Extended a = st.a;
  const std::int32_t N = st.n_zwrotu;
  double D;
  if (k < N) {
    D = static_cast<double>(v0 * k / 26 + 0.5L * a * k * k / 676);
  } else {
    const std::int32_t back = k - N;  // samples since the reversal
    D = static_cast<double>(v0 * N / 26 + 0.5L * a * N * N / 676 - 0.5L * a * back * back / 676);
  }
  return std::fabs(D);
}

void licz_zwrot(MotionState& st) {
  st.n_zwrotu = kNoReversal;
  if (Extended(st.v0) * Extended(st.a) < 0) {
    st.n_zwrotu = RoundToInt((-26 * Extended(st.v0)) / Extended(st.a));
  }
}

void LoadRun(MotionState& st, int v0, int a) {
  st.t = 0;
  st.dt = kDt;
  st.v0 = v0;
  st.a = a;
  st.y_drogi = kDistanceZeroRow;
  licz_zwrot(st);
}

void Step(MotionState& st) { st.t = static_cast<double>(Extended(st.t) + Extended(st.dt)); }

namespace {

// Extends the cached rows to samples 1..n (up to kCachedSamples), starting
// afresh when v0, a or n_zwrotu differ from those they were computed for.
void ExtendChartRows(MotionState& st, std::int32_t n) {
  ChartRows& rows = st.rows;
  if (!RowsAreCurrent(st)) {
    rows.v0 = st.v0;
    rows.a = st.a;
    rows.n_zwrotu = st.n_zwrotu;
    rows.distance.clear();
    rows.velocity.clear();
  }
  const std::int32_t last = std::min(n, kCachedSamples);
  for (auto k = static_cast<std::int32_t>(rows.distance.size()) + 1; k <= last; ++k) {
    rows.distance.push_back(DistanceRow(st, k));
    rows.velocity.push_back(VelocityRow(st, k));
  }
}

}  // namespace

void UpdateFrame(MotionState& st) {
  st.x_auta = CarColumn(polozenie(st, st.t));
  const std::int32_t n = SampleCount(st.t);
  ExtendChartRows(st, n);
  if (n >= 1) {
    st.y_predk = ChartVelocityRow(st, n);
    st.y_drogi = ChartDistanceRow(st, n);
  }
  st.v = static_cast<double>(predkosc(st, st.t));
  st.s = DistanceFromRow(st.y_drogi);
}

bool RunIsOver(const MotionState& st) {
  return st.t > 14.0 || st.x_auta > kRightEndColumn || st.x_auta < kLeftEndColumn;
}

std::int32_t SampleCount(double t) { return RoundToInt(kSamplesPerSecond * Extended(t)); }

std::int32_t CarColumn(Extended x) {
  return common::ClampToInt(RoundBounded(x * Extended(kTrackPixelsPerMetre)) + kCarColumnAtZero);
}

std::int32_t DistanceRow(const MotionState& st, std::int32_t k) {
  return kDistanceZeroRow - RoundToInt(kDistancePixelsPerMetre * Extended(droga(st, k)));
}

std::int32_t DistanceFromRow(std::int32_t y_drogi) {
  return RoundToInt(Extended(kDistanceZeroRow - y_drogi) / kDistancePixelsPerMetre);
}

std::int32_t VelocityStartRow(const MotionState& st) {
  return RoundToInt(kVelocityZeroRow -
                    Extended(kVelocityPixelsPerMetrePerSecond) * Extended(st.v0));
}

std::int32_t VelocityRow(const MotionState& st, std::int32_t m) {
  const Extended v = Extended(st.v0) + (Extended(m) * Extended(st.a)) / 26;
  return RoundToInt(kVelocityZeroRow - v * Extended(kVelocityPixelsPerMetrePerSecond));
}

}  // namespace motion
