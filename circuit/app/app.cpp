// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/app.h"

#include <algorithm>

#include "circuit/app/labels.h"
#include "circuit/app/texts.h"
#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "common/numbers.h"

namespace circuit {

using common::app::Changes;

namespace {

// Each bar: its setter, the quantity a position stands for in the units of
// its label, and its value as the label writes it.
struct BarRule {
  std::string_view name;
  void (*set)(stan_obwodu&, int);
  double (*quantity)(const stan_obwodu&);
  std::string (*value)(const stan_obwodu&);
};

const BarRule kBars[] = {
    {"freqbar", ustaw_czestotliwosc, [](const stan_obwodu& s) { return s.f; }, FrequencyValue},
    {"resbar", ustaw_opor, [](const stan_obwodu& s) { return s.R; }, ResistanceValue},
    {"indbar", ustaw_indukcyjnosc, [](const stan_obwodu& s) { return s.L * 1000; },
     InductanceValue},
    {"capbar", ustaw_pojemnosc, [](const stan_obwodu& s) { return s.C * 1000000; },
     CapacitanceValue},
};

const BarRule* FindBar(std::string_view name) {
  for (const BarRule& bar : kBars)
    if (bar.name == name) return &bar;
  return nullptr;
}

}  // namespace

App::App() : Image1(CircuitPicture()), area_(600, 520), area_canvas_(area_) {
  timer_ = circuit::MainForm().timer;
}

const common::app::Form& App::MainForm() const { return circuit::MainForm(); }

Changes App::FormCreate() {
  Changes changes;
  stan = InitialState();
  wynik = oblicz_obwod(stan);
  UpdateReadout(changes);
  for (const BarRule& bar : kBars) changes.Reading(bar.name);

  // Fixed texts equal to what the handlers write for the initial values
  // (the R label keeps its point until resbar first moves).
  const CircuitTexts& t = Texts();
  changes.Caption("ftext1", std::string(t.start_frequency));
  changes.Caption("rtext1", std::string(t.start_resistance));
  changes.Caption("ltext1", std::string(t.start_inductance));
  changes.Caption("ctext1", std::string(t.start_capacitance));

  rys_tlo(area_canvas_);
  rys_obwod(area_canvas_, Image1);
  rys_wykresy(area_canvas_, stan);
  rys_wykresy_czas();
  Repaint(changes);
  return changes;
}

Changes App::Timer1Timer() {
  Changes changes;
  SetTimer(changes, {timer_.enabled, 30});
  krok_czasu(stan);
  wynik = oblicz_obwod(stan);
  if (readout_separator_ != common::DecimalSeparator()) UpdateReadout(changes);
  rys_wykresy_czas();
  Repaint(changes);
  return changes;
}

Changes App::freqbarChange(int position) {
  Changes changes;
  ustaw_czestotliwosc(stan, position);
  changes.Caption("ftext1", FrequencyCaption(stan));
  RedrawAfterChange(changes, "freqbar");
  return changes;
}

Changes App::resbarChange(int position) {
  Changes changes;
  ustaw_opor(stan, position);
  changes.Caption("rtext1", ResistanceCaption(stan));
  RedrawAfterChange(changes, "resbar");
  return changes;
}

Changes App::indbarChange(int position) {
  Changes changes;
  ustaw_indukcyjnosc(stan, position);
  changes.Caption("ltext1", InductanceCaption(stan));
  RedrawAfterChange(changes, "indbar");
  return changes;
}

Changes App::capbarChange(int position) {
  Changes changes;
  ustaw_pojemnosc(stan, position);
  changes.Caption("ctext1", CapacitanceCaption(stan));
  RedrawAfterChange(changes, "capbar");
  return changes;
}

Changes App::Pauza1Click() {
  Changes changes;
  SetTimer(changes, {false, timer_.interval_ms});
  return changes;
}

Changes App::Kontynuacja1Click() {
  Changes changes;
  SetTimer(changes, {true, timer_.interval_ms});
  return changes;
}

Changes App::Koniec1Click() {
  Changes changes;
  changes.Exit(1);
  return changes;
}

Changes App::Opisprogramu1Click() {
  Changes changes;
  changes.OpenWindow(common::app::InfoWindow::kDescription);
  return changes;
}

Changes App::Oprogramie1Click() {
  Changes changes;
  changes.OpenWindow(common::app::InfoWindow::kAbout);
  return changes;
}

Changes App::BarMoved(std::string_view bar, int position) {
  // A bar sends only positions of its range; one from outside it (a slip of
  // a front end or of assistive technology) counts as the nearer end, so the
  // circuit only ever takes values the bars can give.
  const common::app::Control* control = circuit::MainForm().Find(bar);
  if (!control || control->kind != common::app::ControlKind::kScrollBar) return {};
  position = std::clamp(position, control->min, control->max);
  if (bar == "freqbar") return freqbarChange(position);
  if (bar == "resbar") return resbarChange(position);
  if (bar == "indbar") return indbarChange(position);
  if (bar == "capbar") return capbarChange(position);
  return {};
}

Changes App::Command(std::string_view item) {
  if (item == "Pauza1") return Pauza1Click();
  if (item == "Kontynuacja1") return Kontynuacja1Click();
  if (item == "Koniec1") return Koniec1Click();
  if (item == "Opisprogramu1") return Opisprogramu1Click();
  if (item == "Oprogramie1") return Oprogramie1Click();
  return {};
}

common::Bitmap* App::Picture(std::string_view image) {
  return image == "rysunek" ? &area_ : nullptr;
}

double App::BarQuantity(std::string_view bar, int position) const {
  const BarRule* rule = FindBar(bar);
  if (!rule) return position;
  stan_obwodu s = stan;
  rule->set(s, position);
  return rule->quantity(s);
}

std::string App::BarText(std::string_view bar) const {
  const BarRule* rule = FindBar(bar);
  return rule ? rule->value(stan) : std::string();
}

void App::Render(common::Canvas& area) const {
  // The legends are written in the area canvas's font, which the previous
  // drawing of the waveforms left behind.
  area.Font = legend_font_;
  rys_tlo(area);
  rys_obwod(area, Image1);
  rys_wykresy(area, stan);
  const Readout shown = FormatReadout(stan, wynik);
  circuit::rys_wykresy_czas(area, stan, wynik, &shown);
}

void App::RedrawAfterChange(Changes& changes, std::string_view bar) {
  wynik = oblicz_obwod(stan);
  UpdateReadout(changes);
  changes.Reading(bar);
  rys_wykresy(area_canvas_, stan);
  rys_wykresy_czas();
  Repaint(changes);
}

void App::UpdateReadout(Changes& changes) {
  readout = FormatReadout(stan, wynik);
  readout_separator_ = common::DecimalSeparator();
  readout_shown_ = false;
  changes.Description("rysunek", DrawingDescription(stan, wynik));
}

void App::rys_wykresy_czas() {
  legend_font_ = area_canvas_.Font;
  circuit::rys_wykresy_czas(area_canvas_, stan, wynik, readout_shown_ ? nullptr : &readout);
  readout_shown_ = true;
}

void App::SetTimer(Changes& changes, common::app::TimerSetting timer) {
  if (timer == timer_) return;
  timer_ = timer;
  changes.Timer(timer);
}

void App::Repaint(Changes& changes) { changes.Repaint("rysunek", area_canvas_.TakeDirtyRect()); }

}  // namespace circuit
