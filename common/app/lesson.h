// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classroom mode's menu "Lekcja", shared by both programs, and every choice
// around it that is the same in every front end: the commands' item names,
// keys and captions (common/i18n/kit_texts.h) in the menu's order, the tempo
// each tempo item stands for, the keys that leave full screen, and the kinds
// of file "Zapisz rysunek…" offers. Front ends read them from here (the
// page through its binding, as JSON) and choose none of them themselves.
//
// Keys: F11 full screen (Escape leaves it), Ctrl+R reset, Ctrl+K one step,
// Ctrl+1 / Ctrl+2 / Ctrl+4 the tempo, Ctrl+S save the drawing,
// Ctrl+Shift+C copy the values; a program's own items bring theirs.
#include <span>
#include <string_view>
#include <vector>

#include "common/app/form.h"
#include "common/i18n/kit_texts.h"

namespace common::app {

inline constexpr std::string_view kLessonMenu = "LessonMenu";
inline constexpr std::string_view kFullScreenItem = "FullScreen";
inline constexpr std::string_view kResetItem = "Reset";
inline constexpr std::string_view kStepItem = "Step";
inline constexpr std::string_view kTempo1Item = "Tempo1";
inline constexpr std::string_view kTempoHalfItem = "TempoHalf";
inline constexpr std::string_view kTempoQuarterItem = "TempoQuarter";
inline constexpr std::string_view kSaveDrawingItem = "SaveDrawing";
inline constexpr std::string_view kCopyValuesItem = "CopyValues";

// The menu-bar item the lesson menu stands before ("Pomoc", kept last).
inline constexpr std::string_view kLessonMenuBefore = "Pomoc1";

// A command of the lesson menu shared by both programs.
struct LessonCommand {
  std::string_view item;
  std::string_view shortcut;  // in the toolkit's portable form ("F11", "Ctrl+R")
  std::string_view KitTexts::*caption;
  int tempo = 0;  // a tempo item: the factor of the timer's interval (1, 2, 4)
};

// The shared commands in the menu's order. A program's own items stand
// after kStepItem (WithLessonMenu).
std::span<const LessonCommand> LessonCommands();

// `form` with the menu "Lekcja" before the menu-bar item kLessonMenuBefore
// (at the end when there is none): full screen, reset, step, the program's
// own items (their parent set to the menu), the three tempos, save, copy.
Form WithLessonMenu(const Form& form, std::vector<MenuItem> own_items);

// The factor the timer's interval is multiplied by for a tempo item (1, 2
// or 4), or 0 for another item.
int TempoFactor(std::string_view item);

// The keys that leave full screen (and do nothing in a normal window), in
// the shortcuts' portable form. F11 toggles it as the menu item's key.
inline constexpr std::string_view kLeaveFullScreenKeys[] = {"Escape"};

// A kind of file "Zapisz rysunek…" offers: the drawing areas as PNG at a
// whole factor, or as SVG.
struct SaveChoice {
  std::string_view label;               // short, the same in every language ("PNG 2×")
  std::string_view KitTexts::*caption;  // a file dialog's filter ("Obraz PNG (*.png)")
  bool svg = false;
  int scale = 1;                // the PNG's factor; 1 for SVG
  std::string_view extension;   // of the file's name, with its point
  std::string_view media_type;  // of a download
};

// The kinds in the order offered, the first chosen unless the user picks
// another: PNG at 1, 2 and 3 (kMaxFigureScale), SVG.
std::span<const SaveChoice> SaveChoices();

// What to write when the user picked `picked` and named the file `file`:
// SVG when the name ends in ".svg" (any case) whatever was picked, else
// the kind picked.
const SaveChoice& SaveChoiceFor(const SaveChoice& picked, std::string_view file);

}  // namespace common::app
