// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kinetrak's window without a toolkit: the form as data, the motion state,
// the bitmaps of the track strip, the two charts and the car pictures, the
// positions and enabled states of the track bars and of "Start", the
// timer's setting, and the window's handlers with the run states (idle,
// running, paused), each returning what it changed.
//
//   motion::App app;
//   app.FormCreate();
//   app.BarMoved("suwak1", -2);   // a = -2
//   app.BarMoved("suwak2", 5);    // v0 = 5, redrawn at once
//   app.Command("Start1");        // the run starts; the bars and Start lock
//   while (app.Timer().enabled) app.Tick();   // until the stop test ends it
#include <optional>
#include <string>
#include <string_view>

#include "common/app/program_base.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "motion/model.h"

namespace motion {

// The main window "Tarnivo" as data, in the present language (made on first
// use in each language).
const common::app::Form& MainForm();
// The same window in classroom mode: the menu "Lekcja" before "Pomoc".
const common::app::Form& ClassroomForm();

// The figure of the three drawing areas: each at its place in the window,
// on white, in a picture cut to their bounds with the window's margin of 8
// pixels around them.
inline constexpr int kFigureWidth = 796;
inline constexpr int kFigureHeight = 466;

// Classroom mode's own item of kinetrak's lesson menu: it ends a run (Ctrl+E).
inline constexpr std::string_view kStopRunItem = "StopRun";

class App : public common::app::ProgramBase {
 public:
  explicit App(bool classroom = false);

  // The window's handlers: its creation, the timer, "Start" and the two
  // track bars. A pause of a run tells the frame that stays, and a run goes
  // on announced at once; the rest of the menu is ProgramBase's.
  Changes FormCreate() override;
  Changes Timer1Timer() override;
  Changes Start1Click();
  Changes Pauza1Click() override;
  Changes Kontynuacja1Click() override;
  Changes suwak1Change(int position);
  Changes suwak2Change(int position);

  // Classroom mode. Reset: both bars at 0 and the program as just started
  // (the tempo chosen stays). Step: one tick of a paused run (ignored while
  // running and between runs). Tempo: the timer's 20 ms times 1, 2 or 4; a
  // tick's motion time stays. Stop run: ends a run now, running or paused,
  // as the stop test does (the last frame stays).
  Changes ResetClick() override;
  Changes StepClick() override;
  Changes StopRunClick();
  std::string ValuesText() const override;
  std::string FigureName() const override;

  // A bar's position is its quantity (m/s², m/s); the figure is the three
  // drawing areas (kFigureWidth x kFigureHeight).
  double BarQuantity(std::string_view bar, int position) const override;
  std::string BarText(std::string_view bar) const override;
  common::Recording Figure() const override;

  // The state of the frame on screen: after a run ended t is 0 again while
  // the last frame stays.
  MotionState ShownState() const;

  int Position(std::string_view bar) const;
  // While a run goes (and while it is paused) the bars and "Start" are locked.
  bool IsEnabled(std::string_view control) const override;

  // The motion state, owned for the whole run.
  MotionState state;

 protected:
  Changes BarChange(std::string_view bar, int position) override;
  // "Start", and in classroom mode "Zatrzymaj przejazd".
  std::optional<Changes> OwnCommand(std::string_view item) override;

 private:
  // While a run goes, the descriptions of the moving drawings and the
  // readout are announced to assistive technology every this many ticks
  // (about twice a second), and always at its first tick, a pause and its
  // end; in between they change quietly.
  static constexpr int kAnnounceEveryTicks = 25;

  // The three panels, each drawn in full from the state at the current t
  // (UpdateFrame brings it up to date first), with their descriptions; the
  // distance chart also writes the readout.
  void Start(Changes& changes);
  void rysuj(Changes& changes, bool announce = true);
  void rysuj1(Changes& changes, bool announce = true);
  void rysuj2(Changes& changes, bool announce = true);
  // The frame at the current t, its three panels (track, distance,
  // velocity) and their repaints.
  void Redraw(Changes& changes);
  // What both bars' handlers do first: the position stored as the bar's and
  // as its quantity (a or v0), the reversal index anew, the bar's reading.
  Changes TakeBar(std::string_view bar, int& stored, double& quantity, int position);
  // Tells the descriptions and the readout of the present frame again.
  void Announce(Changes& changes);
  void SetEnabled(Changes& changes, bool enabled);

  common::Bitmap car_right_;
  common::Bitmap car_left_;
  common::Bitmap rysunek1_;
  common::Bitmap wykres1_;
  common::Bitmap wykres2_;
  common::RasterCanvas rysunek1_canvas_;
  common::RasterCanvas wykres1_canvas_;
  common::RasterCanvas wykres2_canvas_;
  int suwak1_ = 0;  // acceleration, -5 .. 5
  int suwak2_ = 0;  // initial velocity, -10 .. 10
  bool unlocked_ = true;
  // Ticks until the next announcement of a run.
  int ticks_to_announce_ = 0;
  // The motion time of the frame the panels show.
  double shown_t_ = 0;
};

}  // namespace motion
