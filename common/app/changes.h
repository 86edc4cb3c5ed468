// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one input of a window changed, in the order it happened, for a front
// end to show: captions, enabled states, descriptions and readings for
// assistive technology, the memo's lines, the timer, the rectangles of the
// drawing areas to repaint, a message, a window to open, the end of the
// program. Front ends apply the steps in order; the order is the one the
// handlers of the window have always had (a caption before the drawing,
// the drawing before the stop of a run, ...).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/form.h"
#include "common/base/geometry.h"

namespace common::app {

enum class InfoWindow { kDescription, kAbout };

struct Change {
  enum class Kind {
    kCaption,      // target's caption := text
    kEnabled,      // target (a control or a menu item) enabled := flag
    kDescription,  // target's description for assistive technology := text;
                   // announced when flag is set, else changed quietly
    kReading,      // bar target's value changed: announce its reading
    kMemo,         // memo target's lines := lines; announced when flag is set
    kTimer,        // the timer := timer
    kRepaint,      // image target: repaint rect of its bitmap
    kMessage,      // an error message box with text; the input waits for it
    kOpenWindow,   // the information window `window`, modal
    kExit,         // end the process at once with exit code `code`
    kPosition,     // bar target's position := code, without a change event
    kClipboard,    // put text on the clipboard as plain text
    kFullScreen,   // toggle the window between full screen and normal
    kSaveDrawing,  // ask for a file (suggested name: text) and save the
                   // drawing areas there (Program::Figure)
    // A new kind goes here, before the end, and gets its name in
    // ChangeKindName; kChangeKinds follows it.
  };
  Kind kind = Kind::kCaption;
  std::string target{};
  std::string text{};
  std::vector<std::string> lines{};
  bool flag = false;
  TimerSetting timer{};
  Rect rect{};
  InfoWindow window = InfoWindow::kDescription;
  int code = 0;
};

// How many kinds there are: Kind(0) ... Kind(kChangeKinds - 1).
inline constexpr int kChangeKinds = static_cast<int>(Change::Kind::kSaveDrawing) + 1;

// The kind's name where the changes leave C++ (the page's script reads
// them as JSON): "caption", "enabled", ..., "saveDrawing"; empty for a value
// that is no kind. The one list of the names: every front end that is not
// C++ takes them from here.
std::string_view ChangeKindName(Change::Kind kind);

class Changes {
 public:
  void Caption(std::string_view target, std::string text);
  void Enabled(std::string_view target, bool enabled);
  // A description or memo that changes on every tick of an animation is
  // announced only now and then (announce false: changed quietly, read on
  // request), so that a screen reader is not flooded.
  void Description(std::string_view target, std::string text, bool announce = true);
  void Reading(std::string_view bar);
  void Memo(std::string_view target, std::vector<std::string> lines, bool announce = true);
  void Timer(TimerSetting timer);
  void Repaint(std::string_view image, const Rect& rect);
  void Message(std::string text);
  void OpenWindow(InfoWindow window);
  void Exit(int code);
  void Position(std::string_view bar, int position);
  void Clipboard(std::string text);
  void FullScreen();
  void SaveDrawing(std::string suggested_name);

  const std::vector<Change>& Steps() const { return steps_; }
  bool Empty() const { return steps_.empty(); }

  // Queries for tests and front ends: the last step of a kind for a target.
  const Change* Last(Change::Kind kind, std::string_view target = {}) const;
  std::optional<std::string> CaptionOf(std::string_view target) const;
  std::optional<bool> EnabledOf(std::string_view target) const;
  std::optional<std::string> DescriptionOf(std::string_view target) const;
  std::optional<TimerSetting> TimerOf() const;
  std::optional<std::string> MessageOf() const;
  std::optional<int> ExitOf() const;
  // The union of the rectangles to repaint in image target (empty if none).
  Rect RepaintOf(std::string_view image) const;

 private:
  std::vector<Change> steps_{};
};

}  // namespace common::app
