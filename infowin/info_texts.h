// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the information windows show that does not come from the
// program, as one table per language: the windows' captions and accessible
// names, the labels they share, the author's name as the notices give it,
// and the message when a link is refused. The table in use is chosen once at
// start (Polish unless chosen otherwise); {0}-marked parts are filled with
// common::FillText.
#include <string_view>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace infowin {

struct InfoTexts {
  std::string_view about_caption;        // the About window's caption
  std::string_view about_notice;         // the accessible name of its notice
  std::string_view description_caption;  // the Description window's caption
  std::string_view description_text;     // the accessible name of its text
  std::string_view link_hint;            // the tooltip of the web-address link
  std::string_view freeware;             // the red label
  std::string_view freeware_name;        // its accessible name
  std::string_view series_label;         // the series of every program
  std::string_view series_name;          // {0} the series label
  std::string_view title_name;           // {0} the program's title
  std::string_view copyright_name;       // {0} the copyright label
  std::string_view banner_name;          // the banner picture's accessible name
  std::string_view web_address_refused;  // on stderr when a link's target is refused
  // The author's first name and surname in the genitive ("the property of
  // ..."), as the About notices name him.
  std::string_view author_first_name_genitive;
  std::string_view author_surname_genitive;
};

extern const InfoTexts kInfoTextsPl;

// The table of the present language (common::CurrentLanguage()).
const InfoTexts& InfoText();

// The table in `language`: the Polish table with each text replaced by its
// translation in the catalog of the information windows in that language (built once).
const InfoTexts& InfoTextsFor(common::Language language);
// That catalog (empty for Polish).
const common::Catalog& InfoCatalog(common::Language language);

}  // namespace infowin
