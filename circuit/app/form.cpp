// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's main window as data.
#include "circuit/app/app.h"
#include "circuit/app/texts.h"
#include "common/app/lesson.h"
#include "common/i18n/language.h"

namespace circuit {

using common::app::Control;
using common::app::ControlKind;

namespace {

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
  common::app::Form f;
  f.name = "Form1";
  f.caption = t.window_caption;
  f.client_width = 794;
  f.client_height = 551;
  f.minimize_box = false;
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
  for (Control& c : f.controls)
    if (c.name == "StaticText1" || c.name == "ctext2") c.font = SymbolFont();
  f.tab_order = {"freqbar", "resbar", "indbar", "capbar"};
  f.menu = {
      {"Pauza1", std::string(t.Pauza1), "", false, ""},
      {"Kontynuacja1", std::string(t.Kontynuacja1), "", false, ""},
      {"Koniec1", std::string(t.Koniec1), "", false, ""},
      {"Pomoc1", std::string(t.Pomoc1), "", true, ""},
      {"Opisprogramu1", std::string(t.Opisprogramu1), "Pomoc1", false, ""},
      {"Oprogramie1", std::string(t.Oprogramie1), "Pomoc1", false, ""},
  };
  // Nothing stored: the platform's defaults, running, first tick after 1 s.
  f.timer = {true, 1000};
  f.focus = "freqbar";
  return f;
}

}  // namespace

const common::app::Form& MainForm() {
  static common::PerLanguage<common::app::Form> forms;
  return forms.Get(BuildForm);
}

const common::app::Form& ClassroomForm() {
  static common::PerLanguage<common::app::Form> forms;
  return forms.Get([] { return common::app::WithLessonMenu(MainForm(), {}); });
}

}  // namespace circuit
