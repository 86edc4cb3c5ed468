// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/texts.h"

#include <span>

#include "common/i18n/language_tables.h"

namespace motion {

// The compiled catalogs (po/kinetrak), embedded by the build.
std::span<const common::CompiledCatalog> MotionCatalogs();

namespace {
constexpr auto& Tables = common::TablesOf<MotionTexts, kMotionTextsPl, MotionCatalogs>;
}  // namespace

const MotionTexts& Texts() { return Tables().Current(); }

const common::Catalog& Catalog(common::Language language) { return Tables().CatalogFor(language); }

const MotionTexts& TextsFor(common::Language language) { return Tables().For(language); }

}  // namespace motion
