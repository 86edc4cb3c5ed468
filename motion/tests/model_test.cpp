// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace motion {
namespace {

MotionState Loaded(int v0, int a) {
  MotionState st;
  LoadRun(st, v0, a);
  return st;
}

struct ReversalCase {
  int v0;
  int a;
  std::int32_t n_zwrotu;
};

class LiczZwrotTest : public ::testing::TestWithParam<ReversalCase> {};

TEST_P(LiczZwrotTest, GivesTheSampleNearestTheReversal) {
  const ReversalCase& c = GetParam();
  MotionState st;
  st.n_zwrotu = -7;  // whatever it held before
  st.v0 = c.v0;
  st.a = c.a;
  licz_zwrot(st);
  EXPECT_EQ(st.n_zwrotu, c.n_zwrotu) << "v0 " << c.v0 << " a " << c.a;
}

INSTANTIATE_TEST_SUITE_P(Table, LiczZwrotTest,
                         ::testing::Values(ReversalCase{5, -2, 65},    // reversal at 2.5 s
                                           ReversalCase{1, -4, 6},     // 6.5 goes to the even 6
                                           ReversalCase{3, -4, 20},    // 19.5 goes to the even 20
                                           ReversalCase{-10, 5, 52},   // moving left, braking
                                           ReversalCase{1, -5, 5},     // 5.2, the earliest reversal
                                           ReversalCase{-1, 5, 5},     //
                                           ReversalCase{10, -1, 260},  // the latest reversal
                                           ReversalCase{0, 3, 366},    // zero product: no reversal
                                           ReversalCase{4, 0, 366},    //
                                           ReversalCase{0, 0, 366},    //
                                           ReversalCase{2, 3, 366},    // same signs: no reversal
                                           ReversalCase{-2, -3, 366}));

TEST(LiczZwrotTest, StaysWithinTheSamplesOfARunForEveryTrackBarPair) {
  for (int v0 = -10; v0 <= 10; ++v0) {
    for (int a = -5; a <= 5; ++a) {
      const MotionState st = Loaded(v0, a);
      if (v0 * a < 0) {
        EXPECT_GE(st.n_zwrotu, 5) << v0 << " " << a;
        EXPECT_LE(st.n_zwrotu, 260) << v0 << " " << a;
      } else {
        EXPECT_EQ(st.n_zwrotu, 366) << v0 << " " << a;
      }
    }
  }
}

TEST(DrogaTest, FoldsAtTheReversal) {
  const MotionState st = Loaded(5, -2);
  ASSERT_EQ(st.n_zwrotu, 65);
  EXPECT_EQ(droga(st, 0), 0.0);
  EXPECT_EQ(droga(st, 26), 4.0);                            // 5 - 1 after one second
  EXPECT_EQ(droga(st, 65), 6.25);                           // the farthest point
  EXPECT_EQ(droga(st, 130), 12.5);                          // there and back again ...
  EXPECT_EQ(static_cast<double>(polozenie(st, 5.0)), 0.0);  // ... to the start
  EXPECT_EQ(DistanceRow(st, 130), 264);                     // 15.625 pixels -> 16
  EXPECT_EQ(DistanceFromRow(264), 13);                      // 16 / 1.25 = 12.8 -> 13
}

TEST(DrogaTest, KeepsGrowingWhileACarMovingLeftComesBack) {
  const MotionState st = Loaded(-10, 5);
  ASSERT_EQ(st.n_zwrotu, 52);
  EXPECT_DOUBLE_EQ(droga(st, 52), 10.0);
  EXPECT_DOUBLE_EQ(droga(st, 104), 20.0);  // back at 0 m after 4 s
  EXPECT_LT(polozenie(st, 3.9), 0);
  EXPECT_GT(polozenie(st, 4.1), 0);
  EXPECT_GT(droga(st, 130), droga(st, 104));
}

// 22 m is 27.5 pixels, a half that goes to the even 28. Only the extended
// evaluation lands exactly on 22; in plain doubles the sum comes out just
// below and the row would be one lower.
TEST(DrogaTest, AHalfPixelAfterTheReversalNeedsExtendedPrecision) {
  for (int direction : {1, -1}) {
    const MotionState st = Loaded(3 * direction, -4 * direction);
    ASSERT_EQ(st.n_zwrotu, 20);
    EXPECT_EQ(droga(st, 104), 22.0) << direction;
    EXPECT_EQ(DistanceRow(st, 104), 280 - 28) << direction;
    EXPECT_EQ(DistanceFromRow(280 - 28), 22) << direction;  // 22.4
  }
}

TEST(DrogaTest, IsTheDistanceFromTheStartWithoutReversal) {
  const MotionState st = Loaded(-3, -1);
  for (int k : {1, 26, 100, 364}) {
    const double t = k / 26.0;
    EXPECT_NEAR(droga(st, k), std::fabs(-3 * t - 0.5 * t * t), 1e-9) << k;
  }
}

// The chart's line and the readout must never fall: every track-bar pair,
// every sample of a run.
TEST(DrogaTest, NeverDecreasesOverARun) {
  for (int v0 = -10; v0 <= 10; ++v0) {
    for (int a = -5; a <= 5; ++a) {
      const MotionState st = Loaded(v0, a);
      for (int k = 1; k <= 364; ++k) {
        ASSERT_GE(droga(st, k), droga(st, k - 1)) << "v0 " << v0 << " a " << a << " k " << k;
        ASSERT_LE(DistanceRow(st, k), DistanceRow(st, k - 1))
            << "v0 " << v0 << " a " << a << " k " << k;
      }
    }
  }
}

TEST(PhysicsTest, PositionAndVelocity) {
  const MotionState st = Loaded(10, 5);
  EXPECT_DOUBLE_EQ(static_cast<double>(polozenie(st, 2.0)), 30.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(predkosc(st, 2.0)), 20.0);
  const MotionState backwards = Loaded(-3, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(polozenie(backwards, 1.0)), -3.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(predkosc(backwards, 7.0)), -3.0);
}

struct CarColumnCase {
  double metres;
  std::int32_t x_auta;
};

class CarColumnTest : public ::testing::TestWithParam<CarColumnCase> {};

TEST_P(CarColumnTest, ScalesAt1Point8PixelsPerMetreFrom345) {
  EXPECT_EQ(CarColumn(GetParam().metres), GetParam().x_auta) << GetParam().metres;
}

INSTANTIATE_TEST_SUITE_P(Table, CarColumnTest,
                         ::testing::Values(CarColumnCase{0, 345},
                                           CarColumnCase{198, 701},  // 356.4 -> 356
                                           CarColumnCase{199, 703},  // 358.2 -> 358
                                           CarColumnCase{200, 705},  // the 200 m mark
                                           CarColumnCase{-50, 255},  // -90
                                           CarColumnCase{-192, -1},  // -345.6 -> -346
                                           CarColumnCase{-300, -195}));

// Far positions (a state set by hand) saturate to the int range instead of
// overflowing past it or wrapping around.
TEST(CarColumnTest, FarPositionsSaturate) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    Extended metres;
    std::int32_t x_auta;
  } cases[] = {
      {(0x1p31L - 100) / 1.8L, kMax},  // the column of the car's edge is past the int range
      {0x1p31L / 1.8L, kMax},          // the scaled position is past the int range
      {1e300L, kMax},
      {-0x1p31L / 1.8L, kMin + 345},
      {-(0x1p31L + 400) / 1.8L, kMin},
      {-1e300L, kMin},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CarColumn(c.metres), c.x_auta) << static_cast<double>(c.metres);

  MotionState st = Loaded(10, 0);
  st.t = static_cast<double>((0x1p31L - 100) / 18);  // 10 m/s
  UpdateFrame(st);
  EXPECT_EQ(st.x_auta, kMax);
  EXPECT_TRUE(RunIsOver(st));
  EXPECT_EQ(SampleCount(st.t), kMax);
  EXPECT_EQ(SampleCount(-1e300), kMin);
}

