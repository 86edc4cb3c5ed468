// SPDX-License-Identifier: GPL-3.0-or-later
// Classroom mode's menu and commands, and figures without a window.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "circuit/app/app.h"
#include "circuit/app/figure_export.h"
#include "circuit/model.h"
#include "common/app/lesson.h"
#include "common/base/numbers.h"
#include "common/gfx/playback.h"
#include "common/testing/languages.h"
#include "common/testing/png_reader.h"

namespace circuit {
namespace {

using common::app::Change;
using common::app::Changes;
using common::app::TimerSetting;
namespace lesson = common::app;

// Checks classroom mode by comparing apps: one goes through a lesson command, another reaches the
// expected state by plain calls, and their state, timer and pixels must agree. The later tests do
// the same for figures, comparing settings with bar moves and recordings with the window's
// picture. FormCreate comes before commands, moves and ticks throughout. The decimal separator is
// shared by the whole process, so tests that change it put it back.
bool SamePixels(const common::Bitmap& a, const common::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

class CircuitClassroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SetDecimalSeparator(".");
    // The separator is set first because FormCreate already writes numbers into captions.
    app.FormCreate();
  }
  void TearDown() override { common::SetDecimalSeparator("."); }
  App app{true};
};

TEST(CircuitClassroomFormTest, TheLessonMenuStandsBeforeHelpOnlyInClassroomMode) {
  // An item without a parent sits in the menu bar itself. The result keeps the form's order, so
  // the comparison also checks where the lesson menu stands.
  auto top_level = [](const common::app::Form& form) {
    std::vector<std::string> names;
    for (const common::app::MenuItem& item : form.menu)
      if (item.parent.empty()) names.push_back(item.name);
    return names;
  };
  EXPECT_EQ(top_level(App().MainForm()),
            (std::vector<std::string>{"Pauza1", "Kontynuacja1", "Koniec1", "Pomoc1"}));
  const common::app::Form& form = App(true).MainForm();
  EXPECT_EQ(top_level(form), (std::vector<std::string>{"Pauza1", "Kontynuacja1", "Koniec1",
                                                       "LessonMenu", "Pomoc1"}));
  // Collects the lesson menu's shortcuts: a second use of the same key makes the insert below
  // fail.
  std::set<std::string> keys;
  std::vector<std::string> lesson_items;
  for (const common::app::MenuItem& item : form.menu) {
    if (item.parent != lesson::kLessonMenu) continue;
    lesson_items.push_back(item.caption);
    EXPECT_FALSE(item.shortcut.empty()) << item.name;
    EXPECT_TRUE(keys.insert(item.shortcut).second) << "twice: " << item.shortcut;
  }
  EXPECT_EQ(lesson_items,
            (std::vector<std::string>{"Pełny ekran", "Od nowa", "Krok", "Tempo 1×", "Tempo ½×",
                                      "Tempo ¼×", "Zapisz rysunek…", "Kopiuj wartości"}));
  EXPECT_EQ(form.menu.back().caption, "O programie");

  // Without classroom mode the lesson commands do nothing.
  App plain;
  plain.FormCreate();
  // The item names come from the classroom form, while the commands go to an app without that
  // mode.
  for (const common::app::MenuItem& item : form.menu) {
    if (item.parent == lesson::kLessonMenu) {
      EXPECT_TRUE(plain.Command(item.name).Empty()) << item.name;
    }
  }
}

// After "Od nowa" the window is the one a fresh start shows: the same state,
// captions, bar positions, timer and pixels, and it goes on as a fresh one
// does (the canvas's pen, brush and font included).
TEST_F(CircuitClassroomTest, ResetRestoresExactlyTheStartState) {
  struct Case {
    const char* what;
    std::function<void(App&)> before;
  };
  // The cases leave different things to undo: moved bars and elapsed time, a stopped timer, and
  // nothing at all, where a reset must do no harm.
  const Case cases[] = {
      {"bars moved and ticks",
       [](App& a) {
         for (int i = 0; i < 30; ++i) a.Tick();
         a.BarMoved("freqbar", 203);
         a.BarMoved("resbar", 7);
         a.BarMoved("indbar", 120);
         a.BarMoved("capbar", 3);
         for (int i = 0; i < 12; ++i) a.Tick();
       }},
      {"paused",
       [](App& a) {
         a.BarMoved("capbar", 150);
         a.Tick();
         a.Command("Pauza1");
       }},
      {"nothing done", [](App&) {}},
  };
  for (const Case& c : cases) {
    App used(true);
    used.FormCreate();
    c.before(used);
    // The changes are kept because the front end learns of the reset through them. Its own labels
    // and bars must be told to go back too.
    const Changes reset = used.Command(lesson::kResetItem);
    App fresh(true);
    const Changes started = fresh.FormCreate();
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(SamePixels(*used.Picture("rysunek"), *fresh.Picture("rysunek")));
    EXPECT_EQ(used.Timer(), fresh.Timer());
    EXPECT_EQ(used.readout, fresh.readout);
    EXPECT_EQ(used.state.f, fresh.state.f);
    EXPECT_EQ(used.state.R, fresh.state.R);
    EXPECT_EQ(used.state.L, fresh.state.L);
    EXPECT_EQ(used.state.C, fresh.state.C);
    EXPECT_EQ(used.state.t, 0.0);
    for (const char* label : {"ftext1", "rtext1", "ltext1", "ctext1"})
      EXPECT_EQ(reset.CaptionOf(label), started.CaptionOf(label)) << label;
    for (const common::app::Control& bar : fresh.MainForm().controls) {
      if (bar.kind != common::app::ControlKind::kScrollBar) continue;
      // The bar's new position travels in the change's code field. In the first case indbar stands
      // at 120 and must be sent back to 50, the position the form gives it.
      const Change* moved = reset.Last(Change::Kind::kPosition, bar.name);
      ASSERT_NE(moved, nullptr) << bar.name;
      EXPECT_EQ(moved->code, bar.position) << bar.name;
    }
    // Equal pixels now do not prove equal inner state, such as the canvas's pen or the pending
    // timer change, so both apps run on for three ticks and are compared after each.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(used.Tick().TimerOf(), fresh.Tick().TimerOf());
      EXPECT_TRUE(SamePixels(*used.Picture("rysunek"), *fresh.Picture("rysunek"))) << i;
    }
  }
}

