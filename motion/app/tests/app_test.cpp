// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/app.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/base/numbers.h"
#include "motion/app/readout.h"

namespace motion {
namespace {

using common::app::Change;
using common::app::Changes;
using common::app::TimerSetting;

bool SameBitmap(const common::Bitmap& a, const common::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

std::vector<std::string> MemoOf(const Changes& c) {
  const Change* memo = c.Last(Change::Kind::kMemo, "Memo1");
  return memo ? memo->lines : std::vector<std::string>{};
}

class MotionAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SetDecimalSeparator(".");
    created = app.FormCreate();
  }
  void TearDown() override { common::SetDecimalSeparator("."); }
  // Sets the bars and starts a run.
  Changes Start(int a, int v0) {
    app.BarMoved("suwak1", a);
    app.BarMoved("suwak2", v0);
    return app.Command("Start1");
  }
  // Ticks while the timer runs; the number of ticks.
  int RunToEnd(Changes* last = nullptr) {
    int ticks = 0;
    while (app.Timer().enabled && ticks < 10000) {
      Changes c = app.Tick();
      ++ticks;
      if (last) *last = std::move(c);
    }
    return ticks;
  }
  App app;
  Changes created;
};

TEST_F(MotionAppTest, FormCreateStopsTheTimerAndDrawsEveryPanel) {
  EXPECT_EQ(created.TimerOf(), (TimerSetting{false, 20}));
  for (const char* image : {"rysunek1", "wykres1", "wykres2"}) {
    const common::Bitmap* picture = app.Picture(image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(created.RepaintOf(image), picture->Bounds()) << image;
    EXPECT_TRUE(created.DescriptionOf(image)) << image;
  }
  EXPECT_EQ(MemoOf(created),
            (std::vector<std::string>{" v = 0.00 [m/s]", " s = 0 [m]", " x = 0 [m]"}));
  EXPECT_TRUE(app.IsEnabled("Start1"));
}

TEST_F(MotionAppTest, StartWithBothBarsAtZeroIsRefusedWithItsMessage) {
  app.state.t = 3;  // the load comes before the check
  const Changes c = app.Command("Start1");
  EXPECT_EQ(c.MessageOf(), "Wybierz prędkość początkową lub przyspieszenie różne od zera !");
  EXPECT_EQ(c.TimerOf(), std::nullopt);
  EXPECT_EQ(c.EnabledOf("Start1"), std::nullopt);
  EXPECT_EQ(app.state.t, 0.0);
  EXPECT_FALSE(app.Timer().enabled);
}

TEST_F(MotionAppTest, OnlyTheInitialVelocityRedrawsAtOnce) {
  const Changes a = app.BarMoved("suwak1", -2);
  EXPECT_EQ(a.Last(Change::Kind::kReading, "suwak1")->target, "suwak1");
  EXPECT_TRUE(a.RepaintOf("rysunek1").IsEmpty());
  EXPECT_EQ(app.state.a, -2.0);
  EXPECT_EQ(app.BarText("suwak1"), "-2 m/s\u00B2");
  const Changes v0 = app.BarMoved("suwak2", 5);
  EXPECT_FALSE(v0.RepaintOf("rysunek1").IsEmpty());
  EXPECT_EQ(MemoOf(v0)[0], " v = 5.00 [m/s]");
  EXPECT_EQ(app.BarText("suwak2"), "5 m/s");
  EXPECT_EQ(app.BarQuantity("suwak2", -7), -7.0);
}

// Whole runs: how each ends, and what the window shows then.
TEST_F(MotionAppTest, RunsEndAtTheTimeLimitOrAnEndOfTheTrack) {
  enum End { kTimeLimit, kRightEnd, kLeftEnd };
  struct Case {
    int a, v0;
    End end;
  };
  const Case cases[] = {
      {-2, 5, kTimeLimit}, {5, 10, kRightEnd}, {0, 3, kTimeLimit}, {-5, -10, kLeftEnd}};
  for (const Case& k : cases) {
    App run;
    run.FormCreate();
    run.BarMoved("suwak1", k.a);
    run.BarMoved("suwak2", k.v0);
    const Changes start = run.Command("Start1");
    EXPECT_EQ(start.TimerOf(), (TimerSetting{true, 20}));
    for (const char* locked : {"suwak1", "suwak2", "Start1"}) {
      EXPECT_EQ(start.EnabledOf(locked), false) << locked;
      EXPECT_FALSE(run.IsEnabled(locked));
    }
    int ticks = 0;
    Changes last;
    double t_before = 0;
    while (run.Timer().enabled && ticks < 1000) {
      t_before = run.state.t;
      last = run.Tick();
      ++ticks;
    }
    ASSERT_LT(ticks, 1000);
    EXPECT_EQ(last.TimerOf(), (TimerSetting{false, 20}));
    for (const char* unlocked : {"suwak1", "suwak2", "Start1"})
      EXPECT_EQ(last.EnabledOf(unlocked), true) << unlocked;
    EXPECT_EQ(run.state.t, 0.0);  // reset after the stop test
    const double t_end = t_before + kDt;
    switch (k.end) {
      case kRightEnd:
        EXPECT_GT(run.state.x_auta, 702);
        EXPECT_LE(t_end, 14.0);
        break;
      case kLeftEnd:
        EXPECT_LT(run.state.x_auta, -12);
        EXPECT_LE(t_end, 14.0);
        break;
      case kTimeLimit:
        EXPECT_GT(t_end, 14.0);
        EXPECT_EQ(ticks, 586);
        break;
    }
    // The last frame's readout stays in the memo.
    EXPECT_FALSE(MemoOf(last).empty());
  }
}

TEST_F(MotionAppTest, PauseAndContinueKeepTheRunAndItsLocks) {
  Start(-2, 5);
  for (int i = 0; i < 50; ++i) app.Tick();
  const double t = app.state.t;
  EXPECT_EQ(app.Command("Pauza1").TimerOf(), (TimerSetting{false, 20}));
  EXPECT_FALSE(app.IsEnabled("suwak1"));
  // Locked bars refuse a move, whoever asks (assistive technology too), and
  // a locked Start does nothing.
  EXPECT_TRUE(app.BarMoved("suwak1", 3).Empty());
  EXPECT_TRUE(app.BarMoved("suwak2", -8).Empty());
  EXPECT_TRUE(app.Command("Start1").Empty());
  EXPECT_EQ(app.state.a, -2.0);
  EXPECT_EQ(app.state.v0, 5.0);
  EXPECT_EQ(app.state.t, t);
  EXPECT_EQ(app.Command("Kontynuacja1").TimerOf(), (TimerSetting{true, 20}));
  const Changes tick = app.Tick();
  EXPECT_DOUBLE_EQ(app.state.t, t + kDt);
  const ReadoutLines lines = FormatReadout(app.state);
  EXPECT_EQ(MemoOf(tick), (std::vector<std::string>(lines.begin(), lines.end())));
  RunToEnd();
  EXPECT_TRUE(app.IsEnabled("suwak1"));
  EXPECT_FALSE(app.BarMoved("suwak1", 3).Empty());
}

TEST_F(MotionAppTest, ATickDrawsTrackVelocityThenDistanceAndTheReadout) {
  Start(1, 2);
  const Changes tick = app.Tick();
  std::vector<std::string> order;
  for (const Change& c : tick.Steps())
    if (c.kind == Change::Kind::kDescription || c.kind == Change::Kind::kMemo)
      order.push_back(c.target);
  EXPECT_EQ(order, (std::vector<std::string>{"rysunek1", "wykres2", "wykres1", "Memo1"}));
  common::SetDecimalSeparator(",");
  EXPECT_EQ(MemoOf(app.Tick())[0], " v = 2,05 [m/s]");
}

// A screen reader hears the moving drawings about twice a second while a
// run goes, and always at its first frame, a pause and its last frame; in
// between the texts still change (quietly), so what it asks for is current.
TEST_F(MotionAppTest, ARunIsAnnouncedTwiceASecondAndAtItsStartPauseAndEnd) {
  const auto announced = [](const Changes& c) {
    int n = 0;
    for (const Change& step : c.Steps())
      if ((step.kind == Change::Kind::kDescription || step.kind == Change::Kind::kMemo) &&
          step.flag)
        ++n;
    return n;
  };
  Start(-2, 5);
  EXPECT_EQ(announced(app.Tick()), 4);  // the first frame: three drawings and the readout
  int ticks = 1, total = 4;
  std::string last_quiet;
  for (; ticks < 250; ++ticks) {
    const Changes c = app.Tick();
    total += announced(c);
    if (announced(c) == 0) {
      last_quiet = *c.DescriptionOf("wykres1");
      EXPECT_NE(last_quiet.find(common::IntToStr(app.state.s) + " m"), std::string::npos);
    }
  }
  const double seconds = ticks * 0.020;  // a tick every 20 ms
  EXPECT_LE(total / seconds, 4 * 2.5);
  EXPECT_GE(total / seconds, 4 * 1.5);
  EXPECT_FALSE(last_quiet.empty());
  // A pause tells the frame that stays.
  EXPECT_EQ(announced(app.Command("Pauza1")), 3);
  EXPECT_EQ(announced(app.Command("Pauza1")), 0);  // paused already
  app.Command("Kontynuacja1");
  EXPECT_EQ(announced(app.Tick()), 4);
  // The last frame of a run is told whatever the schedule.
  Changes last;
  RunToEnd(&last);
  EXPECT_EQ(announced(last), 4);
}

TEST_F(MotionAppTest, RenderingTheStateEqualsTheWindowsPanels) {
  Start(-2, 5);
  for (int i = 0; i < 130; ++i) app.Tick();
  for (const char* image : {"rysunek1", "wykres1", "wykres2"}) {
    const common::Bitmap* shown = app.Picture(image);
    common::Bitmap fresh(shown->Width(), shown->Height());
    common::RasterCanvas canvas(fresh);
    app.Render(image, canvas);
    EXPECT_TRUE(SameBitmap(fresh, *shown)) << image;
  }
}

// A track bar only sends positions of its range; one from outside it (a
// front end's or assistive technology's slip) counts as the nearer end, so
// a and v0 stay whole numbers the bars can give.
TEST_F(MotionAppTest, APositionOutsideABarsRangeCountsAsTheNearerEnd) {
  struct Case {
    const char* bar;
    int position;
    int end;
  };
  const Case cases[] = {
      {"suwak1", 6, 5},   {"suwak1", INT_MAX, 5},  {"suwak1", -6, -5},   {"suwak1", INT_MIN, -5},
      {"suwak2", 11, 10}, {"suwak2", INT_MAX, 10}, {"suwak2", -11, -10}, {"suwak2", INT_MIN, -10},
  };
  for (const Case& k : cases) {
    app.BarMoved(k.bar, k.position);
    EXPECT_EQ(app.Position(k.bar), k.end) << k.bar << " " << k.position;
    EXPECT_EQ(std::string_view(k.bar) == "suwak1" ? app.state.a : app.state.v0, k.end)
        << k.bar << " " << k.position;
    EXPECT_EQ(app.BarText(k.bar), std::string_view(k.bar) == "suwak1" ? AccelerationValue(k.end)
                                                                      : InitialVelocityValue(k.end))
        << k.bar << " " << k.position;
  }
}

TEST_F(MotionAppTest, MenuCommands) {
  EXPECT_EQ(app.Command("Koniec1").ExitOf(), 0);
  EXPECT_EQ(app.Command("Oprogramie1").Steps().at(0).window, common::app::InfoWindow::kAbout);
  EXPECT_EQ(app.Command("Opisprogramu1").Steps().at(0).window,
            common::app::InfoWindow::kDescription);
  EXPECT_TRUE(app.Command("Kontynuacja1").TimerOf()->enabled);  // a free run of the timer
}

}  // namespace
}  // namespace motion
