#pragma once
// The main window of the circuit program: the drawing area, the four scroll
// bars with their labels, the menu and the animation timer, wired to the
// circuit model and the drawing routines.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <memory>

#include "circuit/model.h"
#include "common/bitmap.h"
#include "common/ui/image_control.h"
#include "common/ui/timer.h"

namespace ohmwave {

// A horizontal scroll bar whose arrow keys move the way they point: Right
// and Down raise the position by one step, Left and Up lower it.
class TScrollBar : public QScrollBar {
 public:
  TScrollBar(QWidget* parent, int left, int top, int width, int height, int max, int position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A static text placed at its top-left corner that sizes itself to its
// caption.
class TStaticText : public QLabel {
 public:
  TStaticText(QWidget* parent, int left, int top, int width, int height, const QString& caption);
  void SetCaption(const QString& caption);
};

class TForm1 : public QMainWindow {
 public:
  // Builds the controls and the running timer, then runs FormCreate (which
  // shows the window and draws every panel once).
  TForm1();

  // Controls, named as in the window's design.
  common::ui::ImageControl* rysunek = nullptr;
  TScrollBar* freqbar = nullptr;
  TScrollBar* resbar = nullptr;
  TScrollBar* indbar = nullptr;
  TScrollBar* capbar = nullptr;
  TStaticText* ftext1 = nullptr;
  TStaticText* rtext1 = nullptr;
  TStaticText* StaticText1 = nullptr;
  TStaticText* ltext1 = nullptr;
  TStaticText* ctext1 = nullptr;
  TStaticText* ctext2 = nullptr;
  TStaticText* ctext3 = nullptr;
  TStaticText* StaticText2 = nullptr;
  TStaticText* StaticText3 = nullptr;
  TStaticText* StaticText4 = nullptr;
  common::ui::Timer* Timer1 = nullptr;
  QAction* Pauza1 = nullptr;
  QAction* Kontynuacja1 = nullptr;
  QAction* Koniec1 = nullptr;
  QMenu* Pomoc1 = nullptr;
  QAction* Opisprogramu1 = nullptr;
  QAction* Oprogramie1 = nullptr;

  // The circuit picture shown in the circuit panel (never shown itself).
  common::Bitmap Image1;
  // The circuit model, owned for the whole run.
  stan_obwodu stan;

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

  void rys_tlo();
  void rys_obwod();
  void rys_wykresy();
  void rys_wykresy_czas();
};

// Creates the main window; it shows itself and draws its panels.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace ohmwave
