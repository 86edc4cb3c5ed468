// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/info_settings.h"

#include <string>

#include "circuit/app/texts.h"
#include "circuit/info/description_text.h"
#include "common/i18n/kit_texts.h"
#include "infowin/info_texts.h"

namespace circuit {
namespace {

// Gathers the texts and layout numbers of the information windows into one record, which
// InfoSettings keeps in a static per-language holder and returns by reference.
infowin::ProgramInfo MakeInfoSettings() {
  const CircuitTexts& t = Texts();
  const infowin::InfoTexts& shared = infowin::InfoText();
  infowin::ProgramInfo info;
  info.title = "Kelvora";
  info.copyright = t.copyright;
  info.author_address = "https://www.example.org/~aprobny/";
  // The link opens the lecture pages on the faculty host.
  info.link_target = "https://fizyka.example.net/~aprobny/wyklady/";
  for (std::size_t i = 0; i < info.notice.size(); ++i) {
    // The title is one of the values filled in, so it must be set before this loop.
    info.notice[i] = common::FillText(
        t.about_notice[i],
        {info.title, shared.author_first_name_genitive, shared.author_surname_genitive});
  }
  info.layout = {.title_width = 157,
                 .description_series_left = 288,
                 .about_series_top = 44,
                 .about_copyright_left = 289};
  // Only the function is stored. Calling it here would re-enter InfoSettings, which it asks for
  // the author's address, while the record is still being built.
  info.write_description = WriteDescription;
  return info;
}

}  // namespace

const infowin::ProgramInfo& InfoSettings() {
  static common::PerLanguage<infowin::ProgramInfo> info;
  return info.Get(MakeInfoSettings);
}

}  // namespace circuit
