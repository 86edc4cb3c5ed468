// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The motion program's main window "Tarnivo": the track strip and the two
// charts, the acceleration and initial-velocity track bars with their scale
// labels, the readout memo, the animation timer and the menu. The handlers
// load the motion state from the track bars and drive the run states
// (idle, running, paused, free run); the core draws every panel.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

#include "common/qt/controls.h"
#include "common/qt/image_control.h"
#include "common/qt/timer.h"
#include "motion/model.h"
#include "motion/readout.h"

namespace motion {

class TForm1 : public QMainWindow {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Controls, named as the window's designer names them.
  QWidget* client = nullptr;                     // the 794 x 552 client area below the menu bar
  common::qt::ImageControl* rysunek1 = nullptr;  // track strip
  common::qt::ImageControl* wykres1 = nullptr;   // distance chart
  common::qt::ImageControl* wykres2 = nullptr;   // velocity chart
  common::qt::ImageControl* image1 = nullptr;    // hidden: the car facing right
  common::qt::ImageControl* Image2 = nullptr;    // hidden: the car facing left
  common::qt::TrackBar* suwak1 = nullptr;        // acceleration, -5 .. 5
  common::qt::StaticText* StaticText1 = nullptr;
  common::qt::StaticText* StaticText2 = nullptr;
  common::qt::StaticText* StaticText3 = nullptr;
  common::qt::StaticText* StaticText4 = nullptr;
  common::qt::TrackBar* suwak2 = nullptr;  // initial velocity, -10 .. 10
  common::qt::StaticText* StaticText5 = nullptr;
  common::qt::StaticText* StaticText6 = nullptr;
  common::qt::StaticText* StaticText7 = nullptr;
  common::qt::StaticText* StaticText8 = nullptr;
  common::qt::StaticText* StaticText9 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;  // the readout
  common::qt::Timer* Timer1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Start1 = nullptr;
  QAction* Pauza1 = nullptr;
  QAction* Kontynuacja1 = nullptr;
  QAction* Koniec1 = nullptr;
  QMenu* Pomoc1 = nullptr;
  QAction* Opisprogramu1 = nullptr;
  QAction* Oprogramie1 = nullptr;

  // The motion state, owned by the window for the whole run.
  MotionState stan;

  // Shows the error box (type error, one OK button) and returns when it is
  // closed. Defaults to a modal message box; tests replace it.
  std::function<void(const QString& text)> MessageDlg;

  // The three panels, each drawn in full from the state at the current t
  // (UpdateFrame brings it up to date first).
  void rysuj();
  void rysuj1();
  void rysuj2();

  void FormCreate();
  void Timer1Timer();
  void Start1Click();
  void Koniec1Click();
  void Pauza1Click();
  void Kontynuacja1Click();
  void suwak1Change();
  void suwak2Change();
  void Oprogramie1Click();
  void Opisprogramu1Click();

  // The readout's three lines as the memo shows them (without line breaks).
  void ShowReadout(const ReadoutLines& lines);

 private:
  // Names the controls for assistive technology and ties the labels to
  // their track bars.
  void DescribeControls();
};

// Builds and shows the main window.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace motion
