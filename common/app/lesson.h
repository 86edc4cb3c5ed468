// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classroom mode's menu "Lekcja", shared by both programs: its item names,
// keys and captions (common/i18n/kit_texts.h), placed before "Pomoc" so that
// "Pomoc" stays last, and the tempo factors its items stand for.
//
// Keys: F11 full screen (Escape leaves it, in the front end), Ctrl+R reset,
// Ctrl+K one step, Ctrl+1 / Ctrl+2 / Ctrl+4 the tempo, Ctrl+S save the
// drawing, Ctrl+Shift+C copy the values; a program's own items bring theirs.
#include <string_view>
#include <vector>

#include "common/app/form.h"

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

// `form` with the menu "Lekcja" before the menu-bar item "Pomoc1" (at the end
// when there is none): full screen, reset, step, the program's own items
// (their parent set to the menu), the three tempos, save, copy.
Form WithLessonMenu(const Form& form, std::vector<MenuItem> own_items);

// The factor the timer's interval is multiplied by for a tempo item (1, 2
// or 4), or 0 for another item.
int TempoFactor(std::string_view item);

}  // namespace common::app
