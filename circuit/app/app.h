// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ohmwave's window without a toolkit: the form as data, the circuit state,
// the drawing area's bitmap with its persistent canvas, the timer's setting,
// and the handlers of the window, each returning what it changed.
//
//   circuit::App app;
//   app.FormCreate();                      // the window was shown
//   app.BarMoved("freqbar", 203);          // f = 50.3 Hz
//   common::app::Changes c = app.Tick();   // c.RepaintOf("rysunek")
#include <array>
#include <string>
#include <string_view>

#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/app/program_base.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace circuit {

// The main window "Kelvora" as data, in the present language (made on first
// use in each language).
const common::app::Form& MainForm();
// The same window in classroom mode: the menu "Lekcja" before "Pomoc".
const common::app::Form& ClassroomForm();

class App : public common::app::ProgramBase {
 public:
  explicit App(bool classroom = false);

  // The window's handlers: its creation, the timer and the four bars; those
  // of the menu are ProgramBase's.
  Changes FormCreate() override;
  Changes Timer1Timer() override;
  Changes freqbarChange(int position);
  Changes resbarChange(int position);
  Changes indbarChange(int position);
  Changes capbarChange(int position);

  // Classroom mode. Reset: every bar at its start position and the program
  // as just started (the tempo chosen stays). Step: one tick while paused
  // (ignored while running). Tempo: the timer's interval, 1000 ms before
  // the first tick and 30 ms after, times 1, 2 or 4.
  Changes ResetClick() override;
  std::string ValuesText() const override;
  std::string FigureName() const override;

  // What a bar's position stands for and its value; the drawing area as the
  // figure (600 x 520).
  double BarQuantity(std::string_view bar, int position) const override;
  std::string BarText(std::string_view bar) const override;
  common::Recording Figure() const override;

  // Draws the whole drawing area of the present state onto `area`, as a
  // window that showed this state would show it (the image control
  // "rysunek", the only one).
  void Render(common::Canvas& area) const;
  using ProgramBase::Render;

  const common::Bitmap& Area() const { return area_; }

  // The circuit model, owned for the whole run, and what oblicz_obwod last
  // computed from it.
  stan_obwodu state;
  wynik_obwodu result;
  // The readout drawn with the waveforms. It changes only when a bar moves
  // (or the decimal separator does), not on a tick, so it is formatted
  // again only then.
  Readout readout;
  // The circuit picture shown in the circuit panel.
  const common::Bitmap Image1;

 protected:
  Changes BarChange(std::string_view bar, int position) override;

 private:
  // What a bar's handler does: the bar's setter with the position, its
  // label's caption, then RedrawAfterChange.
  Changes MoveBar(std::string_view bar, int position);
  // After a bar moved: the circuit's quantities and the readout, the bar's
  // reading, then the resonance panel and the waveform panels.
  void RedrawAfterChange(Changes& changes, std::string_view bar);
  // Formats the readout and the drawing area's description anew.
  void UpdateReadout(Changes& changes);
  void Start(Changes& changes);
  void rys_wykresy_czas();

  common::Bitmap area_;
  common::RasterCanvas area_canvas_;
  // The area canvas's font as the last drawing of the waveforms found it.
  common::TFont legend_font_;
  std::string readout_separator_;
  // Whether the drawing area shows the readout panel of `readout`.
  bool readout_shown_ = false;
};

}  // namespace circuit
