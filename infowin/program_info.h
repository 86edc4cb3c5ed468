// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the information windows show that differs from one program to
// another, handed to them by the program in one record: the title, the
// copyright notice, the author's web address and the link's target, the
// About notice, the few layout differences, and the Description text as a
// writer. Also the check a link's target must pass. What every program
// shows alike (the series label, the author's name) is in info_texts.h.
#include <array>
#include <string>
#include <string_view>

#include "infowin/composer.h"
#include "infowin/info_texts.h"

namespace infowin {

struct ProgramInfo {
  std::string title;      // the program's title
  std::string copyright;  // the copyright label, wrapped onto two lines by its width
  // The author's web page address: the link label's caption and the
  // address run of the Description text.
  std::string author_address;
  // The address the link label opens (a setting of its own; it may name
  // another host than the caption).
  std::string link_target;
  // The About window's notice, line by line.
  std::array<std::string, 10> notice;

  // Where the windows' layouts differ, in client pixels.
  struct Layout {
    int title_width = 0;              // the title label, in both windows
    int description_series_left = 0;  // the series label in the Description window
    int about_series_top = 0;         // the series label in the About window
    int about_copyright_left = 0;     // the copyright label in the About window
  };
  Layout layout;

  // Writes the Description text through a fresh composer; called each time
  // the Description window opens.
  TextWriter write_description;
};

// True only for a plain absolute web address: "http://" or "https://"
// (either case), a host of letters, digits, '-' and '.', an optional
// ":port", then an optional path of printable ASCII without spaces, quotes,
// angle brackets, backslashes or other characters a shell could misread.
// No user name or password part is accepted.
bool IsWebAddress(std::string_view address);

}  // namespace infowin
