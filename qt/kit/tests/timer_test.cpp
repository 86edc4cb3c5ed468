// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

namespace common::qt {
namespace {

// The rule under test is which call restarts the countdown, read from the
// remaining time; the waits only make a restart visible.
TEST(TimerTest, StartsEnabledWithTheDefaultInterval) {
  Timer timer;
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_TRUE(timer.IsRunning());
}

TEST(TimerTest, SettingTheSameIntervalDoesNotRestart) {
  Timer timer(nullptr, 1000, true);
  QTest::qWait(120);
  timer.SetInterval(1000);
  // At least 120 of the 1000 ms have passed, leaving 880 at most; a restarted countdown would read
  // close to 1000.
  EXPECT_LE(timer.RemainingTime(), 900);
}

TEST(TimerTest, SettingANewIntervalRestartsWithIt) {
  Timer timer(nullptr, 1000, true);
  timer.SetInterval(30);
  // The countdown of 1000 ms has barely begun, so a value of 30 or less can only come from the new
  // interval.
  EXPECT_LE(timer.RemainingTime(), 30);
  EXPECT_TRUE(timer.IsRunning());
}

TEST(TimerTest, EnablingStartsAFullIntervalAndDisablingStops) {
  Timer timer(nullptr, 1000, true);
  QTest::qWait(120);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.RemainingTime(), -1);
  timer.SetEnabled(true);
  // A countdown merely resumed would have 880 ms left at most, so more than 900 shows a full new
  // interval.
  EXPECT_GT(timer.RemainingTime(), 900);
  // Enabling an enabled timer is no restart.
  QTest::qWait(120);
  timer.SetEnabled(true);
  EXPECT_LE(timer.RemainingTime(), 900);
}

TEST(TimerTest, IntervalChangeWhileDisabledStaysStopped) {
  Timer timer(nullptr, 1000, false);
  timer.SetInterval(30);
  EXPECT_FALSE(timer.IsRunning());
  timer.SetEnabled(true);
  // The interval set while disabled was kept and is used now.
  EXPECT_LE(timer.RemainingTime(), 30);
}

TEST(TimerTest, TicksCallTheHandler) {
  Timer timer(nullptr, 5, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  QElapsedTimer clock;
  clock.start();
  while (ticks < 3 && clock.elapsed() < 5000) QTest::qWait(10);
  EXPECT_GE(ticks, 3);
  timer.SetEnabled(false);
  // Counted after the stop; the 50 ms that follow would hold about ten ticks of 5 ms.
  const int stopped_at = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
}  // namespace common::qt