TEST(CarColumnTest, AfterSixtyTicksAtTenAndFive) {
  MotionState st = Loaded(10, 5);
  for (int i = 0; i < 60; ++i) Step(st);
  EXPECT_NEAR(st.t, 1.434, 1e-12);
  EXPECT_NEAR(static_cast<double>(polozenie(st, st.t)), 19.48089, 1e-5);
  EXPECT_EQ(CarColumn(polozenie(st, st.t)), 380);
  EXPECT_NEAR(static_cast<double>(predkosc(st, st.t)), 17.17, 1e-9);
}

TEST(StopTest, TheTimeLimitIsPassedAtThe586thTick) {
  MotionState st = Loaded(-10, 0);
  Step(st);
  EXPECT_EQ(st.t, 0.0239);
  EXPECT_EQ(SampleCount(st.t), 1);  // 0.6214 -> one sample on the first tick
  for (int tick = 2; tick <= 585; ++tick) Step(st);
  EXPECT_NEAR(st.t, 13.9815, 1e-9);
  EXPECT_FALSE(RunIsOver(st));
  Step(st);
  EXPECT_NEAR(st.t, 14.0054, 1e-9);
  EXPECT_TRUE(RunIsOver(st));
  EXPECT_EQ(SampleCount(st.t), 364);
}

