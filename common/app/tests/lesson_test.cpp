// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson menu's commands and the choices every front end takes from
// them: the menu's place and order, the keys, the tempos, the file kinds.
#include "common/app/lesson.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/app/figure.h"

namespace common::app {
namespace {

// Checks the menu that WithLessonMenu builds around a form's own items, and the command and
// save-choice tables that go with it. The tests call free functions on small hand-made forms and
// file names, so no program object is needed. Menu order is compared literally, so adding or
// moving a lesson command means changing the expected list and the index used after it.
TEST(LessonMenuTest, StandsBeforeHelpWithTheProgramsItemsAfterStep) {
  Form form;
  form.menu = {{.name = "Pauza1"},
               {.name = "Pomoc1", .opens_menu = true},
               {.name = "Oprogramie1", .parent = "Pomoc1"}};
  const Form classroom = WithLessonMenu(form, {{.name = "Own", .shortcut = "Ctrl+E"}});
  std::vector<std::string> names;
  for (const MenuItem& item : classroom.menu) names.push_back(item.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Pauza1", "LessonMenu", "FullScreen", "Reset", "Step", "Own",
                                      "Tempo1", "TempoHalf", "TempoQuarter", "SaveDrawing",
                                      "CopyValues", "Pomoc1", "Oprogramie1"}));
  // Index 5 is the program's own item, after Pauza1, the lesson menu and its first three commands.
  // It was passed without a parent and gets one here.
  const MenuItem& own = classroom.menu[5];
  EXPECT_EQ(own.parent, kLessonMenu);
  EXPECT_EQ(own.shortcut, "Ctrl+E");
  EXPECT_TRUE(classroom.menu[1].opens_menu);

  // Without "Pomoc" the menu goes last.
  form.menu.resize(1);
  EXPECT_EQ(WithLessonMenu(form, {}).menu.back().name, kCopyValuesItem);
}

TEST(LessonMenuTest, EveryCommandHasItsOwnKeyAndTheTemposTheirFactors) {
  std::set<std::string_view> keys;
  for (const LessonCommand& command : LessonCommands()) {
    EXPECT_FALSE(command.shortcut.empty()) << command.item;
    EXPECT_TRUE(keys.insert(command.shortcut).second) << "twice: " << command.shortcut;
    EXPECT_FALSE((KitText().*command.caption).empty()) << command.item;
    // A command on one of these keys would compete with leaving full screen.
    for (std::string_view leave : kLeaveFullScreenKeys) EXPECT_NE(command.shortcut, leave);
  }
  EXPECT_EQ(TempoFactor(kTempo1Item), 1);
  EXPECT_EQ(TempoFactor(kTempoHalfItem), 2);
  EXPECT_EQ(TempoFactor(kTempoQuarterItem), 4);
  // Zero marks an item that is no tempo at all, from the lesson menu or elsewhere.
  EXPECT_EQ(TempoFactor(kStepItem), 0);
  EXPECT_EQ(TempoFactor("Pauza1"), 0);
}

TEST(SaveChoiceTest, PngAtEveryFigureScaleThenSvg) {
  const auto choices = SaveChoices();
  ASSERT_EQ(choices.size(), static_cast<std::size_t>(kMaxFigureScale) + 1);
  for (int i = 0; i < kMaxFigureScale; ++i) {
    EXPECT_FALSE(choices[i].svg);
    // Scales count from 1, so choices[1] is the PNG at scale 2.
    EXPECT_EQ(choices[i].scale, i + 1);
    EXPECT_EQ(choices[i].extension, ".png");
  }
  EXPECT_TRUE(choices.back().svg);
  EXPECT_EQ(choices.back().extension, ".svg");
  std::set<std::string_view> labels;
  for (const SaveChoice& choice : choices) {
    EXPECT_TRUE(labels.insert(choice.label).second) << choice.label;
    EXPECT_FALSE((KitText().*choice.caption).empty()) << choice.label;
  }
}

TEST(SaveChoiceTest, AFileNamedSvgIsWrittenAsSvgWhateverWasPicked) {
  const auto choices = SaveChoices();
  const SaveChoice& png2 = choices[1];
  const SaveChoice& svg = choices.back();
  struct Case {
    const SaveChoice& picked;
    const char* file;
    const SaveChoice& written;
  };
  // The override works one way: only an .svg ending, in any case, changes the pick. SVG picked for
  // "figure.png" stays SVG, and "svg" without a dot is no extension.
  const Case cases[] = {
      {png2, "figure.png", png2}, {png2, "figure.svg", svg}, {png2, "FIGURE.SVG", svg},
      {png2, "figure", png2},     {svg, "figure.png", svg},  {png2, "svg", png2},
  };
  // Addresses are compared, so SaveChoiceFor must return an entry of the very table that choices
  // views.
  for (const Case& c : cases)
    EXPECT_EQ(&SaveChoiceFor(c.picked, c.file), &c.written) << c.picked.label << " " << c.file;
}

}  // namespace
}  // namespace common::app
