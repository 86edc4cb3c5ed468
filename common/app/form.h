// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window described as data: every control's kind, object name, place,
// range, caption, font, tab order and visibility, the menu in order and the
// timer. A front end (Qt on the desktop, HTML in the browser) builds the
// window from this record and nothing else; the app layer that owns the
// record also answers every input of the window (common/app/changes.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/font.h"

namespace common::app {

// Client coordinates of a control's top-left corner and its size.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind {
  kImage,       // a drawing area showing one of the app's bitmaps
  kScrollBar,   // horizontal, from min to max, one step per arrow and per page
  kTrackBar,    // horizontal with tick marks below at every step
  kStaticText,  // sizes itself to its caption, never below its design size
  kMemo,        // a plain text box the app writes lines into (read_only: the
                // user can select and scroll only)
  kRichText,    // a read-only box of formatted text (the Description's runs)
  kPicture,     // a fixed picture (the banner)
  kNote,        // a right-aligned label that wraps within its width
  kLink,        // a web address as a label that opens its target
  kButton,      // the window's default button ("OK"), which closes it
};

struct Control {
  ControlKind kind = ControlKind::kStaticText;
  std::string name{};  // object name, as the window's designer names it
  Place place{};
  int min = 0;  // bars
  int max = 0;
  int position = 0;
  std::string caption{};        // static text: design caption; memo: first text
  std::optional<TFont> font{};  // the control's own font, else the form's; in
                                // "Symbol" its Latin letters read as Greek
  bool visible = true;
  bool read_only = false;
  std::optional<TColor> background{};  // its own background colour
  std::string accessible_name{};
  std::string accessible_description{};
  std::string buddy{};  // a label: the bar it belongs to
  // A label placed no further left than where `text`, written in the font of
  // the label `control` from its left edge, ends (empty: none). Text widths
  // are the front end's, so the front end places it.
  struct Follow {
    std::string control{};
    std::string text{};
  } follows{};
};

// A menu-bar item (parent empty) or an item of the drop-down `parent`. An
// item that opens a drop-down has no command of its own.
struct MenuItem {
  std::string name{};
  std::string caption{};
  std::string parent{};
  bool opens_menu = false;
  std::string shortcut{};  // the item's key in the toolkit's portable form
                           // ("F11", "Ctrl+R"), or empty
};

struct TimerSetting {
  bool enabled = true;
  int interval_ms = 1000;
  friend bool operator==(const TimerSetting&, const TimerSetting&) = default;
};

struct Form {
  std::string name{};  // object name of the window
  std::string caption{};
  int client_width = 0;
  int client_height = 0;
  bool minimize_box = false;
  TFont font{};                     // the client area's font, inherited by every control
  std::vector<Control> controls{};  // in creation order
  std::vector<std::string> tab_order{};
  std::vector<MenuItem> menu{};  // in order
  TimerSetting timer{};          // as the timer starts, before the window shows
  std::string focus{};           // the control that has the focus when shown
  std::string message_title{};   // the title of its message boxes

  const Control* Find(std::string_view control) const;
};

}  // namespace common::app
