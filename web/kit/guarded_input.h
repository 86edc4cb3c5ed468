// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An input of the page (the window shown, a bar moved, a command, a tick)
// run as the native programs' event dispatch runs it: an error that ends
// the handler does not end the program. GuardedInput gives the JSON that
// `write` makes of what `input` returns, or, when `input` throws, a list of
// one change {"kind": "error", "text": ...} with the error's text (the kit's
// text for an error of unknown kind). The page shows it in an error box
// titled with the program's name and goes on.
#include <exception>
#include <string>
#include <string_view>

#include "common/i18n/kit_texts.h"
#include "web/kit/json.h"

namespace web {

// The kind of the one step an input gives when an error ended its handler;
// no kind of the app layer's is named so (common::app::ChangeKindName).
inline constexpr std::string_view kErrorKind = "error";

template <typename Input, typename Write>
std::string GuardedInput(Input input, Write write) {
  std::string error;
  try {
    return write(input());
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = common::KitText().unknown_error;
  }
  Json j;
  j.BeginArray().BeginObject();
  j.Key("kind").String(kErrorKind);
  j.Key("text").String(error);
  j.EndObject().EndArray();
  return j.Take();
}

}  // namespace web
