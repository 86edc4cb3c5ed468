/*
 * Builds the main window, with a picture on the left and four scroll bars with captions on the
 * right, and keeps the picture in step with the circuit's state. The constructor creates and
 * connects the controls, then FormCreate shows the window, fills the shared state `stan` and draws
 * everything once. After that a moved bar writes its value into `stan`, renews its caption and
 * redraws the resonance and time curves, while a timer tick advances the time in `stan` and
 * redraws the time curves only. The drawing methods pass the canvas of `rysunek` to free functions
 * of the same name.
 */
#include "circuit/ui/main_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "circuit/labels.h"
#include "circuit/program_icon.h"
#include "common/colors.h"
#include "common/font.h"
#include "common/text.h"
#include "common/ui/application.h"
#include "common/ui/form.h"
#include "common/ui/qt_bridge.h"
#include "common/ui/window_icon.h"
#include "infowin/ohmwave_text.h"
#include "infowin/ui/info_windows.h"

namespace ohmwave {

namespace {

constexpr int kClientWidth = 794;
constexpr int kClientHeight = 551;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A font of the "Symbol" face: its texts show the Greek letters of their
// Latin ones.
QFont SymbolFont(int height) {
  common::TFont f;
  f.Name = "Symbol";
  f.Height = height;
  return common::ui::ToQFont(f);
}

}  // namespace

// ---- Controls ---------------------------------------------------------------

TScrollBar::TScrollBar(QWidget* parent, int left, int top, int width, int height, int max,
                       int position)
    : QScrollBar(Qt::Horizontal, parent) {
  // The range is set before the value because Qt limits a value to the range in force at that
  // moment. Nothing is connected yet, so setting the start position runs no handler.
  setGeometry(left, top, width, height);
  setRange(0, max);
  setSingleStep(1);
  setPageStep(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
}

// Maps the keys to slider actions itself, so Right and Down both raise the value and Left and Up
// both lower it. triggerAction keeps the value within the range, and at either end, where the
// value does not change, valueChanged is not emitted and nothing is redrawn.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_Home:
      triggerAction(SliderToMinimum);
      break;
    case Qt::Key_End:
      triggerAction(SliderToMaximum);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      // Leaves before accept() so that the base class decides whether the event is passed on to
      // the parent.
      return;
  }
  event->accept();
}

TStaticText::TStaticText(QWidget* parent, int left, int top, int width, int height,
                         const QString& caption)
    : QLabel(caption, parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setGeometry(left, top, width, height);
  // Never cut off the caption when the face is wider than the design's.
  if (sizeHint().width() > width) resize(sizeHint().width(), height);
}

// Unlike the constructor, this fits the width to the text in both directions. The design widths
// are only enough for the short first texts: "f = 30 [Hz]" does not fit into the 22 pixels given
// to "f = ".
void TStaticText::SetCaption(const QString& caption) {
  setText(caption);
  resize(sizeHint().width(), height());
}

// ---- Window -----------------------------------------------------------------

