// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text kinetrak shows outside its drawings and information windows:
// the window's caption, the scale labels, the menu, the message of a
// refused start, the readout's lines, the names and descriptions for
// assistive technology, and the command line's summary. One table per
// language; {0}, {1}, ... in a text stand for numbers (common::FillText).
#include <array>
#include <string_view>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace motion {

struct MotionTexts {
  std::string_view window_caption;
  std::string_view command_summary;  // --help

  // The About window: the copyright line and the notice's lines, in which
  // {0} is the program's title and {1} {2} the author's first name and
  // surname in the genitive.
  std::string_view copyright;
  std::array<std::string_view, 10> about_notice;

  // The labels of the two track bars. The acceleration's caption keeps three
  // blanks where the exponent (StaticText9) stands, just after the text
  // `acceleration_unit_end` ends.
  std::string_view StaticText1, StaticText2, StaticText3, StaticText4;
  std::string_view StaticText5, StaticText6, StaticText7, StaticText8, StaticText9;
  std::string_view acceleration_unit_end;
  std::string_view Memo1;

  std::string_view Start1, Pauza1, Kontynuacja1, Koniec1, Pomoc1, Opisprogramu1, Oprogramie1;

  std::string_view message_title;
  std::string_view no_motion_message;

  // The readout's lines: v, s, x.
  std::string_view velocity_line, distance_line, position_line;

  // Assistive technology.
  std::string_view track_name, distance_chart_name, velocity_chart_name, readout_name;
  std::string_view car_right_name, car_left_name;
  std::string_view acceleration_name, initial_velocity_name, exponent_name;
  std::string_view acceleration_value, initial_velocity_value;
  // x, v; then the direction the car faces.
  std::string_view track_description, facing_right, facing_left;
  std::string_view distance_description;  // t, s
  std::string_view velocity_description;  // t, v

  // Classroom mode: the item ending a run, the values "Kopiuj wartości"
  // copies (v0, a, t, v, s, x, one a line with its unit) and the name
  // "Zapisz rysunek…" suggests (v0, a, t with a point).
  std::string_view StopRun;
  std::string_view values_text;
  std::string_view figure_name;
};

extern const MotionTexts kMotionTextsPl;

// The table chosen at start (Polish unless another was chosen).
const MotionTexts& Texts();
void ChooseTexts(const MotionTexts& texts);

// The table in `language`: the Polish table with each text replaced by its
// translation in the catalog of kinetrak in that language (built once).
const MotionTexts& TextsFor(common::Language language);
// That catalog (empty for Polish).
const common::Catalog& Catalog(common::Language language);
// Every text of `t`, in the table's order, handed to `f` to read or replace.
void ForEachText(MotionTexts& t, const common::TextVisitor& f);

}  // namespace motion
