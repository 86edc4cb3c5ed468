// SPDX-License-Identifier: GPL-3.0-or-later
// Classroom mode's menu and commands, and figures without a window.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/app/lesson.h"
#include "common/base/numbers.h"
#include "common/gfx/playback.h"
#include "common/testing/languages.h"
#include "common/testing/png_reader.h"
#include "motion/app/app.h"
#include "motion/app/figure_export.h"
#include "motion/app/readout.h"

namespace motion {
namespace {

using common::app::Change;
using common::app::Changes;
using common::app::TimerSetting;
namespace lesson = common::app;

// The same order as the array of saved pictures in StopRunEndsARunAsTheStopTestDoes, which is
// compared with it index by index.
constexpr const char* kAreas[] = {"rysunek1", "wykres1", "wykres2"};

bool SamePixels(const common::Bitmap& a, const common::Bitmap& b) {
  // The sizes are compared first, so the loops below never ask b for a pixel outside it.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// Compares what two windows show, pixel by pixel. Both apps need FormCreate before this, since the
// pictures are dereferenced without a check.
bool SameAreas(App& a, App& b) {
  for (const char* area : kAreas)
    if (!SamePixels(*a.Picture(area), *b.Picture(area))) return false;
  return true;
}

// The part of `figure` at `place`.
common::Bitmap Cut(const common::Bitmap& figure, const common::app::Place& place) {
  // Window coordinates serve as figure coordinates here: the figure begins 8 pixels left of and
  // above the track, which stands at (8, 8), so its origin is the window's. This holds for a
  // figure played back at scale 1 only.
  common::Bitmap part(place.width, place.height);
  for (int y = 0; y < place.height; ++y)
    for (int x = 0; x < place.width; ++x)
      part.SetPixel(x, y, figure.Pixel(place.left + x, place.top + y));
  return part;
}

// Supplies an app in classroom mode with its window created. The decimal separator is shared by
// the whole program, so it is set to a point before each test and put back after it, whatever the
// test chose in between.
class MotionClassroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SetDecimalSeparator(".");
    app.FormCreate();
  }
  void TearDown() override { common::SetDecimalSeparator("."); }
  // Takes the app as a parameter so that a second one can be started in the same way for
  // comparison. The bars move before "Start", which locks them, and at least one must be other
  // than 0 or the start is refused.
  void Start(App& a, int accel, int v0) {
    a.BarMoved("suwak1", accel);
    a.BarMoved("suwak2", v0);
    a.Command("Start1");
  }
  App app{true};
};

TEST(MotionClassroomFormTest, TheLessonMenuStandsBeforeHelpOnlyInClassroomMode) {
  auto top_level = [](const common::app::Form& form) {
    std::vector<std::string> names;
    // Items with a parent belong to a submenu, so only the menu bar itself is listed.
    for (const common::app::MenuItem& item : form.menu)
      if (item.parent.empty()) names.push_back(item.name);
    return names;
  };
  EXPECT_EQ(top_level(App().MainForm()),
            (std::vector<std::string>{"Start1", "Pauza1", "Kontynuacja1", "Koniec1", "Pomoc1"}));
  const common::app::Form& form = App(true).MainForm();
  EXPECT_EQ(top_level(form), (std::vector<std::string>{"Start1", "Pauza1", "Kontynuacja1",
                                                       "Koniec1", "LessonMenu", "Pomoc1"}));
  std::set<std::string> keys;
  std::vector<std::string> captions;
  for (const common::app::MenuItem& item : form.menu) {
    if (item.parent != lesson::kLessonMenu) continue;
    captions.push_back(item.caption);
    EXPECT_FALSE(item.shortcut.empty()) << item.name;
    // insert reports false in second when the shortcut is already in the set, which is how a
    // duplicate is found.
    EXPECT_TRUE(keys.insert(item.shortcut).second) << "twice: " << item.shortcut;
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Pełny ekran", "Od nowa", "Krok",
                                                "Zatrzymaj przejazd", "Tempo 1×", "Tempo ½×",
                                                "Tempo ¼×", "Zapisz rysunek…", "Kopiuj wartości"}));

  App plain;
  plain.FormCreate();
  plain.BarMoved("suwak2", 5);
  // The run is started so that the items would have something to act on: "StopRun", for one, does
  // nothing between runs in classroom mode either. With a run going, an empty answer can only come
  // from the mode.
  plain.Command("Start1");
  for (const common::app::MenuItem& item : form.menu) {
    if (item.parent == lesson::kLessonMenu) {
      EXPECT_TRUE(plain.Command(item.name).Empty()) << item.name;
    }
  }
}

