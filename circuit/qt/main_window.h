// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the circuit program: the drawing area, the four scroll
// bars with their labels, the menu and the animation timer, wired to the
// circuit model and the drawing routines.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <memory>

#include "circuit/labels.h"
#include "circuit/model.h"
#include "common/bitmap.h"
#include "common/qt/controls.h"
#include "common/qt/image_control.h"
#include "common/qt/timer.h"

namespace circuit {

class TForm1 : public QMainWindow {
 public:
  // Builds the controls and the running timer, then runs FormCreate (which
  // shows the window and draws every panel once).
  TForm1();

  // Controls, named as in the window's design.
  common::qt::ImageControl* rysunek = nullptr;
  common::qt::ScrollBar* freqbar = nullptr;
  common::qt::ScrollBar* resbar = nullptr;
  common::qt::ScrollBar* indbar = nullptr;
  common::qt::ScrollBar* capbar = nullptr;
  common::qt::StaticText* ftext1 = nullptr;
  common::qt::StaticText* rtext1 = nullptr;
  common::qt::StaticText* StaticText1 = nullptr;
  common::qt::StaticText* ltext1 = nullptr;
  common::qt::StaticText* ctext1 = nullptr;
  common::qt::StaticText* ctext2 = nullptr;
  common::qt::StaticText* ctext3 = nullptr;
  common::qt::StaticText* StaticText2 = nullptr;
  common::qt::StaticText* StaticText3 = nullptr;
  common::qt::StaticText* StaticText4 = nullptr;
  common::qt::Timer* Timer1 = nullptr;
  QAction* Pauza1 = nullptr;
  QAction* Kontynuacja1 = nullptr;
  QAction* Koniec1 = nullptr;
  QMenu* Pomoc1 = nullptr;
  QAction* Opisprogramu1 = nullptr;
  QAction* Oprogramie1 = nullptr;

  // The circuit picture shown in the circuit panel (never shown itself).
  common::Bitmap Image1;
  // The circuit model, owned for the whole run, and what oblicz_obwod last
  // computed from it.
  stan_obwodu stan;
  wynik_obwodu wynik;
  // The readout drawn with the waveforms. It changes only when a bar moves
  // (or the decimal separator does), not on a tick, so it is formatted
  // again only then.
  Readout readout;

  void FormCreate();
  void Timer1Timer();
  void freqbarChange();
  void resbarChange();
  void indbarChange();
  void capbarChange();
  void Pauza1Click();
  void Kontynuacja1Click();
  void Koniec1Click();
  void Opisprogramu1Click();
  void Oprogramie1Click();

  // The drawing methods: they read the model and draw, nothing more.
  void rys_tlo();
  void rys_obwod();
  void rys_wykresy();
  void rys_wykresy_czas();

 private:
  // After a bar moved: brings the circuit's quantities and the readout up to
  // date, tells assistive technology, then redraws the resonance panel and
  // the waveform panels.
  void RedrawAfterChange(common::qt::ScrollBar* bar);
  // Formats the readout and the drawing area's description anew.
  void UpdateReadout();
  // Names the controls for assistive technology and ties the labels to
  // their bars.
  void DescribeControls();

  std::string readout_separator_;
  // Whether the drawing area shows the readout panel of `readout`.
  bool readout_shown_ = false;
};

// Creates the main window; it shows itself and draws its panels.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace circuit