TEST_F(CircuitClassroomTest, StepTicksOnceWhilePausedAndNeverWhileRunning) {
  // The twin gets the same moves and ticks as app and serves as the reference for what one tick
  // does.
  App twin(true);
  twin.FormCreate();
  for (App* a : {&app, &twin}) {
    a->BarMoved("freqbar", 203);
    a->Tick();
  }
  // Running: refused.
  const double t = app.state.t;
  EXPECT_TRUE(app.Command(lesson::kStepItem).Empty());
  EXPECT_EQ(app.state.t, t);

  for (App* a : {&app, &twin}) a->Command("Pauza1");
  for (int i = 1; i <= 3; ++i) {
    // One step must equal one direct Tick on the twin. Tick itself advances the state even while
    // the timer is off, as the twin shows.
    const Changes step = app.Command(lesson::kStepItem);
    twin.Tick();
    EXPECT_EQ(app.state.t, twin.state.t);
    EXPECT_FALSE(step.RepaintOf("rysunek").IsEmpty());
    EXPECT_FALSE(app.Timer().enabled);  // still paused
    EXPECT_TRUE(SamePixels(*app.Picture("rysunek"), *twin.Picture("rysunek"))) << i;
  }
}

TEST_F(CircuitClassroomTest, TempoScalesTheIntervalAndKeepsTheMotionPerTick) {
  struct Case {
    std::string_view item;
    int factor;
  };
  // The factor multiplies the interval, so a slower tempo has a larger one: at a quarter, 1000 ms
  // becomes 4000 and 30 ms becomes 120.
  const Case cases[] = {
      {lesson::kTempo1Item, 1}, {lesson::kTempoHalfItem, 2}, {lesson::kTempoQuarterItem, 4}};
  for (const Case& c : cases) {
    App slow(true);
    slow.FormCreate();
    // Before the first tick the interval is the start's 1000 ms.
    slow.Command(c.item);
    EXPECT_EQ(slow.Timer(), (TimerSetting{true, 1000 * c.factor})) << c.factor;
    App plain;
    plain.FormCreate();
    // Both apps get the same number of ticks, so time and picture must match. The tempo changes
    // the wait between ticks, not the step a tick makes.
    for (int i = 0; i < 5; ++i) {
      slow.Tick();
      plain.Tick();
    }
    EXPECT_EQ(slow.Timer(), (TimerSetting{true, 30 * c.factor})) << c.factor;
    EXPECT_EQ(slow.state.t, plain.state.t) << c.factor;
    EXPECT_TRUE(SamePixels(*slow.Picture("rysunek"), *plain.Picture("rysunek"))) << c.factor;
    slow.Command("Pauza1");
    EXPECT_EQ(slow.Command("Kontynuacja1").TimerOf(), (TimerSetting{true, 30 * c.factor}));
    // The tempo outlasts "Od nowa".
    EXPECT_EQ(slow.Command(lesson::kResetItem).TimerOf().value_or(slow.Timer()),
              (TimerSetting{true, 1000 * c.factor}));
  }
}

