// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text ohmwave shows outside its drawings and information windows:
// the window's caption, the labels, the menu, the names and descriptions for
// assistive technology, and the command line's summary. One table per
// language; "{}" in a text stands for a number (common::app::Fill).
#include <string_view>

namespace circuit {

struct CircuitTexts {
  std::string_view window_caption;
  std::string_view command_summary;  // --help

  // Design captions of the labels and the fixed texts FormCreate writes.
  std::string_view ftext1, rtext1, StaticText1, ltext1, ctext1, ctext2, ctext3;
  std::string_view StaticText2, StaticText3, StaticText4;
  std::string_view start_frequency, start_resistance, start_inductance, start_capacitance;

  // Captions a bar move writes, and each bar's value as a screen reader says it.
  std::string_view frequency_caption, resistance_caption, inductance_caption, capacitance_caption;
  std::string_view frequency_value, resistance_value, inductance_value, capacitance_value;

  // The menu.
  std::string_view Pauza1, Kontynuacja1, Koniec1, Pomoc1, Opisprogramu1, Oprogramie1;

  // Assistive technology.
  std::string_view drawing_name;
  std::string_view frequency_name, resistance_name, inductance_name, capacitance_name;
  std::string_view ohm_unit_name, millihenry_unit_name, microfarad_unit_name;
  std::string_view resonance_curve_name;
  // U0, I0, UR, UC, UL, fi in degrees, omega, f with its unit, I0 again.
  std::string_view drawing_description;
};

extern const CircuitTexts kCircuitTextsPl;

// The table chosen at start (Polish unless another was chosen).
const CircuitTexts& Texts();
void ChooseTexts(const CircuitTexts& texts);

}  // namespace circuit
