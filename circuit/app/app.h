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
#include "common/app/program.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace circuit {

// The main window "Kelvora" as data, in the present language (made on first
// use in each language).
const common::app::Form& MainForm();
// The same window in classroom mode: the menu "Lekcja" before "Pomoc".
const common::app::Form& ClassroomForm();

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
  // The drawing area, 600 x 520.
  common::Recording Figure() const override;

  // The window's handlers.
  common::app::Changes FormCreate();
  common::app::Changes Timer1Timer();
  common::app::Changes freqbarChange(int position);
  common::app::Changes resbarChange(int position);
  common::app::Changes indbarChange(int position);
  common::app::Changes capbarChange(int position);
  common::app::Changes Pauza1Click();
  common::app::Changes Kontynuacja1Click();
  common::app::Changes Koniec1Click();
  common::app::Changes Opisprogramu1Click();
  common::app::Changes Oprogramie1Click();

  // Classroom mode's commands. Reset: every bar at its start position and
  // the program as just started (the tempo chosen stays). Step: one tick
  // while paused (ignored while running). Tempo: the timer's interval, 1000
  // ms before the first tick and 30 ms after, times 1, 2 or 4.
  common::app::Changes ResetClick();
  common::app::Changes StepClick();
  common::app::Changes TempoClick(int factor);
  common::app::Changes SaveDrawingClick();
  common::app::Changes CopyValuesClick();
  // The settings and the readout as plain text, one quantity a line with its
  // unit, in the present decimal separator.
  std::string ValuesText() const;
  // The file name "Zapisz rysunek…" suggests, without its extension.
  std::string FigureName() const;

  // Draws the whole drawing area of the present state onto `area`, as a
  // window that showed this state would show it.
  void Render(common::Canvas& area) const;
  // The same for the image control "rysunek", the only one.
  void Render(std::string_view image, common::Canvas& canvas) const override;

  const common::app::TimerSetting& Timer() const { return timer_; }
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

 private:
  // After a bar moved: the circuit's quantities and the readout, the bar's
  // reading, then the resonance panel and the waveform panels.
  void RedrawAfterChange(common::app::Changes& changes, std::string_view bar);
  // Formats the readout and the drawing area's description anew.
  void UpdateReadout(common::app::Changes& changes);
  void Start(common::app::Changes& changes);
  void rys_wykresy_czas();
  void SetTimer(common::app::Changes& changes, common::app::TimerSetting timer);
  void Repaint(common::app::Changes& changes);

  common::Bitmap area_;
  common::RasterCanvas area_canvas_;
  common::app::TimerSetting timer_;
  bool classroom_ = false;
  // The timer's interval at tempo 1: 1000 ms until the first tick, then 30 ms.
  int base_interval_ms_ = 1000;
  int tempo_ = 1;  // the interval's factor: 1, 2 or 4
  // The area canvas's font as the last drawing of the waveforms found it.
  common::TFont legend_font_;
  std::string readout_separator_;
  // Whether the drawing area shows the readout panel of `readout`.
  bool readout_shown_ = false;
};

}  // namespace circuit