// Brings an app into one of three states, resets it, and compares it with an app that was only
// just created: first what is shown, then the state, then what the reset reported, and last how
// both behave in a new run.
TEST_F(MotionClassroomTest, ResetRestoresExactlyTheStartState) {
  struct Case {
    const char* what;
    std::function<void(App&)> before;
  };
  const Case cases[] = {
      {"running",
       [](App& a) {
         a.BarMoved("suwak1", -2);
         a.BarMoved("suwak2", 5);
         a.Command("Start1");
         for (int i = 0; i < 80; ++i) a.Tick();
       }},
      {"paused",
       [](App& a) {
         // In a pause the timer is already off while the bars and "Start" are still locked, so a
         // reset that only stopped the timer would fail here.
         a.BarMoved("suwak2", -7);
         a.Command("Start1");
         for (int i = 0; i < 30; ++i) a.Tick();
         a.Command("Pauza1");
       }},
      {"after a run",
       [](App& a) {
         // With a = 5 and v0 = 10 the run ends by itself at the right end of the track. Then t is
         // 0 and the controls are unlocked, but the bars and the last frame still differ from a
         // fresh start.
         a.BarMoved("suwak1", 5);
         a.BarMoved("suwak2", 10);
         a.Command("Start1");
         while (a.Timer().enabled) a.Tick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App used(true);
    used.FormCreate();
    c.before(used);
    const Changes reset = used.Command(lesson::kResetItem);
    App fresh(true);
    fresh.FormCreate();
    EXPECT_TRUE(SameAreas(used, fresh));
    EXPECT_EQ(used.Timer(), fresh.Timer());
    EXPECT_EQ(used.state.t, 0.0);
    EXPECT_EQ(used.state.v0, 0.0);
    EXPECT_EQ(used.state.a, 0.0);
    // Compared with the fresh app instead of a number, so the test does not depend on the model's
    // starting value.
    EXPECT_EQ(used.state.n_zwrotu, fresh.state.n_zwrotu);
    for (const char* bar : {"suwak1", "suwak2"}) {
      EXPECT_EQ(used.Position(bar), 0);
      // The window's own bars have to follow, so the reset must report a position for each bar and
      // not just store 0 in the app.
      const Change* moved = reset.Last(Change::Kind::kPosition, bar);
      ASSERT_NE(moved, nullptr);
      EXPECT_EQ(moved->code, 0);
    }
    for (const char* control : {"suwak1", "suwak2", "Start1"}) {
      EXPECT_TRUE(used.IsEnabled(control));
      // Expected in all three cases, also after a finished run, where the controls were unlocked
      // before the reset.
      EXPECT_EQ(reset.EnabledOf(control), true);
    }
    // Both go on alike.
    for (App* a : {&used, &fresh}) {
      // A run with the same settings brings out leftovers that the checks above do not look at,
      // such as an old curve in a chart.
      a->BarMoved("suwak1", 3);
      a->Command("Start1");
      for (int i = 0; i < 20; ++i) a->Tick();
    }
    EXPECT_TRUE(SameAreas(used, fresh));
  }
}

TEST_F(MotionClassroomTest, StepTicksOncePerCommandOnlyInAPausedRun) {
  // Between runs: nothing to step.
  EXPECT_TRUE(app.Command(lesson::kStepItem).Empty());
  // The twin is driven by plain ticks and shows what the stepped app should look like after the
  // same number of them.
  App twin;
  twin.FormCreate();
  Start(app, -2, 5);
  Start(twin, -2, 5);
  for (App* a : {&app, &twin})
    for (int i = 0; i < 10; ++i) a->Tick();
  // Running: refused.
  EXPECT_TRUE(app.Command(lesson::kStepItem).Empty());
  // Equal times show that the refused step did not move the motion on unnoticed.
  EXPECT_EQ(app.state.t, twin.state.t);

  app.Command("Pauza1");
  for (int i = 1; i <= 3; ++i) {
    // One step is matched by one tick of the twin. After each step the run must still be a paused
    // one: the timer off and the bars locked, with the frame and the readout brought up to date.
    const Changes step = app.Command(lesson::kStepItem);
    twin.Tick();
    EXPECT_EQ(app.state.t, twin.state.t);
    EXPECT_FALSE(app.Timer().enabled);
    EXPECT_FALSE(app.IsEnabled("suwak1"));
    EXPECT_TRUE(SameAreas(app, twin)) << i;
    ASSERT_NE(step.Last(Change::Kind::kMemo, "Memo1"), nullptr);
  }
}

// Runs an app at each tempo beside one at the normal tempo, tick for tick. The interval must grow
// to 20, 40 or 80 ms while the motion after 40 ticks stays the same, so a slower tempo shows the
// same frames, only later.
TEST_F(MotionClassroomTest, TempoScalesTheIntervalAndKeepsTheMotionPerTick) {
  struct Case {
    std::string_view item;
    int factor;
  };
  const Case cases[] = {
      {lesson::kTempo1Item, 1}, {lesson::kTempoHalfItem, 2}, {lesson::kTempoQuarterItem, 4}};
  for (const Case& c : cases) {
    App slow(true);
    slow.FormCreate();
    App plain;
    plain.FormCreate();
    // Choosing the tempo that is already set may report no timer change; value_or then takes the
    // timer as it stands. The timer is off in either case, since no run has begun.
    EXPECT_EQ(slow.Command(c.item).TimerOf().value_or(slow.Timer()),
              (TimerSetting{false, 20 * c.factor}));
    Start(slow, 2, -3);
    Start(plain, 2, -3);
    EXPECT_EQ(slow.Timer(), (TimerSetting{true, 20 * c.factor}));
    for (int i = 0; i < 40; ++i) {
      slow.Tick();
      plain.Tick();
    }
    // Exact equality is right for these doubles: both apps make the same additions in the same
    // order.
    EXPECT_EQ(slow.state.t, plain.state.t);
    EXPECT_TRUE(SameAreas(slow, plain)) << c.factor;
    slow.Command("Pauza1");
    // Continuing must bring back the scaled interval, not the 20 ms stored in the form.
    EXPECT_EQ(slow.Command("Kontynuacja1").TimerOf(), (TimerSetting{true, 20 * c.factor}));
  }
}

// "Zatrzymaj przejazd" ends a run, running or paused, as the stop test
// does: the timer off, t = 0, the bars and Start unlocked, the last frame
// kept on screen and announced.
TEST_F(MotionClassroomTest, StopRunEndsARunAsTheStopTestDoes) {
  struct Case {
    const char* what;
    bool paused;
  };
  for (const Case& c : {Case{"running", false}, Case{"paused", true}}) {
    SCOPED_TRACE(c.what);
    App run(true);
    run.FormCreate();
    Start(run, -2, 5);
    for (int i = 0; i < 120; ++i) run.Tick();
    if (c.paused) run.Command("Pauza1");
    // Kept before the stop, which sets state.t to 0; it is needed below to check the time of the
    // frame on screen.
    const double t = run.state.t;
    // Copies, not pointers: Picture points to the app's own bitmap, which would always equal
    // itself later.
    common::Bitmap before[3] = {*run.Picture("rysunek1"), *run.Picture("wykres1"),
                                *run.Picture("wykres2")};
    const Changes abort = run.Command("StopRun");
    EXPECT_FALSE(run.Timer().enabled);
    EXPECT_EQ(run.state.t, 0.0);
    for (const char* control : {"suwak1", "suwak2", "Start1"}) {
      EXPECT_TRUE(run.IsEnabled(control));
      EXPECT_EQ(abort.EnabledOf(control), true);
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SamePixels(*run.Picture(kAreas[i]), before[i]));
    EXPECT_TRUE(abort.RepaintOf("rysunek1").IsEmpty());  // nothing redrawn
    EXPECT_TRUE(abort.DescriptionOf("rysunek1"));
    // The frame on screen is the one of time t; a figure shows it.
    EXPECT_EQ(run.ShownState().t, t);
    // Although state.t is 0 by now, the figure must show the frame that stayed. Scale 1 lets the
    // places from the form be used without conversion.
    const common::Bitmap figure = common::PlayBack(run.Figure(), 1);
    for (const char* area : kAreas)
      EXPECT_TRUE(SamePixels(Cut(figure, run.MainForm().Find(area)->place), *run.Picture(area)))
          << area;
    // A new run starts as usual.
    EXPECT_FALSE(run.Command("Start1").Empty());
    EXPECT_TRUE(run.Timer().enabled);
  }
  // Between runs there is nothing to end.
  EXPECT_TRUE(app.Command("StopRun").Empty());
}

TEST_F(MotionClassroomTest, CopyValuesWritesSettingsTimeAndReadoutInTheLocalesSeparator) {
  common::SetDecimalSeparator(",");
  Start(app, -2, 5);
  // 100 ticks give t = 100 * 0.0239 = 2.39 s, so v = 5 - 2 * 2.39 = 0.22 m/s and x = 5 * 2.39 -
  // 2.39² = 6.24 m, shown as 6. The car turns only at t = 2.5 s, so up to here the distance s
  // equals the position x.
  for (int i = 0; i < 100; ++i) app.Tick();
  const Changes c = app.Command(lesson::kCopyValuesItem);
  const Change* copied = c.Last(Change::Kind::kClipboard);
  ASSERT_NE(copied, nullptr);
  const ReadoutLines lines = FormatReadout(app.state);
  EXPECT_EQ(lines[0], " v = 0,22 [m/s]");
  EXPECT_EQ(copied->text,
            "v0 = 5 m/s\na = -2 m/s\u00B2\nt = 2,39 s\nv = 0,22 m/s\ns = 6 m\nx = 6 m\n");
}

TEST_F(MotionClassroomTest, SaveSuggestsANameFromTheSettingsAndFullScreenIsLeftToTheFrontEnd) {
  Start(app, -2, 5);
  for (int i = 0; i < 100; ++i) app.Tick();
  const Changes c = app.Command(lesson::kSaveDrawingItem);
  const Change* save = c.Last(Change::Kind::kSaveDrawing);
  ASSERT_NE(save, nullptr);
  // Built from v0, a and the time of the frame shown, here 100 ticks or 2.39 s.
  EXPECT_EQ(save->text, "kinetrak-v0_5-a_-2-t2.39s");
  EXPECT_TRUE(app.Command(lesson::kFullScreenItem).Last(Change::Kind::kFullScreen));
}

// --set v0=5 --set a=-2 --time 3.5: the figure is the window's three areas
// after the same bar moves, Start and round(3.5 / 0.0239) = 146 ticks, each
// at its place on white.
TEST(MotionFigureTest, SettingsAndTimeReachTheWindowsState) {
  // This test has no fixture to set the separator, so it does so itself.
  common::SetDecimalSeparator(".");
  App figure_app;
  figure_app.FormCreate();
  // Only the bars move here; "Start" is given inside RunUntil. The order v0, a is repeated for the
  // window below.
  ASSERT_EQ(ApplySettings(figure_app, {"v0=5", "a=-2"}), "");
  ASSERT_EQ(RunUntil(figure_app, "3.5"), "");
  App window;
  window.FormCreate();
  window.BarMoved("suwak2", 5);
  window.BarMoved("suwak1", -2);
  window.Command("Start1");
  for (int i = 0; i < 146; ++i) window.Tick();
  EXPECT_EQ(figure_app.state.t, window.state.t);
  const common::Bitmap figure = common::PlayBack(figure_app.Figure(), 1);
  EXPECT_EQ(figure.Width(), kFigureWidth);
  EXPECT_EQ(figure.Height(), kFigureHeight);
  for (const char* area : kAreas)
    EXPECT_TRUE(SamePixels(Cut(figure, window.MainForm().Find(area)->place), *window.Picture(area)))
        << area;
  // Two opposite corners lie in the margin around the drawing areas, where nothing is drawn.
  EXPECT_EQ(figure.Pixel(0, 0), common::clWhite);
  EXPECT_EQ(figure.Pixel(kFigureWidth - 1, kFigureHeight - 1), common::clWhite);

  // The last frame of a run is reachable, a later time is not.
  App to_end;
  to_end.FormCreate();
  ApplySettings(to_end, {"a=5", "v0=10"});
  App probe;
  // The probe runs freely to its end to count the ticks, so the test needs no fixed number for the
  // length of this run.
  probe.FormCreate();
  ApplySettings(probe, {"a=5", "v0=10"});
  probe.Command("Start1");
  int ticks = 0;
  while (probe.Timer().enabled) {
    probe.Tick();
    ++ticks;
  }
  // kDt has four decimals, so a whole number of ticks written with four decimals is exact and
  // RunUntil rounds it back to the same count.
  EXPECT_EQ(RunUntil(to_end, common::app::PlainNumber(ticks * kDt, 4)), "");
  // The tick that reaches the time asked for is also the one that ends the run.
  EXPECT_FALSE(to_end.Timer().enabled);
  EXPECT_TRUE(SameAreas(to_end, probe));
  App beyond;
  beyond.FormCreate();
  ApplySettings(beyond, {"a=5", "v0=10"});
  // One tick more than the run has. rfind with position 0 tests only how the line begins, as the
  // rest of its wording depends on the language.
  EXPECT_EQ(RunUntil(beyond, common::app::PlainNumber((ticks + 1) * kDt, 4)).rfind("--time ", 0),
            0u);
}

// The PNG file of --export and "Zapisz rysunek..." holds the playback's
// pixels exactly, at every scale: the car pictures among the drawing.
TEST(MotionFigureTest, ThePngFileHoldsThePlaybacksPixels) {
  App app;
  app.FormCreate();
  ASSERT_EQ(ApplySettings(app, {"v0=5", "a=-2"}), "");
  ASSERT_EQ(RunUntil(app, "3.5"), "");
  const common::Recording figure = app.Figure();
  // The scale goes both to the encoder and to the playback, so each file is compared with a
  // picture of its own size.
  for (const int scale : {1, 2, 3}) {
    common::Bitmap read;
    std::string error;
    ASSERT_TRUE(
        common::testing::ReadPng(common::app::EncodeFigure(figure, false, scale), read, error))
        << error;
    EXPECT_TRUE(SamePixels(read, common::PlayBack(figure, scale))) << "scale " << scale;
  }
}

TEST(MotionFigureTest, ValuesTheBarsCannotReachAreRefused) {
  // The error lines are compared word for word, so the language is fixed for this test.
  const common::testing::ScopedLanguage english("en");
  struct Refused {
    std::vector<std::string> settings;
    const char* time;
    const char* error;
  };
  // A null time means that the settings themselves must be refused and no run is tried. The end at
  // 14.0054 s is 586 * 0.0239: after 585 ticks t is 13.9815, still within the limit of 14 s, and
  // the next tick passes it. A time of 15 s would need 628 ticks.
  const Refused refused[] = {
      {{"a=6"}, nullptr, "--set 'a=6': a in m/s²: -5 to 5 in steps of 1"},
      {{"v0=2.5"}, nullptr, "--set 'v0=2.5': v0 in m/s: -10 to 10 in steps of 1"},
      {{"v0=-11"}, nullptr, "--set 'v0=-11': v0 in m/s: -10 to 10 in steps of 1"},
      {{"x=1"}, nullptr, "--set: unknown name 'x' (known: a, v0)"},
      {{"=1"}, nullptr, "--set '=1': must be NAME=VALUE"},
      {{}, "2", "--time: a run needs v0 or a other than 0"},
      {{"v0=1"}, "-1", "--time '-1': must be a number of seconds from 0"},
      {{"v0=1"}, "soon", "--time 'soon': must be a number of seconds from 0"},
      {{"v0=1"}, "inf", "--time 'inf': must be a number of seconds from 0"},
      {{"v0=1"},
       "15",
       "--time '15': the run ends before that time (its last frame is at "
       "14.0054 s)"},
      // However far past the end: the same line, not a malformed number.
      {{"v0=1"},
       "1e300",
       "--time '1e300': the run ends before that time (its last frame is at "
       "14.0054 s)"},
      {{"v0=1"},
       "1000001",
       "--time '1000001': the run ends before that time (its last frame is at "
       "14.0054 s)"},
  };
  for (const Refused& r : refused) {
    App a;
    a.FormCreate();
    std::string error = ApplySettings(a, r.settings);
    if (error.empty() && r.time) error = RunUntil(a, r.time);
    EXPECT_EQ(error, r.error);
  }

  // The numbers in the lines are the locale's.
  const std::string saved = common::DecimalSeparator();
  common::SetDecimalSeparator(",");
  App a;
  a.FormCreate();
  ApplySettings(a, {"v0=1"});
  // The comma is accepted in the time given, and it comes back both in the quoted argument and in
  // the time of the last frame.
  const std::string error = RunUntil(a, "20,5");
  // Put back before the check, so that tests run later find the separator they had.
  common::SetDecimalSeparator(saved);
  EXPECT_EQ(error, "--time '20,5': the run ends before that time (its last frame is at 14,0054 s)");
}

}  // namespace
}  // namespace motion
