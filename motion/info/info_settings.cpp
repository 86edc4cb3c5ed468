// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/info_settings.h"

#include <string>

#include "common/i18n/kit_texts.h"
#include "infowin/info_texts.h"
#include "motion/app/texts.h"
#include "motion/info/description_text.h"

namespace motion {
namespace {

// Fills one complete record from the text tables; InfoSettings runs it through its per-language
// store.
infowin::ProgramInfo MakeInfoSettings() {
  const MotionTexts& t = Texts();
  const infowin::InfoTexts& shared = infowin::InfoText();
  infowin::ProgramInfo info;
  info.title = "Pelvaro";
  info.copyright = t.copyright;
  info.author_address = "https://www.example.org/~aprobny/";
  info.link_target = info.author_address;
  // The title must be set before this loop, which fills it into the notice pieces with the
  // author's names.
  for (std::size_t i = 0; i < info.notice.size(); ++i) {
    info.notice[i] = common::FillText(
        t.about_notice[i],
        {info.title, shared.author_first_name_genitive, shared.author_surname_genitive});
  }
  info.layout = {.title_width = 220,
                 .description_series_left = 304,
                 .about_series_top = 28,
                 .about_copyright_left = 286};
  info.write_description = WriteDescription;
  return info;
}

}  // namespace

const infowin::ProgramInfo& InfoSettings() {
  // One record is kept per language, so references handed out earlier still hold after a language
  // change.
  static common::PerLanguage<infowin::ProgramInfo> info;
  return info.Get(MakeInfoSettings);
}

}  // namespace motion
