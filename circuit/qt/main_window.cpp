// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/qt/main_window.h"

#include <string>
#include <vector>

#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "circuit/info/info_settings.h"
#include "circuit/labels.h"
#include "circuit/program_icon.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/qt/accessibility.h"
#include "common/qt/application.h"
#include "common/qt/form.h"
#include "common/qt/qt_bridge.h"
#include "common/qt/window_icon.h"
#include "infowin/qt/info_windows.h"

namespace circuit {

using common::qt::ScrollBar;
using common::qt::StaticText;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A caption in the "Symbol" face at height -12: its Latin letters show as
// the Greek letters they stand for.
StaticText* SymbolText(QWidget* parent, const char* name, const char* latin, const QRect& design) {
  return new StaticText(parent, name, Q(common::SymbolToUnicode(latin)), design,
                        common::qt::MakeFont("Symbol", -12, common::clWindowText));
}

}  // namespace

// Builds the controls, then the timer, menu and connections, and runs FormCreate last because it
// uses all of them.
TForm1::TForm1() {
  QWidget* client = common::qt::SetUpMainForm(this, "Kelvora", {794, 551}, false);
  setWindowIcon(common::qt::WindowIcon(circuit::ProgramIcon()));
  setFont(common::qt::ToQFont(common::TFont{}));

  rysunek = new common::qt::ImageControl(client, 8, 23, 600, 520);
  rysunek->setObjectName("rysunek");
  Image1 = CircuitPicture();

  // The bars' upper ends, 800, 20, 150 and 150, are those the setters in the model expect. The
  // starting positions match InitialState: position 50 gives L = 50 * 0.001 + 0.05 = 0.1 and C =
  // 50 * 0.000001 + 0.00005 = 0.0001.
  freqbar = new ScrollBar(client, "freqbar", {640, 88, 130, 17}, 800, 0);
  resbar = new ScrollBar(client, "resbar", {642, 144, 129, 17}, 20, 0);
  indbar = new ScrollBar(client, "indbar", {642, 200, 129, 17}, 150, 50);
  capbar = new ScrollBar(client, "capbar", {642, 255, 129, 17}, 150, 50);
  QWidget::setTabOrder(freqbar, resbar);
  QWidget::setTabOrder(resbar, indbar);
  QWidget::setTabOrder(indbar, capbar);

  ftext1 = new StaticText(client, "ftext1", "f = ", {675, 68, 22, 17});
  rtext1 = new StaticText(client, "rtext1", "R =", {675, 125, 22, 17});
  StaticText1 = SymbolText(client, "StaticText1", "[W]", {721, 124, 22, 19});
  ltext1 = new StaticText(client, "ltext1", "L =", {675, 181, 20, 17});
  ctext1 = new StaticText(client, "ctext1", "C =", {675, 236, 22, 17});
  ctext2 = SymbolText(client, "ctext2", "[m", {717, 235, 15, 19});
  ctext3 = new StaticText(client, "ctext3", "F]", {730, 236, 14, 17});
  StaticText2 = new StaticText(client, "StaticText2", "Krzywa", {301, 50, 39, 17});
  StaticText3 = new StaticText(client, "StaticText3", "rezonansowa", {288, 64, 68, 17});
  StaticText4 = new StaticText(client, "StaticText4", "[mH]", {717, 181, 27, 17});

  // The timer runs from here on: first tick after its default 1000 ms.
  Timer1 = new common::qt::Timer(this);
  Timer1->setObjectName("Timer1");
  Timer1->OnTimer = [this] { Timer1Timer(); };

  // Top-level items of the menu bar act on click; "Pomoc" opens its submenu.
  QMenuBar* menu = common::qt::SetUpMenuBar(this);
  Pauza1 = common::qt::AddCommand(menu, "Pauza1", "Pauza", [this] { Pauza1Click(); });
  Kontynuacja1 =
      common::qt::AddCommand(menu, "Kontynuacja1", "Kontynuacja", [this] { Kontynuacja1Click(); });
  Koniec1 = common::qt::AddCommand(menu, "Koniec1", "Koniec", [this] { Koniec1Click(); });
  Pomoc1 = common::qt::AddMenu(menu, "Pomoc1", "Pomoc");
  Opisprogramu1 = common::qt::AddCommand(Pomoc1, "Opisprogramu1", "Opis programu",
                                         [this] { Opisprogramu1Click(); });
  Oprogramie1 =
      common::qt::AddCommand(Pomoc1, "Oprogramie1", "O programie", [this] { Oprogramie1Click(); });

  // Connected only after the bars have their starting positions, so that setting those runs no
  // handler before FormCreate has filled stan.
  connect(freqbar, &QScrollBar::valueChanged, this, [this] { freqbarChange(); });
  connect(resbar, &QScrollBar::valueChanged, this, [this] { resbarChange(); });
  connect(indbar, &QScrollBar::valueChanged, this, [this] { indbarChange(); });
  connect(capbar, &QScrollBar::valueChanged, this, [this] { capbarChange(); });

  // Must come before FormCreate, which announces each bar through the Reading functions set here.
  DescribeControls();

  // Centred on the desktop.
  adjustSize();
  common::qt::CentreOnScreen(this);

  FormCreate();
}

