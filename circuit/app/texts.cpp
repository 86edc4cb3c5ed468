// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

#include <span>

#include "common/i18n/language_tables.h"

namespace circuit {

// The compiled catalogs (po/ohmwave), embedded by the build.
std::span<const common::CompiledCatalog> CircuitCatalogs();

namespace {
constexpr auto& Tables = common::TablesOf<CircuitTexts, kCircuitTextsPl, CircuitCatalogs>;
}  // namespace

const CircuitTexts& Texts() { return Tables().Current(); }

const common::Catalog& Catalog(common::Language language) { return Tables().CatalogFor(language); }

// Looks a table up without choosing it, so the texts in use stay as they are.
const CircuitTexts& TextsFor(common::Language language) { return Tables().For(language); }

}  // namespace circuit