TForm1::TForm1() {
  setObjectName("Form1");
  setWindowTitle("Kelvora");
  // CustomizeWindowHint switches off the default title bar buttons, so only those listed appear:
  // there is no minimize or maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowIcon(common::ui::WindowIcon(circuit::ProgramIcon()));
  common::ui::ApplyFormLook(this);
  setFont(common::ui::ToQFont(common::TFont{}));

  // Client area below the menu bar, fixed in size; the window follows it.
  auto* klient = new QWidget(this);
  klient->setObjectName("client");
  klient->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(klient);
  // Ties the window to the size its layout asks for, menu bar included, so the user cannot resize
  // it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The controls are children of klient: their coordinates count from its corner, below the menu
  // bar, and Qt deletes them along with it.
  rysunek = new common::ui::ImageControl(klient, 8, 23, 600, 520);
  rysunek->setObjectName("rysunek");
  Image1 = obraz_obwodu();

  // The last two arguments are the largest position and the starting one. The starting positions
  // 0, 0, 50, 50 must agree with wartosci_poczatkowe(), since no handler runs at the start to
  // bring bars and state together.
  freqbar = new TScrollBar(klient, 640, 88, 130, 17, 800, 0);
  freqbar->setObjectName("freqbar");
  resbar = new TScrollBar(klient, 642, 144, 129, 17, 20, 0);
  resbar->setObjectName("resbar");
  indbar = new TScrollBar(klient, 642, 200, 129, 17, 150, 50);
  indbar->setObjectName("indbar");
  capbar = new TScrollBar(klient, 642, 255, 129, 17, 150, 50);
  capbar->setObjectName("capbar");
  QWidget::setTabOrder(freqbar, resbar);
  QWidget::setTabOrder(resbar, indbar);
  QWidget::setTabOrder(indbar, capbar);

  ftext1 = new TStaticText(klient, 675, 68, 22, 17, "f = ");
  ftext1->setObjectName("ftext1");
  rtext1 = new TStaticText(klient, 675, 125, 22, 17, "R =");
  rtext1->setObjectName("rtext1");
  StaticText1 = new TStaticText(klient, 721, 124, 22, 19, Q(common::SymbolToUnicode("[W]")));
  StaticText1->setObjectName("StaticText1");
  StaticText1->setFont(SymbolFont(-12));
  ltext1 = new TStaticText(klient, 675, 181, 20, 17, "L =");
  ltext1->setObjectName("ltext1");
  ctext1 = new TStaticText(klient, 675, 236, 22, 17, "C =");
  ctext1->setObjectName("ctext1");
  // In the Symbol face "m" is the Greek mu, as "W" above is the capital omega. Only that letter
  // needs the face, so the unit is split over two labels, with "F]" in the normal font next to it.
  ctext2 = new TStaticText(klient, 717, 235, 15, 19, Q(common::SymbolToUnicode("[m")));
  ctext2->setObjectName("ctext2");
  ctext2->setFont(SymbolFont(-12));
  ctext3 = new TStaticText(klient, 730, 236, 14, 17, "F]");
  ctext3->setObjectName("ctext3");
  StaticText2 = new TStaticText(klient, 301, 50, 39, 17, "Krzywa");
  StaticText2->setObjectName("StaticText2");
  StaticText3 = new TStaticText(klient, 288, 64, 68, 17, "rezonansowa");
  StaticText3->setObjectName("StaticText3");
  StaticText4 = new TStaticText(klient, 717, 181, 27, 17, "[mH]");
  StaticText4->setObjectName("StaticText4");

  // The timer runs from here on: first tick after its default 1000 ms.
  Timer1 = new common::ui::Timer(this);
  Timer1->setObjectName("Timer1");
  Timer1->OnTimer = [this] { Timer1Timer(); };

  // Top-level items of the menu bar act on click; "Pomoc" opens its submenu.
  QMenuBar* menu = menuBar();
  menu->setObjectName("MainMenu1");
  Pauza1 = menu->addAction("Pauza");
  Pauza1->setObjectName("Pauza1");
  Kontynuacja1 = menu->addAction("Kontynuacja");
  Kontynuacja1->setObjectName("Kontynuacja1");
  Koniec1 = menu->addAction("Koniec");
  Koniec1->setObjectName("Koniec1");
  Pomoc1 = menu->addMenu("Pomoc");
  Pomoc1->setObjectName("Pomoc1");
  Opisprogramu1 = Pomoc1->addAction("Opis programu");
  Opisprogramu1->setObjectName("Opisprogramu1");
  Oprogramie1 = Pomoc1->addAction("O programie");
  Oprogramie1->setObjectName("Oprogramie1");

  connect(Pauza1, &QAction::triggered, this, [this] { Pauza1Click(); });
  connect(Kontynuacja1, &QAction::triggered, this, [this] { Kontynuacja1Click(); });
  connect(Koniec1, &QAction::triggered, this, [this] { Koniec1Click(); });
  connect(Opisprogramu1, &QAction::triggered, this, [this] { Opisprogramu1Click(); });
  connect(Oprogramie1, &QAction::triggered, this, [this] { Oprogramie1Click(); });
  // Connected after the bars have their starting positions, so the handlers run only for later
  // changes.
  connect(freqbar, &QScrollBar::valueChanged, this, [this] { freqbarChange(); });
  connect(resbar, &QScrollBar::valueChanged, this, [this] { resbarChange(); });
  connect(indbar, &QScrollBar::valueChanged, this, [this] { indbarChange(); });
  connect(capbar, &QScrollBar::valueChanged, this, [this] { capbarChange(); });

  // Centred on the desktop.
  adjustSize();
  common::ui::CentreOnScreen(this);

  // Has to come last: it uses the bars, the labels, the picture and Image1 created above.
  FormCreate();
}

