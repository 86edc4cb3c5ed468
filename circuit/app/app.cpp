// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/app.h"

#include "circuit/app/captions.h"
#include "circuit/app/texts.h"
#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "common/app/figure.h"
#include "common/base/numbers.h"
#include "common/i18n/kit_texts.h"

namespace circuit {

using common::app::Changes;

namespace {

// Each bar: its setter, its label and the label's caption, the quantity a
// position stands for in the units of its label, and its value as the label
// writes it.
struct BarRule {
  std::string_view name;
  // Takes the bar's position and writes the quantity into the state; the three functions below
  // only read the state, so they follow it.
  void (*set)(stan_obwodu&, int);
  std::string_view label;
  std::string (*caption)(const stan_obwodu&);
  double (*quantity)(const stan_obwodu&);
  std::string (*value)(const stan_obwodu&);
};

// The scalings match the labels' units: an L of 0.25 in the state reads as 250. A new bar needs a
// row here and a branch in BarChange.
const BarRule kBars[] = {
    {"freqbar", ustaw_czestotliwosc, "ftext1", FrequencyCaption,
     [](const stan_obwodu& s) { return s.f; }, FrequencyValue},
    {"resbar", ustaw_opor, "rtext1", ResistanceCaption, [](const stan_obwodu& s) { return s.R; },
     ResistanceValue},
    {"indbar", ustaw_indukcyjnosc, "ltext1", InductanceCaption,
     [](const stan_obwodu& s) { return s.L * 1000; }, InductanceValue},
    {"capbar", ustaw_pojemnosc, "ctext1", CapacitanceCaption,
     [](const stan_obwodu& s) { return s.C * 1000000; }, CapacitanceValue},
};

// Returns null for an unknown name. BarQuantity and BarText test for that; MoveBar does not, so it
// must be given a name from kBars.
const BarRule* FindBar(std::string_view name) {
  for (const BarRule& bar : kBars)
    if (bar.name == name) return &bar;
  return nullptr;
}

}  // namespace

App::App(bool classroom)
    : ProgramBase({&circuit::MainForm, &circuit::ClassroomForm, 1}, classroom),
      Image1(CircuitPicture()),
      area_(600, 520),
      area_canvas_(area_) {
  // The callback holds this object's address, so the App must stay where it was constructed.
  AddImage("rysunek", area_, &area_canvas_, [this](common::Canvas& canvas) { Render(canvas); });
}

Changes App::FormCreate() {
  Changes changes;
  Start(changes);
  return changes;
}

// Shared by FormCreate and ResetClick. The state, the result and the readout are set in that
// order, each from the one before, and the drawing below uses them all.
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

  // Render repeats this drawing order, so a change here belongs there too.
  rys_tlo(area_canvas_);
  rys_obwod(area_canvas_, Image1);
  rys_wykresy(area_canvas_, state);
  rys_wykresy_czas();
  RepaintImages(changes);
}

Changes App::Timer1Timer() {
  Changes changes;
  SetBaseInterval(changes, 30);
  krok_czasu(state);
  result = oblicz_obwod(state);
  // Numbers change on a tick only in their decimal separator, say from 7.6 to 7,6. UpdateReadout
  // then also marks the panel as not shown, so the drawing below includes it.
  if (readout_separator_ != common::DecimalSeparator()) UpdateReadout(changes);
  rys_wykresy_czas();
  RepaintImages(changes);
  return changes;
}

Changes App::freqbarChange(int position) { return MoveBar("freqbar", position); }
Changes App::resbarChange(int position) { return MoveBar("resbar", position); }
Changes App::indbarChange(int position) { return MoveBar("indbar", position); }
Changes App::capbarChange(int position) { return MoveBar("capbar", position); }

Changes App::MoveBar(std::string_view name, int position) {
  Changes changes;
  const BarRule& bar = *FindBar(name);
  // The setter comes first because the caption and everything RedrawAfterChange computes are read
  // from the state.
  bar.set(state, position);
  changes.Caption(bar.label, bar.caption(state));
  RedrawAfterChange(changes, name);
  return changes;
}

Changes App::ResetClick() {
  Changes changes;
  // A fresh drawing area and canvas: pen, brush, font and pen position as
  // at the start.
  ClearImages();
  RestartTimer(changes);
  // This only reports the designed positions; the circuit's values come from InitialState in
  // Start, so the two have to agree.
  for (const BarRule& bar : kBars)
    changes.Position(bar.name, DesignedForm().Find(bar.name)->position);
  Start(changes);
  return changes;
}

std::string App::ValuesText() const {
  const Readout r = FormatReadout(state, result);
  // The readout's numbers without their bracketed units.
  auto number = [](const std::string& text) { return text.substr(0, text.find(" [")); };
  // The values are passed by position, with UC before UL, so the order must suit values_text.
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
  // Records onto a canvas of its own, leaving the window's bitmap and canvas untouched.
  common::RecordingCanvas canvas(area_.Width(), area_.Height());
  Render(canvas);
  return canvas.Recorded();
}

Changes App::BarChange(std::string_view bar, int position) {
  if (bar == "freqbar") return freqbarChange(position);
  if (bar == "resbar") return resbarChange(position);
  if (bar == "indbar") return indbarChange(position);
  if (bar == "capbar") return capbarChange(position);
  // An unknown bar changes nothing and yields an empty Changes.
  return {};
}

double App::BarQuantity(std::string_view bar, int position) const {
  const BarRule* rule = FindBar(bar);
  if (!rule) return position;
  // The setter works on a copy, so asking about a position does not move the circuit, yet gives
  // the value a real move there would give. For an unknown bar the position itself is returned.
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
  // Formatted afresh rather than taken from the member, so it has the present separator even
  // before the next tick. It is always passed on, since the target canvas may not hold the panel
  // yet.
  const Readout shown = FormatReadout(state, result);
  circuit::rys_wykresy_czas(area, state, result, &shown);
}

// Expects the bar's setter to have run. The background and the circuit picture take nothing from
// the state, so they are not drawn again.
void App::RedrawAfterChange(Changes& changes, std::string_view bar) {
  result = oblicz_obwod(state);
  UpdateReadout(changes);
  changes.Reading(bar);
  rys_wykresy(area_canvas_, state);
  rys_wykresy_czas();
  RepaintImages(changes);
}

void App::UpdateReadout(Changes& changes) {
  readout = FormatReadout(state, result);
  readout_separator_ = common::DecimalSeparator();
  // Makes the next rys_wykresy_czas draw the readout panel; nothing is drawn here.
  readout_shown_ = false;
  changes.Description("rysunek", DrawingDescription(state, result));
}

void App::rys_wykresy_czas() {
  // Saved before the call, which can leave another font in the canvas; Render starts from this
  // one.
  legend_font_ = area_canvas_.Font;
  // A null readout leaves the panel as it stands, so it is drawn once after each UpdateReadout and
  // skipped on later ticks.
  circuit::rys_wykresy_czas(area_canvas_, state, result, readout_shown_ ? nullptr : &readout);
  readout_shown_ = true;
}

}  // namespace circuit
