// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/front_end_json.h"

#include "common/app/lesson.h"
#include "common/base/numbers.h"
#include "common/i18n/kit_texts.h"
#include "web/kit/json.h"

namespace web {

using common::app::Change;

// Writes the steps in the order Steps() gives them, since the array order is all that tells the
// page their sequence. With no steps the result is "[]". An exception from `bar_text` passes
// through and drops the partly written JSON; under GuardedInput the page then gets a single error
// step instead of the list.
std::string ChangesJson(const common::app::Changes& changes,
                        const std::function<std::string(std::string_view bar)>& bar_text) {
  Json j;
  j.BeginArray();
  for (const Change& c : changes.Steps()) {
    j.BeginObject();
    j.Key("kind").String(common::app::ChangeKindName(c.kind));
    j.Key("target").String(c.target);
    // Each kind writes only the fields it uses, so a reader must look at "kind" first. A timer
    // step that is on at 40 ms adds "enabled":true,"interval":40 after the target. A kind without
    // a case here would go out with kind and target alone.
    switch (c.kind) {
      case Change::Kind::kCaption:
      case Change::Kind::kMessage:
      case Change::Kind::kClipboard:
      case Change::Kind::kSaveDrawing:
        j.Key("text").String(c.text);
        break;
      case Change::Kind::kDescription:
        j.Key("text").String(c.text);
        j.Key("flag").Bool(c.flag);
        break;
      case Change::Kind::kEnabled:
        j.Key("flag").Bool(c.flag);
        break;
      case Change::Kind::kReading:
        // The reading is asked for now, after the input's handler has returned, so it reflects the
        // state after all the steps and not the one when this step was recorded.
        j.Key("text").String(bar_text(c.target));
        break;
      case Change::Kind::kMemo:
        j.Key("lines").BeginArray();
        for (const auto& line : c.lines) j.String(line);
        j.EndArray();
        j.Key("flag").Bool(c.flag);
        break;
      case Change::Kind::kTimer:
        j.Key("enabled").Bool(c.timer.enabled);
        j.Key("interval").Int(c.timer.interval_ms);
        break;
      case Change::Kind::kRepaint:
        // Json::Int would write any long long, but web_update_shown takes the edges of a repainted
        // rectangle as int.
        j.Key("left").Int(common::ClampToInt(c.rect.left));
        j.Key("top").Int(common::ClampToInt(c.rect.top));
        j.Key("right").Int(common::ClampToInt(c.rect.right));
        j.Key("bottom").Int(common::ClampToInt(c.rect.bottom));
        break;
      case Change::Kind::kOpenWindow:
        j.Key("window").String(c.window == common::app::InfoWindow::kAbout ? "about"
                                                                           : "description");
        break;
      case Change::Kind::kExit:
      case Change::Kind::kPosition:
        j.Key("code").Int(c.code);
        break;
      case Change::Kind::kFullScreen:
        break;
    }
    j.EndObject();
  }
  j.EndArray();
  return j.Take();
}

std::string FrontEndJson() {
  const common::KitTexts& t = common::KitText();
  Json j;
  j.BeginObject();
  j.Key("changeKinds").BeginArray();
  // The cast needs the enumerators of Change::Kind to run from 0 to kChangeKinds - 1 without gaps.
  for (int i = 0; i < common::app::kChangeKinds; ++i)
    j.String(common::app::ChangeKindName(static_cast<Change::Kind>(i)));
  // Not a Change::Kind, so the loop cannot reach it; GuardedInput writes it itself.
  j.String(kErrorKind);
  j.EndArray();
  j.Key("lessonMenu").String(common::app::kLessonMenu);
  j.Key("tempos").BeginObject();
  // Commands whose tempo is 0 are left out.
  for (const common::app::LessonCommand& command : common::app::LessonCommands())
    if (command.tempo) j.Key(command.item).Int(command.tempo);
  j.EndObject();
  j.Key("leaveFullScreenKeys").BeginArray();
  for (std::string_view key : common::app::kLeaveFullScreenKeys) j.String(key);
  j.EndArray();
  j.Key("saveTitle").String(t.save_title);
  j.Key("saveChoices").BeginArray();
  for (const common::app::SaveChoice& choice : common::app::SaveChoices()) {
    // `choice.caption` is a pointer to a member of KitTexts, so the caption is looked up in the
    // present language at each call.
    j.BeginObject().Key("label").String(choice.label).Key("caption").String(t.*choice.caption);
    j.Key("svg").Bool(choice.svg).Key("scale").Int(choice.scale);
    j.Key("extension").String(choice.extension).Key("type").String(choice.media_type).EndObject();
  }
  j.EndArray();
  j.EndObject();
  return j.Take();
}

}  // namespace web
