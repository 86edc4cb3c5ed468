// SPDX-License-Identifier: GPL-3.0-or-later
#include <span>

#include "common/i18n/language_tables.h"
#include "infowin/info_texts.h"

namespace infowin {

// The compiled catalogs (po/infowin), embedded by the build.
std::span<const common::CompiledCatalog> InfoCatalogs();

namespace {
constexpr auto& Tables = common::TablesOf<InfoTexts, kInfoTextsPl, InfoCatalogs>;
}  // namespace

const InfoTexts& InfoText() { return Tables().Current(); }

const common::Catalog& InfoCatalog(common::Language language) {
  return Tables().CatalogFor(language);
}

const InfoTexts& InfoTextsFor(common::Language language) { return Tables().For(language); }

}  // namespace infowin
