// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/texts.h"

#include <span>

#include "common/i18n/language_tables.h"

namespace motion {

// The compiled catalogs (po/kinetrak), embedded by the build.
std::span<const unsigned char> MotionCatalogEn();
std::span<const unsigned char> MotionCatalogUk();

namespace {
// Non-owning and never null: it starts at the Polish table, so Texts() works before ChooseTexts
// has been called.
const MotionTexts* chosen = &kMotionTextsPl;

// The local static is built on the first call and reused afterwards, so TextsFor and Catalog read
// the same tables object, which lives until the program ends.
const common::LanguageTables<MotionTexts>& Tables() {
  static const common::LanguageTables<MotionTexts> tables(kMotionTextsPl, MotionCatalogEn(),
                                                          MotionCatalogUk());
  return tables;
}
}  // namespace

// Returns the table itself, not a copy. A reference kept from before a ChooseTexts call still
// shows the earlier table, so call this again after a change of language.
const MotionTexts& Texts() { return *chosen; }

// Stores only the address: `texts` must outlive every later use of Texts(), so never pass a
// temporary or a local table.
void ChooseTexts(const MotionTexts& texts) { chosen = &texts; }

const common::Catalog& Catalog(common::Language language) { return Tables().CatalogFor(language); }

// A lookup only: it leaves `chosen` alone. To switch the program's language, hand the result to
// ChooseTexts.
const MotionTexts& TextsFor(common::Language language) { return Tables().For(language); }

void ForEachText(MotionTexts& t, const common::TextVisitor& f) {
  // The notice's lines are an array, so they get their own loop and are visited first, before
  // window_caption. Blank and empty lines are handed over too. The loop variable is a reference so
  // that `f` receives the table's own element and a replacement stays in `t`.
  for (std::string_view& text : t.about_notice) f(text);
  // The list holds pointers because a braced list of the fields themselves would copy the views,
  // and replacements would be lost. A field added to MotionTexts must be added here as well, or no
  // visitor will see it.
  for (std::string_view* text : {&t.window_caption,
                                 &t.command_summary,
                                 &t.copyright,
                                 &t.StaticText1,
                                 &t.StaticText2,
                                 &t.StaticText3,
                                 &t.StaticText4,
                                 &t.StaticText5,
                                 &t.StaticText6,
                                 &t.StaticText7,
                                 &t.StaticText8,
                                 &t.StaticText9,
                                 &t.acceleration_unit_end,
                                 &t.Memo1,
                                 &t.Start1,
                                 &t.Pauza1,
                                 &t.Kontynuacja1,
                                 &t.Koniec1,
                                 &t.Pomoc1,
                                 &t.Opisprogramu1,
                                 &t.Oprogramie1,
                                 &t.message_title,
                                 &t.no_motion_message,
                                 &t.velocity_line,
                                 &t.distance_line,
                                 &t.position_line,
                                 &t.track_name,
                                 &t.distance_chart_name,
                                 &t.velocity_chart_name,
                                 &t.readout_name,
                                 &t.car_right_name,
                                 &t.car_left_name,
                                 &t.acceleration_name,
                                 &t.initial_velocity_name,
                                 &t.exponent_name,
                                 &t.acceleration_value,
                                 &t.initial_velocity_value,
                                 &t.track_description,
                                 &t.facing_right,
                                 &t.facing_left,
                                 &t.distance_description,
                                 &t.velocity_description,
                                 &t.StopRun,
                                 &t.values_text,
                                 &t.figure_name})
    f(*text);
}

}  // namespace motion
