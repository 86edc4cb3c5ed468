// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

#include <span>

namespace circuit {

// The compiled catalogs (po/ohmwave), embedded by the build.
std::span<const unsigned char> CircuitCatalogEn();
std::span<const unsigned char> CircuitCatalogUk();

namespace {
const CircuitTexts* chosen = &kCircuitTextsPl;
}  // namespace

const CircuitTexts& Texts() { return *chosen; }

void ChooseTexts(const CircuitTexts& texts) { chosen = &texts; }

const common::Catalog& Catalog(common::Language language) {
  static const common::Catalog none;
  static const common::Catalog en(CircuitCatalogEn());
  static const common::Catalog uk(CircuitCatalogUk());
  switch (language) {
    case common::Language::kEnglish:
      return en;
    case common::Language::kUkrainian:
      return uk;
    case common::Language::kPolish:
      break;
  }
  return none;
}

const CircuitTexts& TextsFor(common::Language language) {
  static const CircuitTexts en =
      common::Translated(kCircuitTextsPl, Catalog(common::Language::kEnglish));
  static const CircuitTexts uk =
      common::Translated(kCircuitTextsPl, Catalog(common::Language::kUkrainian));
  switch (language) {
    case common::Language::kEnglish:
      return en;
    case common::Language::kUkrainian:
      return uk;
    case common::Language::kPolish:
      break;
  }
  return kCircuitTextsPl;
}

void ForEachText(CircuitTexts& t, const common::TextVisitor& f) {
  for (std::string_view& text : t.about_notice) f(text);
  for (std::string_view* text : {&t.window_caption,
                                 &t.command_summary,
                                 &t.copyright,
                                 &t.ftext1,
                                 &t.rtext1,
                                 &t.StaticText1,
                                 &t.ltext1,
                                 &t.ctext1,
                                 &t.ctext2,
                                 &t.ctext3,
                                 &t.StaticText2,
                                 &t.StaticText3,
                                 &t.StaticText4,
                                 &t.start_frequency,
                                 &t.start_resistance,
                                 &t.start_inductance,
                                 &t.start_capacitance,
                                 &t.frequency_caption,
                                 &t.resistance_caption,
                                 &t.inductance_caption,
                                 &t.capacitance_caption,
                                 &t.frequency_value,
                                 &t.resistance_value,
                                 &t.inductance_value,
                                 &t.capacitance_value,
                                 &t.Pauza1,
                                 &t.Kontynuacja1,
                                 &t.Koniec1,
                                 &t.Pomoc1,
                                 &t.Opisprogramu1,
                                 &t.Oprogramie1,
                                 &t.drawing_name,
                                 &t.frequency_name,
                                 &t.resistance_name,
                                 &t.inductance_name,
                                 &t.capacitance_name,
                                 &t.ohm_unit_name,
                                 &t.millihenry_unit_name,
                                 &t.microfarad_unit_name,
                                 &t.resonance_curve_name,
                                 &t.drawing_description,
                                 &t.values_text,
                                 &t.figure_name})
    f(*text);
}

}  // namespace circuit