TEST(StopTest, TheCarStopsOnlyBeyondEitherEndColumn) {
  struct Case {
    double t;
    std::int32_t x_auta;
    bool over;
  };
  const Case cases[] = {
      {1, 702, false},     // the right end reached, not passed
      {1, 703, true},      // passed at the right
      {1, -12, false},     // the mirror image at the left: reached, not passed
      {1, -13, true},      // passed at the left
      {1, -5000, true},    // far off to the left
      {14.0, 380, false},  // strictly beyond 14 s
      {14.0001, 380, true},
  };
  for (const Case& c : cases) {
    MotionState st = Loaded(1, 0);
    st.t = c.t;
    st.x_auta = c.x_auta;
    EXPECT_EQ(RunIsOver(st), c.over) << c.t << " s at column " << c.x_auta;
  }
}

// The two ends mirror each other about 0 m: the fastest run to the left (v0 =
// -10, a = -5) ends at the first tick after which the car's middle has
// passed the -200 m mark, long before 14 s, on the same tick as the fastest
// run to the right ends at the 200 m mark.
TEST(StopTest, TheFastestRunsEndAtTheirEndOfTheTrack) {
  struct Case {
    int v0, a;
    bool (*passed)(std::int32_t middle);
  };
  const Case cases[] = {
      {10, 5, [](std::int32_t middle) { return middle >= 738; }},
      {-10, -5, [](std::int32_t middle) { return middle <= 22; }},
  };
  std::vector<int> last_ticks;
  for (const Case& c : cases) {
    MotionState st = Loaded(c.v0, c.a);
    int ticks = 0;
    bool passed_before = false;
    while (!RunIsOver(st) && ticks < 1000) {
      passed_before = c.passed(st.x_auta + 35);
      Step(st);
      UpdateFrame(st);
      ++ticks;
    }
    EXPECT_LT(st.t, 14.0) << c.v0;
    EXPECT_TRUE(c.passed(st.x_auta + 35)) << c.v0;
    EXPECT_FALSE(passed_before) << c.v0;
    last_ticks.push_back(ticks);
  }
  EXPECT_EQ(last_ticks[0], last_ticks[1]);
}

TEST(SampleCountTest, RoundsTwentySixPerSecond) {
  EXPECT_EQ(SampleCount(0), 0);
  EXPECT_EQ(SampleCount(0.01), 0);
  EXPECT_EQ(SampleCount(1.0), 26);
  EXPECT_EQ(SampleCount(5.0), 130);
  EXPECT_EQ(SampleCount(14.0), 364);
}

TEST(VelocityRowTest, FollowsTheVelocityAt2Point8PixelsPerMetrePerSecond) {
  struct Case {
    int v0, a, m;
    std::int32_t row;
  };
  const Case cases[] = {
      {10, 0, 1, 122},  {10, 0, 364, 122}, {-5, 0, 200, 164}, {10, 5, 26, 108},
      {5, -2, 65, 150}, {0, 0, 10, 150},   {10, 5, 364, -74},  // 80 m/s, far above
  };
  for (const Case& c : cases) {
    const MotionState st = Loaded(c.v0, c.a);
    EXPECT_EQ(VelocityRow(st, c.m), c.row) << c.v0 << " " << c.a << " " << c.m;
  }
  EXPECT_EQ(VelocityStartRow(Loaded(10, 5)), 122);
  EXPECT_EQ(VelocityStartRow(Loaded(-5, 1)), 164);
  EXPECT_EQ(VelocityStartRow(Loaded(-10, 1)), 178);
}

