// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/app.h"

#include <algorithm>

#include "circuit/app/captions.h"
#include "circuit/app/texts.h"
#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "common/app/figure.h"
#include "common/app/lesson.h"
#include "common/base/numbers.h"
#include "common/i18n/kit_texts.h"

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

App::App(bool classroom)
    : Image1(CircuitPicture()), area_(600, 520), area_canvas_(area_), classroom_(classroom) {
  timer_ = circuit::MainForm().timer;
  base_interval_ms_ = timer_.interval_ms;
}

const common::app::Form& App::MainForm() const {
  return classroom_ ? circuit::ClassroomForm() : circuit::MainForm();
}

Changes App::FormCreate() {
  Changes changes;
  Start(changes);
  return changes;
}

void App::Start(Changes& changes) {
  state = InitialState();
  result = oblicz_obwod(state);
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
  rys_wykresy(area_canvas_, state);
  rys_wykresy_czas();
  Repaint(changes);
}

Changes App::Timer1Timer() {
  Changes changes;
  base_interval_ms_ = 30;
  SetTimer(changes, {timer_.enabled, base_interval_ms_ * tempo_});
  krok_czasu(state);
  result = oblicz_obwod(state);
  if (readout_separator_ != common::DecimalSeparator()) UpdateReadout(changes);
  rys_wykresy_czas();
  Repaint(changes);
  return changes;
}

Changes App::freqbarChange(int position) {
  Changes changes;
  ustaw_czestotliwosc(state, position);
  changes.Caption("ftext1", FrequencyCaption(state));
  RedrawAfterChange(changes, "freqbar");
  return changes;
}

Changes App::resbarChange(int position) {
  Changes changes;
  ustaw_opor(state, position);
  changes.Caption("rtext1", ResistanceCaption(state));
  RedrawAfterChange(changes, "resbar");
  return changes;
}

Changes App::indbarChange(int position) {
  Changes changes;
  ustaw_indukcyjnosc(state, position);
  changes.Caption("ltext1", InductanceCaption(state));
  RedrawAfterChange(changes, "indbar");
  return changes;
}

Changes App::capbarChange(int position) {
  Changes changes;
  ustaw_pojemnosc(state, position);
  changes.Caption("ctext1", CapacitanceCaption(state));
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

Changes App::ResetClick() {
  Changes changes;
  // A fresh drawing area and canvas: pen, brush, font and pen position as
  // at the start.
  area_ = common::Bitmap(600, 520);
  area_canvas_ = common::RasterCanvas(area_);
  base_interval_ms_ = circuit::MainForm().timer.interval_ms;
  SetTimer(changes, {circuit::MainForm().timer.enabled, base_interval_ms_ * tempo_});
  for (const BarRule& bar : kBars)
    changes.Position(bar.name, circuit::MainForm().Find(bar.name)->position);
  Start(changes);
  return changes;
}

Changes App::StepClick() {
  if (timer_.enabled) return {};
  return Timer1Timer();
}

Changes App::TempoClick(int factor) {
  Changes changes;
  tempo_ = factor;
  SetTimer(changes, {timer_.enabled, base_interval_ms_ * tempo_});
  return changes;
}

Changes App::SaveDrawingClick() {
  Changes changes;
  changes.SaveDrawing(FigureName());
  return changes;
}

Changes App::CopyValuesClick() {
  Changes changes;
  changes.Clipboard(ValuesText());
  return changes;
}

std::string App::ValuesText() const {
  const Readout r = FormatReadout(state, result);
  // The readout's numbers without their bracketed units.
  auto number = [](const std::string& text) { return text.substr(0, text.find(" [")); };
  return common::FillText(Texts().values_text,
                          {FrequencyValue(state), ResistanceValue(state), InductanceValue(state),
                           CapacitanceValue(state), number(r.U0), number(r.I0), number(r.UR),
                           number(r.UC), number(r.UL), number(r.fi), number(r.omega)});
}

std::string App::FigureName() const {
  using common::app::PlainNumber;
  return common::FillText(Texts().figure_name,
                          {PlainNumber(state.f, 1), PlainNumber(state.R, 1),
                           PlainNumber(state.L * 1000, 0), PlainNumber(state.C * 1000000, 0)});
}

common::Recording App::Figure() const {
  common::RecordingCanvas canvas(area_.Width(), area_.Height());
  Render(canvas);
  return canvas.Recorded();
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
  if (!classroom_) return {};
  if (item == common::app::kFullScreenItem) {
    Changes changes;
    changes.FullScreen();
    return changes;
  }
  if (item == common::app::kResetItem) return ResetClick();
  if (item == common::app::kStepItem) return StepClick();
  if (const int factor = common::app::TempoFactor(item)) return TempoClick(factor);
  if (item == common::app::kSaveDrawingItem) return SaveDrawingClick();
  if (item == common::app::kCopyValuesItem) return CopyValuesClick();
  return {};
}

common::Bitmap* App::Picture(std::string_view image) {
  return image == "rysunek" ? &area_ : nullptr;
}

double App::BarQuantity(std::string_view bar, int position) const {
  const BarRule* rule = FindBar(bar);
  if (!rule) return position;
  stan_obwodu s = state;
  rule->set(s, position);
  return rule->quantity(s);
}

std::string App::BarText(std::string_view bar) const {
  const BarRule* rule = FindBar(bar);
  return rule ? rule->value(state) : std::string();
}

void App::Render(common::Canvas& area) const {
  // The legends are written in the area canvas's font, which the previous
  // drawing of the waveforms left behind.
  area.Font = legend_font_;
  rys_tlo(area);
  rys_obwod(area, Image1);
  rys_wykresy(area, state);
  const Readout shown = FormatReadout(state, result);
  circuit::rys_wykresy_czas(area, state, result, &shown);
}

void App::Render(std::string_view image, common::Canvas& canvas) const {
  if (image == "rysunek") Render(canvas);
}

void App::RedrawAfterChange(Changes& changes, std::string_view bar) {
  result = oblicz_obwod(state);
  UpdateReadout(changes);
  changes.Reading(bar);
  rys_wykresy(area_canvas_, state);
  rys_wykresy_czas();
  Repaint(changes);
}

void App::UpdateReadout(Changes& changes) {
  readout = FormatReadout(state, result);
  readout_separator_ = common::DecimalSeparator();
  readout_shown_ = false;
  changes.Description("rysunek", DrawingDescription(state, result));
}

void App::rys_wykresy_czas() {
  legend_font_ = area_canvas_.Font;
  circuit::rys_wykresy_czas(area_canvas_, state, result, readout_shown_ ? nullptr : &readout);
  readout_shown_ = true;
}

void App::SetTimer(Changes& changes, common::app::TimerSetting timer) {
  if (timer == timer_) return;
  timer_ = timer;
  changes.Timer(timer);
}

void App::Repaint(Changes& changes) { changes.Repaint("rysunek", area_canvas_.TakeDirtyRect()); }

}  // namespace circuit
