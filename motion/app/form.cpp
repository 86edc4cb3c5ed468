// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's main window as data.
#include "common/app/lesson.h"
#include "common/i18n/language.h"
#include "motion/app/app.h"
#include "motion/app/texts.h"
#include "motion/car_pictures.h"

namespace motion {

using common::app::Control;
using common::app::ControlKind;

namespace {

common::TFont SansSerif(int height, common::TFontStyles style = 0) {
  common::TFont font;
  font.Name = "MS Sans Serif";
  font.Height = height;
  font.Style = style;
  return font;
}

Control Image(const char* name, common::app::Place place, std::string_view accessible_name,
              bool visible = true) {
  return {.kind = ControlKind::kImage,
          .name = name,
          .place = place,
          .visible = visible,
          .accessible_name = std::string(accessible_name)};
}

Control Label(const char* name, std::string_view caption, common::app::Place place,
              const char* buddy) {
  return {.kind = ControlKind::kStaticText,
          .name = name,
          .place = place,
          .caption = std::string(caption),
          .buddy = buddy};
}

common::app::Form BuildForm() {
  const MotionTexts& t = Texts();
  common::app::Form f;
  f.name = "Form1";
  f.caption = t.window_caption;
  f.client_width = 794;
  f.client_height = 552;
  f.minimize_box = true;
  f.font = SansSerif(-11);
  f.controls = {
      Image("rysunek1", {8, 8, 780, 140}, t.track_name),
      Image("wykres1", {10, 158, 385, 300}, t.distance_chart_name),
      Image("wykres2", {401, 158, 385, 300}, t.velocity_chart_name),
      Image("image1", {512, 296, kCarWidth, kCarHeight}, t.car_right_name, false),
      Image("Image2", {24, 296, kCarWidth, kCarHeight}, t.car_left_name, false),
      {.kind = ControlKind::kTrackBar,
       .name = "suwak1",
       .place = {16, 504, 169, 25},
       .min = -5,
       .max = 5,
       .accessible_name = std::string(t.acceleration_name)},
      Label("StaticText1", t.StaticText1, {97, 530, 10, 17}, "suwak1"),
      Label("StaticText2", t.StaticText2, {19, 530, 13, 17}, "suwak1"),
      Label("StaticText3", t.StaticText3, {172, 530, 10, 17}, "suwak1"),
      Label("StaticText4", t.StaticText4, {48, 480, 108, 17}, "suwak1"),
      {.kind = ControlKind::kTrackBar,
       .name = "suwak2",
       .place = {208, 504, 169, 25},
       .min = -10,
       .max = 10,
       .accessible_name = std::string(t.initial_velocity_name)},
      Label("StaticText5", t.StaticText5, {289, 529, 10, 17}, "suwak2"),
      Label("StaticText6", t.StaticText6, {209, 529, 19, 17}, "suwak2"),
      Label("StaticText7", t.StaticText7, {362, 529, 16, 17}, "suwak2"),
      Label("StaticText8", t.StaticText8, {224, 480, 136, 17}, "suwak2"),
      // The exponent of m/s², 6 pixels above the caption, in its three
      // blanks. Designed at column 140 for the original face; a wider face
      // pushes the unit to the right, and the exponent follows it so that
      // it never covers "m/s".
      {.kind = ControlKind::kStaticText,
       .name = "StaticText9",
       .place = {140, 474, 10, 17},
       .caption = std::string(t.StaticText9),
       .accessible_name = std::string(t.exponent_name),
       .buddy = "suwak1",
       .follows = {"StaticText4", std::string(t.acceleration_unit_end)}},
      {.kind = ControlKind::kMemo,
       .name = "Memo1",
       .place = {480, 488, 113, 49},
       .caption = std::string(t.Memo1),
       .font = SansSerif(-12, common::fsBold),
       .accessible_name = std::string(t.readout_name)},
  };
  f.tab_order = {"suwak1", "suwak2", "Memo1"};
  f.menu = {
      {"Start1", std::string(t.Start1), "", false, ""},
      {"Pauza1", std::string(t.Pauza1), "", false, ""},
      {"Kontynuacja1", std::string(t.Kontynuacja1), "", false, ""},
      {"Koniec1", std::string(t.Koniec1), "", false, ""},
      {"Pomoc1", std::string(t.Pomoc1), "", true, ""},
      {"Opisprogramu1", std::string(t.Opisprogramu1), "Pomoc1", false, ""},
      {"Oprogramie1", std::string(t.Oprogramie1), "Pomoc1", false, ""},
  };
  // Stored enabled with 20 ms; FormCreate turns it off until "Start".
  f.timer = {true, 20};
  f.focus = "suwak1";
  f.message_title = t.message_title;
  return f;
}

}  // namespace

const common::app::Form& MainForm() {
  static common::PerLanguage<common::app::Form> forms;
  return forms.Get(BuildForm);
}

const common::app::Form& ClassroomForm() {
  static common::PerLanguage<common::app::Form> forms;
  return forms.Get([] {
    return common::app::WithLessonMenu(MainForm(), {{.name = std::string(kStopRunItem),
                                                     .caption = std::string(Texts().StopRun),
                                                     .shortcut = "Ctrl+E"}});
  });
}

}  // namespace motion
