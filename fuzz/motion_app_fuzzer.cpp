// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's window fed any sequence of inputs, as a front end delivers them:
// the window shown once, then track-bar moves, menu commands by name (an
// unknown name and the item that only opens the help menu among them) and
// runs of timer ticks, each tick delivered only while the timer runs (at
// most kMaxInputs inputs and kMaxTicks ticks). Most bar moves send a
// position of the bar's range, as a real track bar does; the others send
// any int, which the window takes as the nearer end of the range. The
// sequence ends early at "Koniec1", as the program does.
//
// Checks after every input: a and v0 are the bars' positions, whole numbers
// within their ranges; the bars and "Start" are locked or unlocked together;
// a locked bar refuses a move, and while the run is locked a and v0 do not
// change; a run is locked only with a or v0 nonzero (Start refuses both at
// 0); the timer's interval stays 20 ms; t is never negative nor beyond the
// frame after the 14 s limit, and changes only at a tick (one step) or at a
// Start (back to 0); the tick that ends a run stops the timer, unlocks, and
// leaves t at 0; every rectangle to repaint lies inside its drawing area.
// Every kRenderEvery-th input, and now and then after the last, each drawing
// area equals a fresh drawing of the present state, unless the state changed
// since the area was last drawn (a moved acceleration bar, a Start and the
// end of a run redraw nothing, by design).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "fuzz/check.h"
#include "motion/app/app.h"
#include "motion/model.h"

namespace {

using common::app::Change;
using common::app::Changes;

// A tick or a move of the velocity bar draws the three panels afresh, a few
// milliseconds under the sanitizers, and an input should take a few seconds
// at most: so at most kMaxInputs inputs after the window is shown and
// kMaxTicks ticks in all (two runs to the 14 s limit, 586 ticks each), at
// most kTicksPerInput at a time.
constexpr int kMaxInputs = 200;
constexpr int kMaxTicks = 1200;
constexpr int kTicksPerInput = 300;
constexpr int kRenderEvery = 50;
// A fresh drawing costs about as much as the window's start, so the check
// after the last input runs at the first execution of a process (a saved
// input run again is checked) and then every kEndRenderEvery-th.
constexpr int kEndRenderEvery = 16;
const char* const kAreas[] = {"rysunek1", "wykres1", "wykres2"};
const char* const kLocked[] = {"suwak1", "suwak2", "Start1"};

struct Bar {
  std::string name;
  int min;
  int max;
};

std::vector<Bar> Bars() {
  std::vector<Bar> bars;
  for (const char* name : {"suwak1", "suwak2"}) {
    const common::app::Control* c = motion::MainForm().Find(name);
    FUZZ_CHECK(c && c->kind == common::app::ControlKind::kTrackBar, "the form has the bar");
    bars.push_back({name, c->min, c->max});
  }
  return bars;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const common::app::MenuItem& item : motion::MainForm().menu) names.push_back(item.name);
  names.push_back("Nothing1");
  return names;
}

void CheckRepaints(motion::App& app, const Changes& changes) {
  for (const Change& step : changes.Steps()) {
    if (step.kind != Change::Kind::kRepaint) continue;
    const common::Bitmap* area = app.Picture(step.target);
    FUZZ_CHECK(
        area && std::find(std::begin(kAreas), std::end(kAreas), step.target) != std::end(kAreas),
        "only drawing areas are repainted");
    const common::Rect& r = step.rect;
    FUZZ_CHECK(r.IsEmpty() || (r.left >= 0 && r.top >= 0 && r.right <= area->Width() &&
                               r.bottom <= area->Height()),
               "repaint inside its drawing area");
  }
}

bool Unlocked(const motion::App& app) {
  const bool unlocked = app.IsEnabled(kLocked[0]);
  for (const char* control : kLocked)
    FUZZ_CHECK(app.IsEnabled(control) == unlocked, "bars and Start lock together");
  return unlocked;
}

void CheckState(const motion::App& app, const std::vector<Bar>& bars) {
  const double values[] = {app.state.a, app.state.v0};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int position = app.Position(bars[i].name);
    FUZZ_CHECK(position >= bars[i].min && position <= bars[i].max, "bar within its range");
    FUZZ_CHECK(values[i] == position, "a and v0 are the bars' positions");
  }
  if (!Unlocked(app)) FUZZ_CHECK(app.state.a != 0 || app.state.v0 != 0, "a locked run moves");
  FUZZ_CHECK(app.Timer().interval_ms == 20, "timer interval 20 ms");
  FUZZ_CHECK(app.state.t >= 0, "t never negative");
  FUZZ_CHECK(app.state.t <= 14 + 2 * motion::kDt, "t ends after 14 s");
}

