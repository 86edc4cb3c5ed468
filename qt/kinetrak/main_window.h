// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kinetrak's main window "Tarnivo" in Qt: the app layer's window
// (motion/app) built by the kit's AppWindow, with the controls under their
// design names, the window icon and the information windows.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <memory>

#include "motion/app/app.h"
#include "qt/kit/app_window.h"
#include "qt/kit/controls.h"
#include "qt/kit/image_control.h"

namespace motion {

namespace detail {
// Constructed before the window that drives it.
struct AppHolder {
  explicit AppHolder(bool classroom) : app(classroom) {}
  App app;
};
}  // namespace detail

class TForm1 : private detail::AppHolder, public common::qt::AppWindow {
 public:
  explicit TForm1(bool classroom = false);

  using detail::AppHolder::app;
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
  QAction *Start1, *Pauza1, *Kontynuacja1, *Koniec1, *Opisprogramu1, *Oprogramie1;
  QMenu* Pomoc1;

  // The handlers, as the menu and the timer run them.
  void FormCreate() { Create(); }
  void Timer1Timer() { Apply(app.Timer1Timer()); }
  void Start1Click() { Apply(app.Command("Start1")); }
};

// Builds and shows the main window.
std::unique_ptr<QWidget> CreateMainWindow(bool classroom = false);

}  // namespace motion
