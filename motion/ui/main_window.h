#pragma once
// The motion program's main window "Tarnivo": the track strip and the two
// charts, the acceleration and initial-velocity track bars with their scale
// labels, the readout memo, the animation timer and the menu. The handlers
// load the motion state from the track bars and drive the run states
// (idle, running, paused, free run); the core draws every panel.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <functional>
#include <memory>

#include "common/ui/image_control.h"
#include "common/ui/timer.h"
#include "motion/drawing.h"
#include "motion/model.h"

namespace kinetrak {

class TForm1 : public QMainWindow {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Controls, named as the window's designer names them.
  QWidget* client = nullptr;                     // the 794 x 552 client area below the menu bar
  common::ui::ImageControl* rysunek1 = nullptr;  // track strip
  common::ui::ImageControl* wykres1 = nullptr;   // distance chart
  common::ui::ImageControl* wykres2 = nullptr;   // velocity chart
  common::ui::ImageControl* image1 = nullptr;    // hidden: the car facing right
  common::ui::ImageControl* Image2 = nullptr;    // hidden: the car facing left
  QSlider* suwak1 = nullptr;                     // acceleration, -5 .. 5
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QLabel* StaticText4 = nullptr;
  QSlider* suwak2 = nullptr;  // initial velocity, -10 .. 10
  QLabel* StaticText5 = nullptr;
  QLabel* StaticText6 = nullptr;
  QLabel* StaticText7 = nullptr;
  QLabel* StaticText8 = nullptr;
  QLabel* StaticText9 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;  // the readout
  common::ui::Timer* Timer1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Start1 = nullptr;
  QAction* Pauza1 = nullptr;
  QAction* Kontynuacja1 = nullptr;
  QAction* Koniec1 = nullptr;
  QMenu* Pomoc1 = nullptr;
  QAction* Opisprogramu1 = nullptr;
  QAction* Oprogramie1 = nullptr;

  // The motion state, owned by the window for the whole run.
  stan_ruchu stan;

  // Shows the error box (type error, one OK button) and returns when it is
  // closed. Defaults to a modal message box; tests replace it.
  std::function<void(const QString& text)> MessageDlg;

  // The three panels, each drawn in full at the current t.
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
  void UstawOdczyt(const tekst_odczytu& linie);

 private:
  QLabel* NowyNapis(const char* name, const QString& text, int left, int top);
  QSlider* NowySuwak(const char* name, int min, int max, int left, int top);
};

// Builds and shows the main window.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace kinetrak