void CheckRender(motion::App& app) {
  for (const char* name : kAreas) {
    const common::Bitmap& shown = *app.Picture(name);
    common::Bitmap fresh(shown.Width(), shown.Height());
    common::RasterCanvas canvas(fresh);
    app.Render(name, canvas);
    const std::size_t bytes = sizeof(common::TColor) * static_cast<std::size_t>(fresh.Width()) *
                              static_cast<std::size_t>(fresh.Height());
    FUZZ_CHECK(std::memcmp(shown.Data(), fresh.Data(), bytes) == 0, "area equals a fresh drawing");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> commands = CommandNames();
  static const std::vector<Bar> bars = Bars();
  FuzzedDataProvider in(data, size);
  motion::App app;
  CheckRepaints(app, app.Shown());
  FUZZ_CHECK(!app.Timer().enabled && Unlocked(app), "stopped and unlocked after Shown");
  FUZZ_CHECK(app.state.t == 0, "t = 0 after Shown");
  CheckState(app, bars);
  // Whether the areas show the present state (see the top).
  bool drawn = true;

  int ticks_left = kMaxTicks;
  for (int inputs = 1; inputs <= kMaxInputs && in.remaining_bytes() > 0; ++inputs) {
    const bool was_unlocked = Unlocked(app);
    const double a = app.state.a;
    const double v0 = app.state.v0;
    const double t = app.state.t;
    bool ticked = false;
    bool running = app.Timer().enabled;
    bool started = false;
    bool exited = false;
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
      case 1: {  // a bar moved, mostly within its range
        const Bar& bar = bars[in.ConsumeIntegralInRange<std::size_t>(0, bars.size() - 1)];
        const bool anywhere = in.ConsumeIntegralInRange(0, 7) == 0;
        const int position =
            anywhere ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(bar.min, bar.max);
        const Changes c = app.BarMoved(bar.name, position);
        CheckRepaints(app, c);
        FUZZ_CHECK(c.TimerOf() == std::nullopt, "a bar leaves the timer alone");
        if (!was_unlocked) {
          FUZZ_CHECK(c.Empty(), "a locked bar refuses the move");
        } else {
          FUZZ_CHECK(app.Position(bar.name) == std::clamp(position, bar.min, bar.max),
                     "the bar stands where it was moved, within its range");
          if (bar.name == "suwak1" && app.state.a != a) drawn = false;
          if (bar.name == "suwak2") drawn = true;
        }
        break;
      }
      case 2: {  // a menu command, or a name the menu does not have
        const std::string& name =
            commands[in.ConsumeIntegralInRange<std::size_t>(0, commands.size() - 1)];
        const Changes c = app.Command(name);
        CheckRepaints(app, c);
        if (name == "Start1" && was_unlocked) {
          if (a == 0 && v0 == 0) {
            FUZZ_CHECK(c.MessageOf().has_value(), "a start without motion is refused");
          } else {
            FUZZ_CHECK(!Unlocked(app), "a run locks the bars and Start");
            running = true;
          }
          started = true;
          drawn = false;
        }
        if (name == "Start1" && !was_unlocked) FUZZ_CHECK(c.Empty(), "a locked Start refuses");
        if (name == "Pauza1") running = false;
        if (name == "Kontynuacja1") running = true;
        if (name == "Koniec1") {
          FUZZ_CHECK(c.ExitOf() == 0, "Koniec1 ends the program");
          exited = true;
        }
        break;
      }
      default: {  // the timer ticks a number of times while it runs
        const int wanted = in.ConsumeIntegralInRange(1, kTicksPerInput);
        for (int i = 0; i < wanted && ticks_left > 0 && app.Timer().enabled; ++i, --ticks_left) {
          const double before = app.state.t;
          const bool locked = !Unlocked(app);
          const Changes c = app.Tick();
          CheckRepaints(app, c);
          drawn = true;
          if (!app.Timer().enabled) {  // the run ended
            FUZZ_CHECK(app.state.t == 0, "a run ends with t = 0");
            FUZZ_CHECK(Unlocked(app), "a run ends unlocked");
            drawn = false;
          } else {
            motion::MotionState step;
            step.t = before;
            motion::Step(step);
            FUZZ_CHECK(app.state.t == step.t, "a tick is one step of dt");
            FUZZ_CHECK(Unlocked(app) == !locked, "a tick within a run keeps the locks");
          }
          CheckState(app, bars);
        }
        running = app.Timer().enabled;
        ticked = true;
        break;
      }
    }
    FUZZ_CHECK(app.Timer().enabled == running, "the timer runs as the menu and the stop say");
    if (!was_unlocked)
      FUZZ_CHECK(app.state.a == a && app.state.v0 == v0, "a locked run keeps a and v0");
    if (started) FUZZ_CHECK(app.state.t == 0, "Start loads t = 0");
    if (!started && !ticked) FUZZ_CHECK(app.state.t == t, "t changes only at a tick or Start");
    CheckState(app, bars);
    if (exited) break;
    if (inputs % kRenderEvery == 0 && drawn) CheckRender(app);
  }
  static int executions = 0;
  if (executions++ % kEndRenderEvery == 0 && drawn) CheckRender(app);
  return 0;
}
