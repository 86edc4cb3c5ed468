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

}  // namespace infowin
