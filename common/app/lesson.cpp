// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/lesson.h"

#include <algorithm>
#include <string>

#include "common/i18n/kit_texts.h"

namespace common::app {

namespace {

MenuItem Item(std::string_view name, std::string_view caption, std::string_view shortcut) {
  return {.name = std::string(name),
          .caption = std::string(caption),
          .parent = std::string(kLessonMenu),
          .shortcut = std::string(shortcut)};
}

}  // namespace

Form WithLessonMenu(const Form& form, std::vector<MenuItem> own_items) {
  const KitTexts& t = KitText();
  std::vector<MenuItem> lesson = {
      {.name = std::string(kLessonMenu), .caption = std::string(t.lesson_menu), .opens_menu = true},
      Item(kFullScreenItem, t.full_screen, "F11"),
      Item(kResetItem, t.reset, "Ctrl+R"),
      Item(kStepItem, t.step, "Ctrl+K"),
  };
  for (MenuItem& item : own_items) {
    item.parent = std::string(kLessonMenu);
    lesson.push_back(std::move(item));
  }
  lesson.push_back(Item(kTempo1Item, t.tempo_1, "Ctrl+1"));
  lesson.push_back(Item(kTempoHalfItem, t.tempo_half, "Ctrl+2"));
  lesson.push_back(Item(kTempoQuarterItem, t.tempo_quarter, "Ctrl+4"));
  lesson.push_back(Item(kSaveDrawingItem, t.save_drawing, "Ctrl+S"));
  lesson.push_back(Item(kCopyValuesItem, t.copy_values, "Ctrl+Shift+C"));

  Form classroom = form;
  const auto help = std::find_if(classroom.menu.begin(), classroom.menu.end(),
                                 [](const MenuItem& m) { return m.name == "Pomoc1"; });
  classroom.menu.insert(help, lesson.begin(), lesson.end());
  return classroom;
}

int TempoFactor(std::string_view item) {
  if (item == kTempo1Item) return 1;
  if (item == kTempoHalfItem) return 2;
  if (item == kTempoQuarterItem) return 4;
  return 0;
}

}  // namespace common::app
