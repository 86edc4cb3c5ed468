// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's main window as data.
#include "common/app/program_base.h"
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

// The two car pictures are the callers that pass visible as false: they are controls of the form
// but are not shown at these places.
Control Image(const char* name, common::app::Place place, std::string_view accessible_name,
              bool visible = true) {
  return {.kind = ControlKind::kImage,
          .name = name,
          .place = place,
          .visible = visible,
          .accessible_name = std::string(accessible_name)};
}

// A track bar from -reach to reach, at 0.
Control TrackBar(const char* name, common::app::Place place, int reach,
                 std::string_view accessible_name) {
  return {.kind = ControlKind::kTrackBar,
          .name = name,
          .place = place,
          .min = -reach,
          .max = reach,
          .accessible_name = std::string(accessible_name)};
}

// The buddy is the name of the track bar the label belongs to. It is a plain string, so renaming a
// bar means changing it in its labels too.
Control Label(const char* name, std::string_view caption, common::app::Place place,
              const char* buddy) {
  return {.kind = ControlKind::kStaticText,
          .name = name,
          .place = place,
          .caption = std::string(caption),
          .buddy = buddy};
}

// Reads the texts once, at the start, and copies them into the form, so a form keeps the language
// that was present when it was built.
common::app::Form BuildForm() {
  const MotionTexts& t = Texts();
  common::app::Form f = common::app::MainWindowForm(t.window_caption, 794, 552, true);
  f.font = SansSerif(-11);
  // The places of the first three images fix the size of the exported figure: the track ends at 8
  // + 780 = 788 and the charts at 158 + 300 = 458, and the margin of 8 makes kFigureWidth 796 and
  // kFigureHeight 466. Moving or resizing an area means changing those constants as well. The
  // names are the keys by which App's handlers, the settings table and the tests find a control.
  f.controls = {
      Image("rysunek1", {8, 8, 780, 140}, t.track_name),
      Image("wykres1", {10, 158, 385, 300}, t.distance_chart_name),
      Image("wykres2", {401, 158, 385, 300}, t.velocity_chart_name),
      Image("image1", {512, 296, kCarWidth, kCarHeight}, t.car_right_name, false),
      Image("Image2", {24, 296, kCarWidth, kCarHeight}, t.car_left_name, false),
      TrackBar("suwak1", {16, 504, 169, 25}, 5, t.acceleration_name),
      Label("StaticText1", t.StaticText1, {97, 530, 10, 17}, "suwak1"),
      Label("StaticText2", t.StaticText2, {19, 530, 13, 17}, "suwak1"),
      Label("StaticText3", t.StaticText3, {172, 530, 10, 17}, "suwak1"),
      Label("StaticText4", t.StaticText4, {48, 480, 108, 17}, "suwak1"),
      TrackBar("suwak2", {208, 504, 169, 25}, 10, t.initial_velocity_name),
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
  // Holds the controls the user can work with or read from; the drawings and the labels are left
  // out. Each entry must match a control's name above.
  f.tab_order = {"suwak1", "suwak2", "Memo1"};
  // The captions are passed by position, so their order matters: pause, continue, exit, then the
  // help menu and its two items.
  f.menu = common::app::SharedMenu(
      {t.Pauza1, t.Kontynuacja1, t.Koniec1, t.Pomoc1, t.Opisprogramu1, t.Oprogramie1});
  // "Start1" is kinetrak's own and not among the shared items, so it is put in front of them; the
  // menu then reads Start1, Pauza1, Kontynuacja1, Koniec1, Pomoc1.
  f.menu.insert(f.menu.begin(), {.name = "Start1", .caption = std::string(t.Start1)});
  // Stored enabled with 20 ms; FormCreate turns it off until "Start".
  f.timer = {true, 20};
  f.focus = "suwak1";
  f.message_title = t.message_title;
  return f;
}

// Classroom mode's own item: the end of a run.
std::vector<common::app::MenuItem> LessonItems() {
  // The name is the one App::OwnCommand receives when the item is chosen. The shortcut has to
  // differ from those of the other lesson items.
  return {{.name = std::string(kStopRunItem),
           .caption = std::string(Texts().StopRun),
           .shortcut = "Ctrl+E"}};
}

common::app::ProgramForms& Forms() {
  // Made at the first call and kept until the program ends, so both accessors below work on one
  // object. It is handed the two builder functions, not finished forms, which lets it build a form
  // when one is needed.
  static common::app::ProgramForms forms(BuildForm, LessonItems);
  return forms;
}

}  // namespace

const common::app::Form& MainForm() { return Forms().Main(); }
const common::app::Form& ClassroomForm() { return Forms().Classroom(); }

}  // namespace motion
