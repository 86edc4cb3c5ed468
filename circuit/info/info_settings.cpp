// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/info_settings.h"

#include <string>

#include "circuit/info/description_text.h"

namespace circuit {
namespace {

infowin::ProgramInfo MakeInfoSettings() {
  using infowin::kAuthorFirstNameGenitive;
  using infowin::kAuthorSurnameGenitive;
  infowin::ProgramInfo info;
  info.title = "Kelvora";
  info.copyright = "© A. Próbny 2004-2006";
  info.author_address = "https://www.example.org/~aprobny/";
  // The link opens the lecture pages on the faculty host.
  info.link_target = "https://fizyka.example.net/~aprobny/wyklady/";
  info.notice = {
      "Program \"" + info.title + "\" zwany w dalszej części ",
      "\"programem\" jest własnością " + std::string(kAuthorFirstNameGenitive) + " " +
          std::string(kAuthorSurnameGenitive) + ". ",
      " ",
      " ",
      " ",
      " ",
      " ",
      " ",
      " ",
      "",
  };
  info.layout = {.title_width = 157,
                 .description_series_left = 288,
                 .about_series_top = 44,
                 .about_copyright_left = 289};
  info.write_description = WriteDescription;
  return info;
}

}  // namespace

const infowin::ProgramInfo& InfoSettings() {
  static const infowin::ProgramInfo info = MakeInfoSettings();
  return info;
}

}  // namespace circuit
