// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/info_settings.h"

#include <string>

#include "motion/info/description_text.h"

namespace motion {
namespace {

infowin::ProgramInfo MakeInfoSettings() {
  using infowin::kAuthorFirstNameGenitive;
  using infowin::kAuthorSurnameGenitive;
  infowin::ProgramInfo info;
  info.title = "Pelvaro";
  info.copyright = "© A. Próbny 2003-2006";
  info.author_address = "https://www.example.org/~aprobny/";
  info.link_target = info.author_address;
  info.notice = {
      "Program \"" + info.title + "\" zwany w ",
      "dalszej części \"programem\" jest własnością " + std::string(kAuthorFirstNameGenitive) + " ",
      std::string(kAuthorSurnameGenitive) + ". Program jest typu freeware, co oznacza, że może ",
      "być  ",
      " ",
      " ",
      " ",
      " ",
      " ",
      "",
  };
  info.layout = {.title_width = 220,
                 .description_series_left = 304,
                 .about_series_top = 28,
                 .about_copyright_left = 286};
  info.write_description = WriteDescription;
  return info;
}

}  // namespace

const infowin::ProgramInfo& InfoSettings() {
  static const infowin::ProgramInfo info = MakeInfoSettings();
  return info;
}

}  // namespace motion
