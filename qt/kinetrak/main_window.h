// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kinetrak's main window "Tarnivo" in Qt: the app layer's window
// (motion/app) built by the kit's AppWindow, with the controls under their
// design names, the window icon and the information windows.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <memory>

#include "motion/app/app.h"
#include "qt/kit/app_window.h"
#include "qt/kit/controls.h"
#include "qt/kit/image_control.h"

namespace motion {

class TForm1 : public common::qt::ProgramWindow<App> {
 public:
  explicit TForm1(bool classroom = false);

  MotionState& state = app.state;

  // Controls, named as the window's designer names them.
  QWidget* client;                     // the 794 x 552 client area below the menu bar
  common::qt::ImageControl* rysunek1;  // track strip
  common::qt::ImageControl* wykres1;   // distance chart
  common::qt::ImageControl* wykres2;   // velocity chart
  common::qt::ImageControl* image1;    // hidden: the car facing right
  common::qt::ImageControl* Image2;    // hidden: the car facing left
  common::qt::TrackBar *suwak1, *suwak2;
  common::qt::StaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText5;
  common::qt::StaticText *StaticText6, *StaticText7, *StaticText8, *StaticText9;
  QPlainTextEdit* Memo1;  // the readout
  QMenuBar* MainMenu1;
  QAction* Start1;  // the rest of the menu: SharedMenuItems

  // The menu's own handler (FormCreate and Timer1Timer: ProgramWindow).
  void Start1Click() { Apply(app.Command("Start1")); }
};

// Builds and shows the main window.
inline std::unique_ptr<QWidget> CreateMainWindow(bool classroom = false) {
  return std::make_unique<TForm1>(classroom);
}

}  // namespace motion