void TForm1::FormCreate() {
  // The window shows itself while it is being constructed, so CreateMainWindow returns one that is
  // already visible.
  show();
  freqbar->setFocus();

  stan = InitialState();
  // Also writes I0 and fi into stan, which UpdateReadout reads next.
  wynik = oblicz_obwod(stan);
  UpdateReadout();
  for (ScrollBar* bar : {freqbar, resbar, indbar, capbar})
    common::qt::AnnounceReading(bar, bar->Reading);

  // Fixed texts equal to what the handlers write for the initial values
  // (the R label keeps its point until resbar first moves).
  ftext1->SetCaption("f = 30 [Hz]");
  rtext1->SetCaption("R = 10.0");
  ltext1->SetCaption("L = 100");
  ctext1->SetCaption("C = 100");

  // The first two drawings are made only here. A bar change repeats the last two, and a tick only
  // the last.
  rys_tlo();
  rys_obwod();
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::Timer1Timer() {
  // Set on every tick, but it matters on the first, which came after the default interval. At 30
  // ms a tick, the 120 steps of one period take about 3.6 seconds.
  Timer1->SetInterval(30);
  krok_czasu(stan);
  wynik = oblicz_obwod(stan);
  // The readout strings contain the decimal separator, so they are rebuilt when it has changed
  // since they were made. Otherwise a tick leaves them alone, since t does not enter the
  // amplitudes.
  if (readout_separator_ != common::DecimalSeparator()) UpdateReadout();
  rys_wykresy_czas();
}

// The four bar handlers follow one order: the setter first, then the caption made from the new
// state, then the common redraw.
void TForm1::freqbarChange() {
  ustaw_czestotliwosc(stan, freqbar->value());
  ftext1->SetCaption(Q(FrequencyCaption(stan)));
  RedrawAfterChange(freqbar);
}

void TForm1::resbarChange() {
  ustaw_opor(stan, resbar->value());
  rtext1->SetCaption(Q(ResistanceCaption(stan)));
  RedrawAfterChange(resbar);
}

void TForm1::indbarChange() {
  ustaw_indukcyjnosc(stan, indbar->value());
  ltext1->SetCaption(Q(InductanceCaption(stan)));
  RedrawAfterChange(indbar);
}

void TForm1::capbarChange() {
  ustaw_pojemnosc(stan, capbar->value());
  ctext1->SetCaption(Q(CapacitanceCaption(stan)));
  RedrawAfterChange(capbar);
}

// The results must be fresh before the readout is formatted from them, and the readout before
// rys_wykresy_czas draws it.
void TForm1::RedrawAfterChange(ScrollBar* bar) {
  wynik = oblicz_obwod(stan);
  UpdateReadout();
  common::qt::AnnounceReading(bar, bar->Reading);
  rys_wykresy();
  rys_wykresy_czas();
}

void TForm1::UpdateReadout() {
  readout = FormatReadout(stan, wynik);
  readout_separator_ = common::DecimalSeparator();
  // Makes the next rys_wykresy_czas pass the new strings on.
  readout_shown_ = false;
  common::qt::SetAccessibleDescription(rysunek, Q(DrawingDescription(stan, wynik)));
}

void TForm1::DescribeControls() {
  rysunek->setAccessibleName("Obwód RLC, krzywa rezonansowa i przebiegi napięć i prądu");
  // Each bar: what it sets, its value in units, and the labels that belong
  // to it. A position stands for the quantity the bar's setter gives it.
  struct BarLabels {
    ScrollBar* bar;
    const char* name;
    // The same setter the bar's handler calls, so a position means the same in both places.
    void (*set)(stan_obwodu&, int);
    // Gives the quantity in the unit its label shows, such as millihenries, not in the unit of the
    // state.
    double (*quantity)(const stan_obwodu&);
    std::string (*value)(const stan_obwodu&);
    std::vector<StaticText*> labels;
    // Null for the frequency, whose caption already contains its unit.
    const char* unit_name;
  };
  const BarLabels bars[] = {
      {freqbar,
       "Częstotliwość f",
       ustaw_czestotliwosc,
       [](const stan_obwodu& s) { return s.f; },
       FrequencyValue,
       {ftext1},
       nullptr},
      {resbar,
       "Opór R",
       ustaw_opor,
       [](const stan_obwodu& s) { return s.R; },
       ResistanceValue,
       {rtext1, StaticText1},
       "jednostka: om"},
      {indbar,
       "Indukcyjność L",
       ustaw_indukcyjnosc,
       [](const stan_obwodu& s) { return s.L * 1000; },
       InductanceValue,
       {ltext1, StaticText4},
       "jednostka: milihenr"},
      {capbar,
       "Pojemność C",
       ustaw_pojemnosc,
       [](const stan_obwodu& s) { return s.C * 1000000; },
       CapacitanceValue,
       {ctext1, ctext2, ctext3},
       "jednostka: mikrofarad"},
  };
  for (const BarLabels& b : bars) {
    b.bar->setAccessibleName(QString::fromUtf8(b.name));
    // Works on a copy, so asking about a position leaves the running circuit unchanged: position
    // 50 of indbar gives 100. The function pointers are captured by value because the bars table
    // is gone when this is called.
    b.bar->Reading.quantity = [this, set = b.set, quantity = b.quantity](int position) {
      stan_obwodu s = stan;
      set(s, position);
      return quantity(s);
    };
    // Reads stan, not a position, so it is up to date only after the bar's setter has run; the
    // handlers announce after that.
    b.bar->Reading.text = [this, value = b.value] { return Q(value(stan)); };
    for (StaticText* label : b.labels) {
      label->setBuddy(b.bar);
      // The first label is the caption and keeps its own text. The others are pieces of the unit,
      // so "[m" and "F]" both get the full unit name.
      if (b.unit_name && label != b.labels.front()) label->setAccessibleName(b.unit_name);
    }
  }
  // The title is split over two labels, and each is given the whole of it as its name.
  StaticText2->setAccessibleName("Krzywa rezonansowa");
  StaticText3->setAccessibleName("Krzywa rezonansowa");
}

// Only the timer stops. The bars still recompute and redraw, and t keeps its value, so
// Kontynuacja1Click resumes from the same phase.
void TForm1::Pauza1Click() { Timer1->SetEnabled(false); }

void TForm1::Kontynuacja1Click() { Timer1->SetEnabled(true); }

void TForm1::Koniec1Click() { common::qt::HaltProcess(1); }

void TForm1::Opisprogramu1Click() { infowin::qt::ShowDescription(this, circuit::InfoSettings()); }

void TForm1::Oprogramie1Click() { infowin::qt::ShowAbout(this, circuit::InfoSettings()); }

void TForm1::rys_tlo() { circuit::rys_tlo(rysunek->GetCanvas()); }

void TForm1::rys_obwod() { circuit::rys_obwod(rysunek->GetCanvas(), Image1); }

void TForm1::rys_wykresy() { circuit::rys_wykresy(rysunek->GetCanvas(), stan); }

void TForm1::rys_wykresy_czas() {
  // The strings are passed only on the first call after UpdateReadout; until the next one the
  // drawing gets a null pointer in their place.
  circuit::rys_wykresy_czas(rysunek->GetCanvas(), stan, wynik, readout_shown_ ? nullptr : &readout);
  readout_shown_ = true;
}

std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TForm1>(); }

}  // namespace circuit