TEST_F(CircuitClassroomTest, CopyValuesWritesEveryQuantityWithItsUnitInTheLocalesSeparator) {
  // Set after FormCreate has run with a point, so the copied text must use the separator in force
  // at the time of the command.
  common::SetDecimalSeparator(",");
  app.BarMoved("freqbar", 203);
  app.BarMoved("resbar", 4);
  const Changes c = app.Command(lesson::kCopyValuesItem);
  const Change* copied = c.Last(Change::Kind::kClipboard);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text, app.ValuesText());
  // Position 4 gives R = 10 + 4 · 0.5 = 12 Ω. With ω = 316, the coil has 31.6 Ω and the capacitor
  // about 31.65 Ω, so they nearly cancel: I0 is about 10 / 12 = 0.83 A, UC 26.4 V, UL 26.3 V, and
  // the angle is slightly negative.
  EXPECT_EQ(copied->text,
            "f = 50,3 Hz\nR = 12,0 \u03A9\nL = 100 mH\nC = 100 \u00B5F\nU0 = 10,0 V\n"
            "I0 = 0,8 A\nUR = 10,0 V\nUC = 26,4 V\nUL = 26,3 V\n\u03C6 = -0,2\u00B0\n"
            "\u03C9 = 316,0 rad/s\n");
}

TEST_F(CircuitClassroomTest, SaveAndFullScreenAreLeftToTheFrontEnd) {
  app.BarMoved("freqbar", 203);
  app.BarMoved("resbar", 5);
  const Changes c = app.Command(lesson::kSaveDrawingItem);
  const Change* save = c.Last(Change::Kind::kSaveDrawing);
  ASSERT_NE(save, nullptr);
  // Position 5 is 12.5 Ω. The suggested name spells the units in plain ASCII, "ohm" and "uF",
  // unlike the copied values with Ω and µ.
  EXPECT_EQ(save->text, "ohmwave-f50.3Hz-R12.5ohm-L100mH-C100uF");
  EXPECT_TRUE(app.Command(lesson::kFullScreenItem).Last(Change::Kind::kFullScreen));
}

TEST_F(CircuitClassroomTest, TheFigureAtFactorOneIsTheWindowsArea) {
  for (int i = 0; i < 40; ++i) app.Tick();
  app.BarMoved("freqbar", 203);
  app.BarMoved("indbar", 17);
  for (int i = 0; i < 5; ++i) app.Tick();
  const common::Recording figure = app.Figure();
  // The recording is drawn afresh, whereas the window's picture grew through ticks and moves; at
  // factor 1 they must not differ in a pixel.
  EXPECT_TRUE(SamePixels(common::PlayBack(figure, 1), *app.Picture("rysunek")));
  const common::Bitmap twice = common::PlayBack(figure, 2);
  EXPECT_EQ(twice.Width(), 1200);
  EXPECT_EQ(twice.Height(), 1040);
}

