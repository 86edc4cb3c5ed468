// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's window fed any sequence of inputs, as a front end delivers them:
// the window shown once, then bar moves, menu commands by name (an unknown
// name and the item that only opens the help menu among them) and runs of
// timer ticks, each tick delivered only while the timer runs (at most
// kMaxInputs inputs and kMaxTicks ticks). Most bar moves send a position of
// the bar's range, as a real bar does; the others send any int, which the
// window takes as the nearer end of the range. The sequence ends early at
// "Koniec1", as the program does.
//
// Checks after every input: f, R, L, C, U0 and omega are what the setters
// give for the bars' positions (the form's start positions, then each move
// clamped to its range); t changes only by ticks, one step each; the timer
// runs at 1000 or 30 ms, is stopped by "Pauza1", started by "Kontynuacja1"
// and left alone otherwise; every rectangle to repaint lies inside the
// 600 x 520 drawing area. Every kRenderEvery-th input, and now and then
// after the last, the drawing area equals a fresh drawing of the present
// state.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "circuit/app/app.h"
#include "circuit/model.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "fuzz/check.h"

namespace {

using common::app::Change;
using common::app::Changes;

// A tick or a bar move draws panels afresh, some 10 ms under the
// sanitizers, and an input should take a few seconds at most: so at most
// kMaxInputs inputs after the window is shown and kMaxTicks ticks in all,
// at most kTicksPerInput at a time. The ticks move only t, whose checks hold
// for any count.
constexpr int kMaxInputs = 100;
constexpr int kMaxTicks = 150;
constexpr int kTicksPerInput = 50;
constexpr int kRenderEvery = 50;
// A fresh drawing costs about as much as the window's start, so the check
// after the last input runs at the first execution of a process (a saved
// input run again is checked) and then every kEndRenderEvery-th.
constexpr int kEndRenderEvery = 16;
constexpr int kWidth = 600;
constexpr int kHeight = 520;

struct Bar {
  std::string name;
  int min;
  int max;
  int position;  // where the window's state says it stands
};

void (*const kSetters[])(circuit::stan_obwodu&, int) = {
    circuit::ustaw_czestotliwosc, circuit::ustaw_opor, circuit::ustaw_indukcyjnosc,
    circuit::ustaw_pojemnosc};
const char* const kBarNames[] = {"freqbar", "resbar", "indbar", "capbar"};

std::vector<Bar> Bars() {
  std::vector<Bar> bars;
  for (const char* name : kBarNames) {
    const common::app::Control* c = circuit::MainForm().Find(name);
    FUZZ_CHECK(c && c->kind == common::app::ControlKind::kScrollBar, "the form has the bar");
    bars.push_back({name, c->min, c->max, c->position});
  }
  return bars;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const common::app::MenuItem& item : circuit::MainForm().menu) names.push_back(item.name);
  names.push_back("Nothing1");
  return names;
}

void CheckRepaints(const Changes& changes) {
  for (const Change& step : changes.Steps()) {
    if (step.kind != Change::Kind::kRepaint) continue;
    FUZZ_CHECK(step.target == "rysunek", "only the drawing area is repainted");
    const common::Rect& r = step.rect;
    FUZZ_CHECK(
        r.IsEmpty() || (r.left >= 0 && r.top >= 0 && r.right <= kWidth && r.bottom <= kHeight),
        "repaint inside the drawing area");
  }
}

void CheckState(const circuit::App& app, const std::vector<Bar>& bars, double t) {
  circuit::stan_obwodu expected = circuit::InitialState();
  for (std::size_t i = 0; i < bars.size(); ++i) kSetters[i](expected, bars[i].position);
  FUZZ_CHECK(app.state.f == expected.f, "f from the frequency bar");
  FUZZ_CHECK(app.state.omega == expected.omega, "omega from the frequency bar");
  FUZZ_CHECK(app.state.R == expected.R, "R from the resistance bar");
  FUZZ_CHECK(app.state.L == expected.L, "L from the inductance bar");
  FUZZ_CHECK(app.state.C == expected.C, "C from the capacitance bar");
  FUZZ_CHECK(app.state.U0 == expected.U0, "U0 fixed");
  FUZZ_CHECK(app.state.t == t, "t grows only by ticks");
  const int interval = app.Timer().interval_ms;
  FUZZ_CHECK(interval == 1000 || interval == 30, "timer interval 1000 or 30 ms");
}

void CheckRender(circuit::App& app) {
  common::Bitmap fresh(kWidth, kHeight);
  common::RasterCanvas canvas(fresh);
  app.Render(canvas);
  const common::Bitmap& shown = *app.Picture("rysunek");
  FUZZ_CHECK(shown.Width() == fresh.Width() && shown.Height() == fresh.Height(), "area size");
  FUZZ_CHECK(
      std::memcmp(shown.Data(), fresh.Data(), sizeof(common::TColor) * kWidth * kHeight) == 0,
      "area equals a fresh drawing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> commands = CommandNames();
  std::vector<Bar> bars = Bars();
  FuzzedDataProvider in(data, size);
  circuit::App app;
  CheckRepaints(app.Shown());
  FUZZ_CHECK(app.Timer() == (common::app::TimerSetting{true, 1000}), "running after Shown");
  circuit::stan_obwodu clock;  // t as the ticks alone move it
  CheckState(app, bars, clock.t);

  int ticks_left = kMaxTicks;
  for (int inputs = 1; inputs <= kMaxInputs && in.remaining_bytes() > 0; ++inputs) {
    bool running = app.Timer().enabled;
    bool exited = false;
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
      case 1: {  // a bar moved, mostly within its range
        Bar& bar = bars[in.ConsumeIntegralInRange<std::size_t>(0, bars.size() - 1)];
        const bool anywhere = in.ConsumeIntegralInRange(0, 7) == 0;
        const int position =
            anywhere ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(bar.min, bar.max);
        const Changes c = app.BarMoved(bar.name, position);
        bar.position = std::clamp(position, bar.min, bar.max);
        CheckRepaints(c);
        FUZZ_CHECK(c.TimerOf() == std::nullopt, "a bar leaves the timer alone");
        break;
      }
      case 2: {  // a menu command, or a name the menu does not have
        const std::string& name =
            commands[in.ConsumeIntegralInRange<std::size_t>(0, commands.size() - 1)];
        const Changes c = app.Command(name);
        CheckRepaints(c);
        if (name == "Pauza1") running = false;
        if (name == "Kontynuacja1") running = true;
        if (name == "Koniec1") {
          FUZZ_CHECK(c.ExitOf() == 1, "Koniec1 ends the program");
          exited = true;
        }
        break;
      }
      default: {  // the timer ticks a number of times while it runs
        const int wanted = in.ConsumeIntegralInRange(1, kTicksPerInput);
        for (int i = 0; i < wanted && ticks_left > 0 && app.Timer().enabled; ++i, --ticks_left) {
          CheckRepaints(app.Tick());
          circuit::krok_czasu(clock);
          FUZZ_CHECK(app.Timer().interval_ms == 30, "ticks at 30 ms after the first");
        }
        break;
      }
    }
    FUZZ_CHECK(app.Timer().enabled == running, "only the menu starts and stops the timer");
    CheckState(app, bars, clock.t);
    if (exited) break;
    if (inputs % kRenderEvery == 0) CheckRender(app);
  }
  static int executions = 0;
  if (executions++ % kEndRenderEvery == 0) CheckRender(app);
  return 0;
}
