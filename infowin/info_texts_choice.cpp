// SPDX-License-Identifier: GPL-3.0-or-later
#include <span>

#include "infowin/info_texts.h"

namespace infowin {

// The compiled catalogs (po/infowin), embedded by the build.
std::span<const unsigned char> InfoCatalogEn();
std::span<const unsigned char> InfoCatalogUk();

namespace {
const InfoTexts* chosen = &kInfoTextsPl;
}  // namespace

const InfoTexts& InfoText() { return *chosen; }

void ChooseInfoTexts(const InfoTexts& texts) { chosen = &texts; }

const common::Catalog& InfoCatalog(common::Language language) {
  static const common::Catalog none;
  static const common::Catalog en(InfoCatalogEn());
  static const common::Catalog uk(InfoCatalogUk());
  switch (language) {
    case common::Language::kEnglish:
      return en;
    case common::Language::kUkrainian:
      return uk;
    case common::Language::kPolish:
      break;
  }
  return none;
}

const InfoTexts& InfoTextsFor(common::Language language) {
  static const InfoTexts en =
      common::Translated(kInfoTextsPl, InfoCatalog(common::Language::kEnglish));
  static const InfoTexts uk =
      common::Translated(kInfoTextsPl, InfoCatalog(common::Language::kUkrainian));
  switch (language) {
    case common::Language::kEnglish:
      return en;
    case common::Language::kUkrainian:
      return uk;
    case common::Language::kPolish:
      break;
  }
  return kInfoTextsPl;
}

void ForEachText(InfoTexts& t, const common::TextVisitor& f) {
  for (std::string_view* text :
       {&t.about_caption, &t.about_notice, &t.description_caption, &t.description_text,
        &t.link_hint, &t.freeware, &t.freeware_name, &t.series_label, &t.series_name, &t.title_name,
        &t.copyright_name, &t.banner_name, &t.web_address_refused, &t.author_first_name_genitive,
        &t.author_surname_genitive})
    f(*text);
}

}  // namespace infowin
