// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

#include <span>

#include "common/i18n/language_tables.h"

namespace circuit {

// The compiled catalogs (po/ohmwave), embedded by the build.
std::span<const common::CompiledCatalog> CircuitCatalogs();

namespace {
const CircuitTexts* chosen = &kCircuitTextsPl;

const common::LanguageTables<CircuitTexts>& Tables() {
  static const common::LanguageTables<CircuitTexts> tables(kCircuitTextsPl, CircuitCatalogs());
  return tables;
}
}  // namespace

const CircuitTexts& Texts() { return *chosen; }

void ChooseTexts(const CircuitTexts& texts) { chosen = &texts; }

const common::Catalog& Catalog(common::Language language) { return Tables().CatalogFor(language); }

const CircuitTexts& TextsFor(common::Language language) { return Tables().For(language); }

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
