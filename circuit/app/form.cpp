// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's main window as data.
#include "circuit/app/app.h"
#include "circuit/app/texts.h"
#include "common/app/program_base.h"

namespace circuit {

using common::app::Control;
using common::app::ControlKind;

namespace {

// Describes the main window as plain data: controls with their places, tab order, menu, timer and
// first focus. Label and Bar fill in the control records, BuildForm assembles them with the
// current language's texts, and the two accessors at the end hand out the forms kept by one shared
// ProgramForms. Controls refer to one another by name, so a renamed control must be renamed
// wherever it is mentioned.
common::TFont SymbolFont() {
  common::TFont font;
  font.Name = "Symbol";
  font.Height = -12;
  return font;
}

Control Label(const char* name, std::string_view caption, common::app::Place place,
              const char* buddy, std::string_view accessible_name = {}) {
  return {.kind = ControlKind::kStaticText,
          .name = name,
          .place = place,
          .caption = std::string(caption),
          .accessible_name = std::string(accessible_name),
          .buddy = buddy};
}

// The position counts bar steps, not physical units: 50 on indbar means 50 + 50 = 100 mH, while 0
// on resbar means 10 Ω.
Control Bar(const char* name, common::app::Place place, int max, int position,
            std::string_view accessible_name) {
  return {.kind = ControlKind::kScrollBar,
          .name = name,
          .place = place,
          .max = max,
          .position = position,
          .accessible_name = std::string(accessible_name)};
}

common::app::Form BuildForm() {
  const CircuitTexts& t = Texts();
  common::app::Form f = common::app::MainWindowForm(t.window_caption, 794, 551, false);
  // "Tahoma", height -11, the window's text colour: the default font.
  f.controls = {
      {.kind = ControlKind::kImage,
       .name = "rysunek",
       .place = {8, 23, 600, 520},
       .accessible_name = std::string(t.drawing_name)},
      Bar("freqbar", {640, 88, 130, 17}, 800, 0, t.frequency_name),
      Bar("resbar", {642, 144, 129, 17}, 20, 0, t.resistance_name),
      Bar("indbar", {642, 200, 129, 17}, 150, 50, t.inductance_name),
      Bar("capbar", {642, 255, 129, 17}, 150, 50, t.capacitance_name),
      Label("ftext1", t.ftext1, {675, 68, 22, 17}, "freqbar"),
      Label("rtext1", t.rtext1, {675, 125, 22, 17}, "resbar"),
      Label("StaticText1", t.StaticText1, {721, 124, 22, 19}, "resbar", t.ohm_unit_name),
      Label("ltext1", t.ltext1, {675, 181, 20, 17}, "indbar"),
      Label("ctext1", t.ctext1, {675, 236, 22, 17}, "capbar"),
      Label("ctext2", t.ctext2, {717, 235, 15, 19}, "capbar", t.microfarad_unit_name),
      Label("ctext3", t.ctext3, {730, 236, 14, 17}, "capbar", t.microfarad_unit_name),
      Label("StaticText2", t.StaticText2, {301, 50, 39, 17}, "", t.resonance_curve_name),
      Label("StaticText3", t.StaticText3, {288, 64, 68, 17}, "", t.resonance_curve_name),
      Label("StaticText4", t.StaticText4, {717, 181, 27, 17}, "indbar", t.millihenry_unit_name),
  };
  // Label takes no font, so the two unit signs get theirs here, found by name. Renaming either
  // control above would silently leave it in the default font.
  for (Control& c : f.controls)
    if (c.name == "StaticText1" || c.name == "ctext2") c.font = SymbolFont();
  f.tab_order = {"freqbar", "resbar", "indbar", "capbar"};
  f.menu = common::app::SharedMenu(
      {t.Pauza1, t.Kontynuacja1, t.Koniec1, t.Pomoc1, t.Opisprogramu1, t.Oprogramie1});
  // Nothing stored: the platform's defaults, running, first tick after 1 s.
  f.timer = {true, 1000};
  // The focus and the tab order must name controls from the list above.
  f.focus = "freqbar";
  return f;
}

common::app::ProgramForms& Forms() {
  // Built on the first call and kept until the program ends, so the references returned below stay
  // valid.
  static common::app::ProgramForms forms(BuildForm);
  return forms;
}

}  // namespace

const common::app::Form& MainForm() { return Forms().Main(); }
const common::app::Form& ClassroomForm() { return Forms().Classroom(); }

}  // namespace circuit