TEST(LoadRunTest, ResetsTheRunButKeepsWhatTheDrawingsWrote) {
  MotionState st;
  st.t = 7.3;
  st.dt = 1;
  st.v = 4;
  st.s = 17;
  st.x_auta = 500;
  st.y_drogi = 120;
  st.y_predk = 90;
  LoadRun(st, 5, -2);
  EXPECT_EQ(st.t, 0.0);
  EXPECT_EQ(st.dt, 0.0239);
  EXPECT_EQ(st.v0, 5.0);
  EXPECT_EQ(st.a, -2.0);
  EXPECT_EQ(st.y_drogi, 280);
  EXPECT_EQ(st.n_zwrotu, 65);
  EXPECT_EQ(st.v, 4.0);
  EXPECT_EQ(st.s, 17);
  EXPECT_EQ(st.x_auta, 500);
  EXPECT_EQ(st.y_predk, 90);
}

// What one frame leaves in the state: the car's column, the last sample's
// rows (kept from before when the frame has no sample), v, and s read back
// from the distance row.
TEST(UpdateFrameTest, WritesWhatAFrameShows) {
  struct Case {
    const char* name;
    int v0, a;
    double t;
    std::int32_t x_auta, y_predk, y_drogi, s;
    double v;
  };
  const Case cases[] = {
      {"NoSampleKeepsTheRows", -4, 2, 0.0, 345, 90, 200, 64, -4.0},
      {"FirstTick", 10, 0, 0.0239, 345, 122, 280, 0, 10.0},
      {"Reversal", 5, -2, 5.0, 345, 164, 264, 13, -5.0},
      {"FullRunOffTheChart", 10, 5, 14.0, 345 + 1134, -74, -508, 630, 80.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MotionState st = Loaded(c.v0, c.a);
    st.t = c.t;
    st.y_predk = 90;
    st.y_drogi = 200;
    UpdateFrame(st);
    EXPECT_EQ(st.x_auta, c.x_auta);
    EXPECT_EQ(st.y_predk, c.y_predk);
    EXPECT_EQ(st.y_drogi, c.y_drogi);
    EXPECT_EQ(st.s, c.s);
    EXPECT_EQ(st.v, c.v);
    EXPECT_EQ(st.t, c.t);
  }
}

// The charts read their rows from what UpdateFrame cached; they must always
// be the rows the pixel rules give, also when the state changed behind the
// cache's back (bars moved without a new run, a time set by hand).
TEST(ChartRowsTest, AreTheRowsThePixelRulesGive) {
  const auto expect_rows = [](const MotionState& st, std::int32_t n) {
    for (std::int32_t k = 1; k <= n; ++k) {
      ASSERT_EQ(ChartDistanceRow(st, k), DistanceRow(st, k)) << "sample " << k;
      ASSERT_EQ(ChartVelocityRow(st, k), VelocityRow(st, k)) << "sample " << k;
    }
  };
  MotionState st = Loaded(5, -2);  // reverses at sample 65
  for (st.t = 0; st.t < 14.0; st.t += kDt) UpdateFrame(st);
  expect_rows(st, SampleCount(st.t));
  EXPECT_EQ(st.rows.distance.size(), static_cast<std::size_t>(SampleCount(st.t)));

  st.a = 3;  // changed without LoadRun: the cached rows are for a = -2
  expect_rows(st, 364);
  licz_zwrot(st);  // n_zwrotu changes too
  expect_rows(st, 364);
  UpdateFrame(st);
  expect_rows(st, 364);

  LoadRun(st, 5, -2);  // the same run again starts at t = 0 with fewer samples
  st.t = 1.0;
  UpdateFrame(st);
  expect_rows(st, 364);

  st.t = 1e6;  // far beyond a run: the cache stays bounded
  UpdateFrame(st);
  EXPECT_EQ(st.rows.distance.size(), static_cast<std::size_t>(kCachedSamples));
  expect_rows(st, kCachedSamples + 10);
  EXPECT_EQ(st.y_drogi, DistanceRow(st, SampleCount(st.t)));
}

}  // namespace
}  // namespace motion
