// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page's script reads of the app layer besides the forms, as JSON:
// the changes of an input, and the choices every front end takes from the
// app layer (common/app/lesson.h, common/app/changes.h).
#include <functional>
#include <string>
#include <string_view>

#include "common/app/changes.h"
#include "web/kit/guarded_input.h"

namespace web {

// An input's changes: an array of steps in order, each {"kind":
// common::app::ChangeKindName, "target", and the fields of its kind}.
// `bar_text` gives a bar's reading for a kReading step (Program::BarText).
std::string ChangesJson(const common::app::Changes& changes,
                        const std::function<std::string(std::string_view bar)>& bar_text);

// The choices, in the present language:
//   {"changeKinds": [every kind an input may give, kErrorKind (web/kit/guarded_input.h) included],
//    "lessonMenu": the lesson menu's item name,
//    "tempos": {tempo item: its factor},
//    "leaveFullScreenKeys": [keys in the shortcuts' form],
//    "saveTitle": the save dialog's title,
//    "saveChoices": [{"label", "caption", "svg", "scale", "extension",
//                     "type"}, in the order offered]}
std::string FrontEndJson();

}  // namespace web