void TForm1::FormCreate() {
  show();
  common::ui::CentreOnScreen(this);  // again, now that the frame is known
  freqbar->setFocus();

  // Must precede the drawing calls below, because both curve functions read stan.
  stan = wartosci_poczatkowe();

  // Fixed texts equal to what the handlers write for the initial values
  // (the R label keeps its point until resbar first moves).
  ftext1->SetCaption("f = 30 [Hz]");
  rtext1->SetCaption("R = 10.0");
  ltext1->SetCaption("L = 100");
  ctext1->SetCaption("C = 100");

  // All four draw on the same canvas, so the background goes first and the rest lands on top of
  // it.
  rys_tlo();
  rys_obwod();
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::Timer1Timer() {
  // The first tick comes after the default interval; from then on the animation runs at 30 ms. One
  // full turn takes 120 steps of krok_czasu, so about 3.6 seconds.
  Timer1->SetInterval(30);
  krok_czasu(stan);
  // The resonance curve does not depend on time, so it is not redrawn here.
  rys_wykresy_czas();
}

// The state is set first, since the caption and both drawings are made from stan and not from the
// bar. The other three bar handlers follow the same order. They draw directly, so the picture also
// follows the bars while the timer is paused.
void TForm1::freqbarChange() {
  ustaw_czestotliwosc(stan, freqbar->value());
  ftext1->SetCaption(Q(napis_czestotliwosci(stan)));
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::resbarChange() {
  ustaw_opor(stan, resbar->value());
  rtext1->SetCaption(Q(napis_oporu(stan)));
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::indbarChange() {
  ustaw_indukcyjnosc(stan, indbar->value());
  // The caption is in mH while stan holds henries: position 50 is 0.1 and shows as "L = 100". The
  // unit itself stands in StaticText4.
  ltext1->SetCaption(Q(napis_indukcyjnosci(stan)));
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::capbarChange() {
  ustaw_pojemnosc(stan, capbar->value());
  ctext1->SetCaption(Q(napis_pojemnosci(stan)));
  rys_wykresy();
  rys_wykresy_czas();
}

// Only the ticks stop. The time in stan is kept, so Kontynuacja resumes the curves from where they
// stood.
void TForm1::Pauza1Click() { Timer1->SetEnabled(false); }

void TForm1::Kontynuacja1Click() { Timer1->SetEnabled(true); }

void TForm1::Koniec1Click() { common::ui::HaltProcess(1); }

// The Description and About windows are opened from here once they exist.
void TForm1::Opisprogramu1Click() {
  infowin::ui::ShowDescription(this, infowin::Program::Ohmwave, infowin::OhmwaveDescriptionText());
}

void TForm1::Oprogramie1Click() { infowin::ui::ShowAbout(this, infowin::Program::Ohmwave); }

// The ohmwave:: prefix is needed in these four methods: inside the class the plain name would find
// the member itself, which takes no arguments.
void TForm1::rys_tlo() { ohmwave::rys_tlo(rysunek->GetCanvas()); }

void TForm1::rys_obwod() { ohmwave::rys_obwod(rysunek->GetCanvas(), Image1); }

void TForm1::rys_wykresy() { ohmwave::rys_wykresy(rysunek->GetCanvas(), stan); }

void TForm1::rys_wykresy_czas() { ohmwave::rys_wykresy_czas(rysunek->GetCanvas(), stan); }

// The window is already visible when it is returned, because its constructor runs FormCreate,
// which calls show(). The caller owns it and must keep the pointer for as long as the window is to
// exist.
std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TForm1>(); }

}  // namespace ohmwave
