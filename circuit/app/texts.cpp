// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

#include <span>

#include "common/i18n/language_tables.h"

namespace circuit {

// The compiled catalogs (po/ohmwave), embedded by the build.
std::span<const common::CompiledCatalog> CircuitCatalogs();

namespace {
const CircuitTexts* chosen = &kCircuitTextsPl;

const common::LanguageTables<CircuitTexts>& Tables() {
  static const common::LanguageTables<CircuitTexts> tables(kCircuitTextsPl, CircuitCatalogs());
  return tables;
}
}  // namespace

const CircuitTexts& Texts() { return *chosen; }

void ChooseTexts(const CircuitTexts& texts) { chosen = &texts; }

const common::Catalog& Catalog(common::Language language) { return Tables().CatalogFor(language); }

const CircuitTexts& TextsFor(common::Language language) { return Tables().For(language); }

}  // namespace circuit
