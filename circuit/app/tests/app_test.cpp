// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/app.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "circuit/drawing.h"
#include "common/base/numbers.h"

namespace circuit {
namespace {

using common::app::Change;
using common::app::Changes;

::testing::AssertionResult SameBitmap(const common::Bitmap& a, const common::Bitmap& b) {
  // The sizes must match first, because the loops use a's bounds to read b.
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return ::testing::AssertionFailure() << "sizes differ";
  // Starts empty and grows by one 1 x 1 cell for a differing pixel, with right and bottom
  // exclusive. Differences at (3, 4) and (10, 6) give (3, 4)-(11, 7), which tells where to look
  // when a comparison fails.
  common::Rect differ;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) differ = differ.Union({x, y, x + 1, y + 1});
  if (differ.IsEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixels differ in (" << differ.left << ", " << differ.top
                                       << ")-(" << differ.right << ", " << differ.bottom << ")";
}

// Keeps the order and any repeats, so comparing with a one-element list also proves that no other
// bar's reading was written.
std::vector<std::string> Readings(const Changes& c) {
  std::vector<std::string> bars;
  for (const Change& step : c.Steps())
    if (step.kind == Change::Kind::kReading) bars.push_back(step.target);
  return bars;
}

// GoogleTest builds a new fixture, and so a new app, for each test. The separator lives outside
// the app, hence it is set before a test and put back afterwards. FormCreate is left to the tests.
class CircuitAppTest : public ::testing::Test {
 protected:
  void SetUp() override { common::SetDecimalSeparator("."); }
  void TearDown() override { common::SetDecimalSeparator("."); }
  App app;
};

TEST_F(CircuitAppTest, FormCreateSetsTheStartStateAndDrawsTheWholeArea) {
  const Changes c = app.FormCreate();
  // 2π · 30 is about 188.5, yet the start value is exactly 188, so the comparison is exact on
  // purpose.
  EXPECT_EQ(app.state.omega, 188.0);
  EXPECT_EQ(c.CaptionOf("ftext1"), "f = 30 [Hz]");
  EXPECT_EQ(c.CaptionOf("rtext1"), "R = 10.0");
  EXPECT_EQ(c.CaptionOf("ltext1"), "L = 100");
  EXPECT_EQ(c.CaptionOf("ctext1"), "C = 100");
  EXPECT_EQ(Readings(c), (std::vector<std::string>{"freqbar", "resbar", "indbar", "capbar"}));
  EXPECT_EQ(c.RepaintOf("rysunek"), (common::Rect{0, 0, 600, 520}));
  EXPECT_EQ(c.TimerOf(), std::nullopt);  // running since the form was loaded
  EXPECT_EQ(app.Timer(), (common::app::TimerSetting{true, 1000}));
  // An assertion that stops the test, because the next line dereferences the optional.
  ASSERT_TRUE(c.DescriptionOf("rysunek"));
  EXPECT_NE(c.DescriptionOf("rysunek")->find("\u03C9 = 188.0 rad/s"), std::string::npos);
}

TEST_F(CircuitAppTest, EachBarWritesItsCaptionReadingAndRedrawsBothPanels) {
  struct Case {
    const char* bar;
    int position;
    const char* label;
    const char* caption;
    double quantity;
    const char* value;
  };
  // The expected values follow from start and step: position 203 of freqbar is 30 + 203 · 0.1 =
  // 50.3, position 1 of resbar is 10 + 0.5 = 10.5, and position 0 of capbar is the lower end, 50.
  const Case cases[] = {
      {"freqbar", 203, "ftext1", "f = 50.3 [Hz]", 50.3, "50.3 Hz"},
      {"freqbar", 800, "ftext1", "f = 110 [Hz]", 110, "110 Hz"},
      {"resbar", 1, "rtext1", "R = 10.5", 10.5, "10.5 \u03A9"},
      {"indbar", 150, "ltext1", "L = 200", 200, "200 mH"},
      {"capbar", 0, "ctext1", "C = 50", 50, "50 \u00B5F"},
  };
  // Called once, so the cases build on one another: the frequency stays at 110 Hz from the second
  // case on, which the last check of this test relies on.
  app.FormCreate();
  for (const Case& k : cases) {
    const Changes c = app.BarMoved(k.bar, k.position);
    EXPECT_EQ(c.CaptionOf(k.label), k.caption) << k.bar;
    EXPECT_EQ(Readings(c), std::vector<std::string>{k.bar});
    EXPECT_EQ(app.BarText(k.bar), k.value);
    // A tolerance is needed because 0.1 has no exact binary form.
    EXPECT_NEAR(app.BarQuantity(k.bar, k.position), k.quantity, 1e-9);
    // The resonance panel (325, 5)-(595, 165) and the waveform panels below.
    const common::Rect drawn = c.RepaintOf("rysunek");
    // Together the three bounds show that the repainted rectangle reaches from the resonance
    // panel's top left corner down into the waveforms.
    EXPECT_LE(drawn.top, 5) << k.bar;
    EXPECT_LE(drawn.left, 325) << k.bar;
    EXPECT_GT(drawn.bottom, 400) << k.bar;
    EXPECT_EQ(c.TimerOf(), std::nullopt);
  }
  // The quantity a position stands for leaves the state alone.
  EXPECT_EQ(app.BarQuantity("freqbar", 0), 30.0);
  EXPECT_EQ(app.state.f, 110.0);
}

// A bar only sends positions of its range; one from outside it (a front end's
// or assistive technology's slip) counts as the nearer end, whatever it is,
// so the circuit never takes a value no bar gives.
TEST(CircuitAppBarRangeTest, APositionOutsideTheRangeCountsAsTheNearerEnd) {
  struct Case {
    const char* bar;
    int position;
    int end;
    const char* label;
  };
  // Covers both one step past an end and the extremes of int, where arithmetic on the position
  // before limiting it could overflow.
  const Case cases[] = {
      {"freqbar", 801, 800, "ftext1"},  {"freqbar", INT_MAX, 800, "ftext1"},
      {"freqbar", -1, 0, "ftext1"},     {"resbar", INT_MIN, 0, "rtext1"},
      {"resbar", 21, 20, "rtext1"},     {"indbar", 151, 150, "ltext1"},
      {"indbar", -100000, 0, "ltext1"}, {"capbar", INT_MAX, 150, "ctext1"},
      {"capbar", INT_MIN, 0, "ctext1"},
  };
  for (const Case& k : cases) {
    // A new pair for each case keeps an earlier move from hiding a difference.
    App outside, at_end;
    outside.FormCreate();
    at_end.FormCreate();
    const Changes moved = outside.BarMoved(k.bar, k.position);
    const Changes expected = at_end.BarMoved(k.bar, k.end);
    EXPECT_EQ(moved.CaptionOf(k.label), expected.CaptionOf(k.label)) << k.bar << " " << k.position;
    EXPECT_EQ(outside.BarText(k.bar), at_end.BarText(k.bar)) << k.bar << " " << k.position;
    EXPECT_EQ(outside.state.f, at_end.state.f) << k.bar << " " << k.position;
    EXPECT_EQ(outside.state.omega, at_end.state.omega) << k.bar << " " << k.position;
    EXPECT_EQ(outside.state.R, at_end.state.R) << k.bar << " " << k.position;
    EXPECT_EQ(outside.state.L, at_end.state.L) << k.bar << " " << k.position;
    EXPECT_EQ(outside.state.C, at_end.state.C) << k.bar << " " << k.position;
    EXPECT_TRUE(SameBitmap(*outside.Picture("rysunek"), *at_end.Picture("rysunek")))
        << k.bar << " " << k.position;
  }
}

TEST_F(CircuitAppTest, TicksAnimateAtThirtyMillisecondsAfterTheFirst) {
  app.FormCreate();
  // The first tick replaces the start interval of 1000 ms with 30 ms. Later ticks find 30 ms
  // already set and report no timer change.
  const Changes first = app.Tick();
  EXPECT_EQ(first.TimerOf(), (common::app::TimerSetting{true, 30}));
  const Changes second = app.Tick();
  EXPECT_EQ(second.TimerOf(), std::nullopt);  // the same interval does not restart it
  EXPECT_DOUBLE_EQ(app.state.t, 2 * static_cast<double>(kTimeStep));
  // A tick leaves the readout panel standing: its numbers did not change.
  EXPECT_EQ(second.DescriptionOf("rysunek"), std::nullopt);
  const common::Rect drawn = second.RepaintOf("rysunek");
  EXPECT_FALSE(drawn.IsEmpty());
  EXPECT_TRUE(second.CaptionOf("ftext1") == std::nullopt);
  // A new decimal separator reaches the readout at the next tick.
  common::SetDecimalSeparator(",");
  // The separator is part of the readout's text, so changing it makes the numbers differ from
  // those last written, and the description is sent again although the circuit is unchanged.
  const Changes after = app.Tick();
  ASSERT_TRUE(after.DescriptionOf("rysunek"));
  EXPECT_NE(after.DescriptionOf("rysunek")->find("188,0"), std::string::npos);
}

TEST_F(CircuitAppTest, MenuCommands) {
  app.FormCreate();
  // Pausing clears the enabled flag but keeps the interval. No tick has run yet, so that is still
  // 1000 ms, and continuing brings the same value back.
  EXPECT_EQ(app.Command("Pauza1").TimerOf(), (common::app::TimerSetting{false, 1000}));
  EXPECT_TRUE(app.Command("Pauza1").Empty());  // paused already: nothing changes
  // Bars still work while paused.
  EXPECT_EQ(app.BarMoved("resbar", 20).CaptionOf("rtext1"), "R = 20.0");
  EXPECT_EQ(app.Command("Kontynuacja1").TimerOf(), (common::app::TimerSetting{true, 1000}));
  EXPECT_TRUE(app.Command("Kontynuacja1").Empty());
  EXPECT_EQ(app.Command("Koniec1").ExitOf(), 1);
  const Changes about = app.Command("Oprogramie1");
  // Checks the count first, since the next line reads the first step by index.
  ASSERT_EQ(about.Steps().size(), 1u);
  EXPECT_EQ(about.Steps()[0].window, common::app::InfoWindow::kAbout);
  EXPECT_EQ(app.Command("Opisprogramu1").Steps()[0].window, common::app::InfoWindow::kDescription);
  EXPECT_TRUE(app.Command("Nothing1").Empty());
  EXPECT_TRUE(app.BarMoved("nobar", 3).Empty());
}

TEST_F(CircuitAppTest, RenderingTheStateEqualsTheWindowsArea) {
  app.FormCreate();
  // Ticks, then bar moves, then more ticks, so that the window's picture is the result of many
  // partial redraws when it is compared.
  for (int i = 0; i < 40; ++i) app.Tick();
  app.BarMoved("freqbar", 203);
  app.BarMoved("capbar", 17);
  for (int i = 0; i < 7; ++i) app.Tick();
  common::Bitmap fresh(600, 520);
  common::RasterCanvas canvas(fresh);
  // Draws the state in one go on an untouched bitmap. Equality shows that the partial redraws left
  // nothing stale behind.
  app.Render(canvas);
  EXPECT_TRUE(SameBitmap(fresh, *app.Picture("rysunek")));
  EXPECT_EQ(app.Picture("other"), nullptr);
}

TEST(CircuitFormTest, EveryNameAFrontEndLooksUpExists) {
  const common::app::Form& form = MainForm();
  std::set<std::string> names;
  for (const common::app::Control& c : form.controls) {
    // insert reports false in second for a name already present, so this catches duplicates, which
    // would make a lookup by name ambiguous.
    EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
    if (!c.buddy.empty()) {
      EXPECT_NE(form.Find(c.buddy), nullptr) << c.name;
    }
  }
  for (const std::string& name : form.tab_order) EXPECT_NE(form.Find(name), nullptr) << name;
  EXPECT_NE(form.Find(form.focus), nullptr);
  std::set<std::string> menus;
  for (const common::app::MenuItem& item : form.menu) {
    // Menus are collected in the same pass that checks parents, so an item passes only if its menu
    // stands earlier in the list and is marked as opening one.
    if (item.opens_menu) menus.insert(item.name);
    if (!item.parent.empty()) {
      EXPECT_TRUE(menus.count(item.parent)) << item.name;
    }
  }
  EXPECT_EQ(form.menu.back().caption, "O programie");
  EXPECT_EQ(form.caption, "Kelvora");
}

}  // namespace
}  // namespace circuit
