// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text ohmwave shows outside its drawings and information windows:
// the window's caption, the labels, the menu, the names and descriptions for
// assistive technology, and the command line's summary. One table per
// language; {0}, {1}, ... in a text stand for numbers (common::FillText).
#include <array>
#include <string_view>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace circuit {

struct CircuitTexts {
  std::string_view window_caption;
  std::string_view command_summary;  // --help

  // The About window: the copyright line and the notice's lines, in which
  // {0} is the program's title and {1} {2} the author's first name and
  // surname in the genitive.
  std::string_view copyright;
  std::array<std::string_view, 10> about_notice;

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

  // Classroom mode: the values "Kopiuj wartości" copies, one a line: the bars'
  // values with their units ({0} to {3}, as BarText says them), then U0, I0,
  // UR, UC, UL, fi in degrees and omega as the readout shows them.
  std::string_view values_text;
  // The name "Zapisz rysunek…" suggests: f, R, L and C with points.
  std::string_view figure_name;
};

extern const CircuitTexts kCircuitTextsPl;

// The table of the present language (common::CurrentLanguage()).
const CircuitTexts& Texts();

// The table in `language`: the Polish table with each text replaced by its
// translation in the catalog of ohmwave in that language (built once).
const CircuitTexts& TextsFor(common::Language language);
// That catalog (empty for Polish).
const common::Catalog& Catalog(common::Language language);

}  // namespace circuit
