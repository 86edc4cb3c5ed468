// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ohmwave's main window in Qt: the app layer's window (circuit/app) built by
// the kit's AppWindow, with the controls under their design names, the
// window icon and the information windows.
#include <memory>

#include "circuit/app/app.h"
#include "qt/kit/app_window.h"
#include "qt/kit/controls.h"
#include "qt/kit/image_control.h"

namespace circuit {

class TForm1 : public common::qt::ProgramWindow<App> {
 public:
  // Builds the window with its running timer, then runs FormCreate (which
  // shows the window and draws every panel once).
  explicit TForm1(bool classroom = false);

  stan_obwodu& state = app.state;

  // Controls, named as in the window's design.
  common::qt::ImageControl* rysunek;
  common::qt::ScrollBar *freqbar, *resbar, *indbar, *capbar;
  common::qt::StaticText *ftext1, *rtext1, *StaticText1, *ltext1, *ctext1, *ctext2, *ctext3;
  common::qt::StaticText *StaticText2, *StaticText3, *StaticText4;
  // The menu items Pauza1 ... Pomoc1: SharedMenuItems.
};

// Creates the main window (with the menu "Lekcja" in classroom mode); it
// shows itself and draws its panels.
inline std::unique_ptr<QWidget> CreateMainWindow(bool classroom = false) {
  return std::make_unique<TForm1>(classroom);
}

}  // namespace circuit
