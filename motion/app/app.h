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
#include <string>
#include <string_view>

#include "common/app/program.h"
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

class App : public common::app::Program {
 public:
  // In classroom mode the window has the menu "Lekcja" and its commands work.
  explicit App(bool classroom = false);

  const common::app::Form& MainForm() const override;
  common::app::Changes Shown() override { return FormCreate(); }
  common::app::Changes BarMoved(std::string_view bar, int position) override;
  common::app::Changes Command(std::string_view item) override;
  common::app::Changes Tick() override { return Timer1Timer(); }
  common::Bitmap* Picture(std::string_view image) override;
  double BarQuantity(std::string_view bar, int position) const override;
  std::string BarText(std::string_view bar) const override;
  common::Recording Figure() const override;

  // The window's handlers.
  common::app::Changes FormCreate();
  common::app::Changes Timer1Timer();
  common::app::Changes Start1Click();
  common::app::Changes Pauza1Click();
  common::app::Changes Kontynuacja1Click();
  common::app::Changes Koniec1Click();
  common::app::Changes suwak1Change(int position);
  common::app::Changes suwak2Change(int position);
  common::app::Changes Opisprogramu1Click();
  common::app::Changes Oprogramie1Click();

  // Classroom mode's commands. Reset: both bars at 0 and the program as just
  // started (the tempo chosen stays). Step: one tick of a paused run
  // (ignored while running and between runs). Tempo: the timer's 20 ms
  // times 1, 2 or 4; a tick's motion time stays. Stop run: ends a run now,
  // running or paused, as the stop test does (the last frame stays).
  common::app::Changes ResetClick();
  common::app::Changes StepClick();
  common::app::Changes TempoClick(int factor);
  common::app::Changes StopRunClick();
  common::app::Changes SaveDrawingClick();
  common::app::Changes CopyValuesClick();
  std::string ValuesText() const;
  std::string FigureName() const;
  // The state of the frame on screen: after a run ended t is 0 again while
  // the last frame stays.
  MotionState ShownState() const;

  // Draws the drawing area `image` ("rysunek1", "wykres1" or "wykres2") of
  // the frame on screen onto a canvas of its size, as the window shows it.
  void Render(std::string_view image, common::Canvas& canvas) const override;

  const common::app::TimerSetting& Timer() const { return timer_; }
  int Position(std::string_view bar) const;
  bool IsEnabled(std::string_view control) const;

  // The motion state, owned for the whole run.
  MotionState state;

 private:
  // While a run goes, the descriptions of the moving drawings and the
  // readout are announced to assistive technology every this many ticks
  // (about twice a second), and always at its first tick, a pause and its
  // end; in between they change quietly.
  static constexpr int kAnnounceEveryTicks = 25;

  // The three panels, each drawn in full from the state at the current t
  // (UpdateFrame brings it up to date first), with their descriptions; the
  // distance chart also writes the readout.
  void Start(common::app::Changes& changes);
  void rysuj(common::app::Changes& changes, bool announce = true);
  void rysuj1(common::app::Changes& changes, bool announce = true);
  void rysuj2(common::app::Changes& changes, bool announce = true);
  // Tells the descriptions and the readout of the present frame again.
  void Announce(common::app::Changes& changes);
  void SetTimer(common::app::Changes& changes, common::app::TimerSetting timer);
  void SetEnabled(common::app::Changes& changes, bool enabled);
  void Repaint(common::app::Changes& changes);

  common::Bitmap car_right_;
  common::Bitmap car_left_;
  common::Bitmap rysunek1_;
  common::Bitmap wykres1_;
  common::Bitmap wykres2_;
  common::RasterCanvas rysunek1_canvas_;
  common::RasterCanvas wykres1_canvas_;
  common::RasterCanvas wykres2_canvas_;
  common::app::TimerSetting timer_;
  int suwak1_ = 0;  // acceleration, -5 .. 5
  int suwak2_ = 0;  // initial velocity, -10 .. 10
  // While a run goes (and while it is paused) the bars and "Start" are locked.
  bool unlocked_ = true;
  // Ticks until the next announcement of a run.
  int ticks_to_announce_ = 0;
  bool classroom_ = false;
  int tempo_ = 1;  // the timer interval's factor: 1, 2 or 4
  // The motion time of the frame the panels show.
  double shown_t_ = 0;
};

}  // namespace motion
