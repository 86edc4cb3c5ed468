// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/changes.h"

#include <utility>

namespace common::app {

// Records what an input changed as an ordered list of steps that a front end replays, and looks up
// controls and step kinds by name. The recording methods append one Change each, tagged with its
// kind, and fill just the fields that kind uses, so a reader must look at the kind first. The
// single-value queries search from the end, so the latest step wins, while RepaintOf combines the
// matching steps.
const Control* Form::Find(std::string_view control) const {
  // The result points into controls, so it is good only as long as that element stays in place. If
  // two controls share a name, the first is found.
  for (const Control& c : controls)
    if (c.name == control) return &c;
  return nullptr;
}

// The switch has no default, so a compiler can warn when a new kind lacks its name. The views
// refer to literals and stay valid for the whole run.
std::string_view ChangeKindName(Change::Kind kind) {
  switch (kind) {
    case Change::Kind::kCaption:
      return "caption";
    case Change::Kind::kEnabled:
      return "enabled";
    case Change::Kind::kDescription:
      return "description";
    case Change::Kind::kReading:
      return "reading";
    case Change::Kind::kMemo:
      return "memo";
    case Change::Kind::kTimer:
      return "timer";
    case Change::Kind::kRepaint:
      return "repaint";
    case Change::Kind::kMessage:
      return "message";
    case Change::Kind::kOpenWindow:
      return "openWindow";
    case Change::Kind::kExit:
      return "exit";
    case Change::Kind::kPosition:
      return "position";
    case Change::Kind::kClipboard:
      return "clipboard";
    case Change::Kind::kFullScreen:
      return "fullScreen";
    case Change::Kind::kSaveDrawing:
      return "saveDrawing";
  }
  // Reached only by a number cast to Kind that matches no enumerator.
  return {};
}

// The target is copied into the step, so the caller's view need not outlive the call.
void Changes::Caption(std::string_view target, std::string text) {
  steps_.push_back(
      {.kind = Change::Kind::kCaption, .target = std::string(target), .text = std::move(text)});
}

void Changes::Enabled(std::string_view target, bool enabled) {
  steps_.push_back(
      {.kind = Change::Kind::kEnabled, .target = std::string(target), .flag = enabled});
}

void Changes::Description(std::string_view target, std::string text, bool announce) {
  steps_.push_back({.kind = Change::Kind::kDescription,
                    .target = std::string(target),
                    .text = std::move(text),
                    .flag = announce});
}

void Changes::Reading(std::string_view bar) {
  steps_.push_back({.kind = Change::Kind::kReading, .target = std::string(bar)});
}

void Changes::Memo(std::string_view target, std::vector<std::string> lines, bool announce) {
  steps_.push_back({.kind = Change::Kind::kMemo,
                    .target = std::string(target),
                    .lines = std::move(lines),
                    .flag = announce});
}

void Changes::Timer(TimerSetting timer) {
  steps_.push_back({.kind = Change::Kind::kTimer, .timer = timer});
}

void Changes::Repaint(std::string_view image, const Rect& rect) {
  // An empty rectangle leaves no step at all, so Empty() can still be true after this call.
  if (rect.IsEmpty()) return;
  steps_.push_back({.kind = Change::Kind::kRepaint, .target = std::string(image), .rect = rect});
}

void Changes::Message(std::string text) {
  steps_.push_back({.kind = Change::Kind::kMessage, .text = std::move(text)});
}

void Changes::OpenWindow(InfoWindow window) {
  steps_.push_back({.kind = Change::Kind::kOpenWindow, .window = window});
}

void Changes::Exit(int code) { steps_.push_back({.kind = Change::Kind::kExit, .code = code}); }

void Changes::Position(std::string_view bar, int position) {
  // The position travels in code, the field that kExit uses for the exit code.
  steps_.push_back({.kind = Change::Kind::kPosition, .target = std::string(bar), .code = position});
}

void Changes::Clipboard(std::string text) {
  steps_.push_back({.kind = Change::Kind::kClipboard, .text = std::move(text)});
}

void Changes::FullScreen() { steps_.push_back({.kind = Change::Kind::kFullScreen}); }

void Changes::SaveDrawing(std::string suggested_name) {
  steps_.push_back({.kind = Change::Kind::kSaveDrawing, .text = std::move(suggested_name)});
}

// An empty target matches any step of the kind, which is how kinds without a target are found. The
// pointer goes into steps_, and the next recorded step may invalidate it.
const Change* Changes::Last(Change::Kind kind, std::string_view target) const {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
    if (it->kind == kind && (target.empty() || it->target == target)) return &*it;
  return nullptr;
}

std::optional<std::string> Changes::CaptionOf(std::string_view target) const {
  if (const Change* c = Last(Change::Kind::kCaption, target)) return c->text;
  return std::nullopt;
}

// No value means that no step touched the target, which differs from a step that disabled it. Test
// the optional before its content: one that holds false still converts to true.
std::optional<bool> Changes::EnabledOf(std::string_view target) const {
  if (const Change* c = Last(Change::Kind::kEnabled, target)) return c->flag;
  return std::nullopt;
}

std::optional<std::string> Changes::DescriptionOf(std::string_view target) const {
  if (const Change* c = Last(Change::Kind::kDescription, target)) return c->text;
  return std::nullopt;
}

std::optional<TimerSetting> Changes::TimerOf() const {
  if (const Change* c = Last(Change::Kind::kTimer)) return c->timer;
  return std::nullopt;
}

std::optional<std::string> Changes::MessageOf() const {
  if (const Change* c = Last(Change::Kind::kMessage)) return c->text;
  return std::nullopt;
}

std::optional<int> Changes::ExitOf() const {
  if (const Change* c = Last(Change::Kind::kExit)) return c->code;
  return std::nullopt;
}

// Here an empty image name is no wildcard, unlike in Last: targets must match exactly. The result
// is a single rectangle, so for repaints that lie apart it can cover ground between them.
Rect Changes::RepaintOf(std::string_view image) const {
  Rect all;
  for (const Change& c : steps_)
    if (c.kind == Change::Kind::kRepaint && c.target == image) all = all.Union(c.rect);
  return all;
}

}  // namespace common::app
