// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/lesson.h"

#include <algorithm>
#include <string>

#include "common/app/figure.h"

namespace common::app {

namespace {

// A single table of lesson commands feeds both the menu and the tempo lookup, so an item and its
// factor cannot drift apart. WithLessonMenu works on a copy of the form, leaving the caller's form
// as designed. Captions are stored as pointers to KitTexts members and read while the menu is
// built, so they come from the texts KitText() returns at that moment. A second table holds the
// save formats and settles which one a file name asks for.
const LessonCommand kLessonCommands[] = {
    {kFullScreenItem, "F11", &KitTexts::full_screen},
    {kResetItem, "Ctrl+R", &KitTexts::reset},
    {kStepItem, "Ctrl+K", &KitTexts::step},
    {kTempo1Item, "Ctrl+1", &KitTexts::tempo_1, 1},
    {kTempoHalfItem, "Ctrl+2", &KitTexts::tempo_half, 2},
    {kTempoQuarterItem, "Ctrl+4", &KitTexts::tempo_quarter, 4},
    {kSaveDrawingItem, "Ctrl+S", &KitTexts::save_drawing},
    {kCopyValuesItem, "Ctrl+Shift+C", &KitTexts::copy_values},
};

const SaveChoice kSaveChoices[] = {
    {"PNG", &KitTexts::save_png_1, false, 1, ".png", "image/png"},
    {"PNG 2×", &KitTexts::save_png_2, false, 2, ".png", "image/png"},
    {"PNG 3×", &KitTexts::save_png_3, false, kMaxFigureScale, ".png", "image/png"},
    {"SVG", &KitTexts::save_svg, true, 1, ".svg", "image/svg+xml"},
};

MenuItem Item(const LessonCommand& command) {
  return {.name = std::string(command.item),
          .caption = std::string(KitText().*command.caption),
          .parent = std::string(kLessonMenu),
          .shortcut = std::string(command.shortcut)};
}

}  // namespace

std::span<const LessonCommand> LessonCommands() { return kLessonCommands; }

Form WithLessonMenu(const Form& form, std::vector<MenuItem> own_items) {
  std::vector<MenuItem> lesson = {
      {.name = std::string(kLessonMenu),
       .caption = std::string(KitText().lesson_menu),
       .opens_menu = true},
  };
  for (const LessonCommand& command : kLessonCommands) {
    lesson.push_back(Item(command));
    // The program's own items are moved in once, as a single row of the table carries this name.
    if (command.item != kStepItem) continue;
    for (MenuItem& item : own_items) {
      item.parent = std::string(kLessonMenu);
      lesson.push_back(std::move(item));
    }
  }

  Form classroom = form;
  const auto before = std::find_if(classroom.menu.begin(), classroom.menu.end(),
                                   [](const MenuItem& m) { return m.name == kLessonMenuBefore; });
  classroom.menu.insert(before, lesson.begin(), lesson.end());
  return classroom;
}

int TempoFactor(std::string_view item) {
  // Rows without a factor keep the default 0, so "Reset" answers 0 just as an unknown name does,
  // while "TempoHalf" answers 2.
  for (const LessonCommand& command : kLessonCommands)
    if (command.item == item) return command.tempo;
  return 0;
}

std::span<const SaveChoice> SaveChoices() { return kSaveChoices; }

const SaveChoice& SaveChoiceFor(const SaveChoice& picked, std::string_view file) {
  // PNG 2× with "a.SVG" yields the table's SVG row at scale 1. Otherwise the result is `picked`
  // itself, by reference, so the caller's object must outlive it.
  if (picked.svg || !HasExtension(file, ".svg")) return picked;
  for (const SaveChoice& choice : kSaveChoices)
    if (choice.svg) return choice;
  return picked;
}

}  // namespace common::app
