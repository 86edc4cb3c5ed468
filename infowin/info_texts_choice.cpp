// SPDX-License-Identifier: GPL-3.0-or-later
#include <span>

#include "common/i18n/kit_texts.h"
#include "common/i18n/language_tables.h"
#include "infowin/info_texts.h"

namespace infowin {

// The compiled catalogs (po/infowin), embedded by the build.
std::span<const common::CompiledCatalog> InfoCatalogs();

namespace {
const InfoTexts* chosen = &kInfoTextsPl;

const common::LanguageTables<InfoTexts>& Tables() {
  static const common::LanguageTables<InfoTexts> tables(kInfoTextsPl, InfoCatalogs());
  return tables;
}
}  // namespace

const InfoTexts& InfoText() { return *chosen; }

void ChooseInfoTexts(const InfoTexts& texts) { chosen = &texts; }

const common::Catalog& InfoCatalog(common::Language language) {
  return Tables().CatalogFor(language);
}

const InfoTexts& InfoTextsFor(common::Language language) { return Tables().For(language); }

void ChooseSharedTexts(common::Language language) {
  common::SetLanguage(language);
  common::ChooseKitTexts(common::KitTextsFor(language));
  ChooseInfoTexts(InfoTextsFor(language));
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