// --set f=50.3 --set R=12 --export: the state the window shows after the
// same bar moves; a value the bars cannot reach is refused.
TEST(CircuitFigureTest, SettingsMoveTheBarsTheyName) {
  // The expected error lines below are English, and their numbers use the separator set next.
  const common::testing::ScopedLanguage english("en");
  common::SetDecimalSeparator(".");
  App figure_app;
  figure_app.FormCreate();
  // The settings match the moves below: (50.3 - 30) / 0.1 = 203, (12 - 10) / 0.5 = 4, 150 - 50 =
  // 100 and 60 - 50 = 10.
  ASSERT_EQ(ApplySettings(figure_app, {"f=50.3", "R=12", "L=150", "C=60"}), "");
  App window;
  window.FormCreate();
  window.BarMoved("freqbar", 203);
  window.BarMoved("resbar", 4);
  window.BarMoved("indbar", 100);
  window.BarMoved("capbar", 10);
  EXPECT_TRUE(SamePixels(*figure_app.Picture("rysunek"), *window.Picture("rysunek")));
  EXPECT_TRUE(SamePixels(common::PlayBack(figure_app.Figure(), 1), *window.Picture("rysunek")));

  struct Refused {
    const char* setting;
    const char* error;
  };
  // A value between two positions is refused, not rounded: 50.35 would be position 203.5 and 12.2
  // would be 4.4. L=0.1 shows that the number is read in millihenries, not henries.
  const Refused refused[] = {
      // The line names the bar's unit, range and step.
      {"f=50.35", "--set 'f=50.35': f in Hz: 30 to 110 in steps of 0.1"},
      {"f=29.9", "--set 'f=29.9': f in Hz: 30 to 110 in steps of 0.1"},
      {"R=12.2", "--set 'R=12.2': R in Ω: 10 to 20 in steps of 0.5"},
      {"L=201", "--set 'L=201': L in mH: 50 to 200 in steps of 1"},
      {"L=0.1", "--set 'L=0.1': L in mH: 50 to 200 in steps of 1"},
      {"C=49", "--set 'C=49': C in µF: 50 to 200 in steps of 1"},
      {"C=100µF", "--set 'C=100µF': C in µF: 50 to 200 in steps of 1"},
      {"C=abc", "--set 'C=abc': C in µF: 50 to 200 in steps of 1"},
      {"U0=5", "--set: unknown name 'U0' (known: f, R, L, C)"},
      {"f", "--set 'f': must be NAME=VALUE"},
  };
  for (const Refused& r : refused) {
    App a;
    a.FormCreate();
    EXPECT_EQ(ApplySettings(a, {r.setting}), r.error);
  }

  // The numbers in the line are the locale's; the Polish line too.
  common::SetDecimalSeparator(",");
  App a;
  a.FormCreate();
  // The setting is repeated as typed, while the step in the message is formatted with the current
  // separator.
  EXPECT_EQ(ApplySettings(a, {"f=50,35"}), "--set 'f=50,35': f in Hz: 30 to 110 in steps of 0,1");
  {
    const common::testing::ScopedLanguage polish("pl");
    EXPECT_EQ(ApplySettings(a, {"R=9"}), "--set 'R=9': R w Ω: od 10 do 20 co 0,5");
  }
  // This test has no fixture to restore the separator, so it does so itself.
  common::SetDecimalSeparator(".");
}

// The PNG file of --export and "Zapisz rysunek..." holds the playback's
// pixels exactly, at every scale.
TEST(CircuitFigureTest, ThePngFileHoldsThePlaybacksPixels) {
  App app;
  app.FormCreate();
  ASSERT_EQ(ApplySettings(app, {"f=50.3", "R=12"}), "");
  for (int i = 0; i < 40; ++i) app.Tick();
  const common::Recording figure = app.Figure();
  // Scale 3 makes an image of 1800 x 1560, against 600 x 520 at scale 1.
  for (const int scale : {1, 2, 3}) {
    common::Bitmap read;
    std::string error;
    // Stops here if the file cannot be read, since comparing the bitmap would then say nothing.
    ASSERT_TRUE(
        common::testing::ReadPng(common::app::EncodeFigure(figure, false, scale), read, error))
        << error;
    EXPECT_TRUE(SamePixels(read, common::PlayBack(figure, scale))) << "scale " << scale;
  }
}

}  // namespace
}  // namespace circuit
