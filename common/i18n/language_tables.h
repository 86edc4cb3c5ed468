// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts in each language of the build: the Polish source table
// and its translation through the domain's compiled catalog of every other
// language (common::Languages()). Every table of texts (the kit's, the
// information windows', each program's) keeps one of these, made on first
// use by TablesOf; the translations are made when it is built. The catalogs'
// bytes and the Polish table must live as long as it.
//
//   // texts.cpp of a program, with its Polish table and its catalogs:
//   constexpr auto& Tables = common::TablesOf<CircuitTexts, kCircuitTextsPl, CircuitCatalogs>;
//   const CircuitTexts& Texts() { return Tables().Current(); }
#include <span>
#include <vector>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace common {

template <class Table>
class LanguageTables {
 public:
  // `catalogs`: the domain's catalog of each language but Polish, by code; a
  // language without one keeps the Polish texts.
  LanguageTables(const Table& polish, std::span<const CompiledCatalog> catalogs) : polish_(polish) {
    for (const Language language : Languages()) {
      catalogs_.emplace_back();
      for (const CompiledCatalog& compiled : catalogs) {
        if (language != kPolish && compiled.language == LanguageCode(language)) {
          catalogs_.back() = Catalog(compiled.mo);
        }
      }
      tables_.push_back(Translated(polish, catalogs_.back()));
    }
  }

  // The catalog of `language`; for Polish an empty one.
  const Catalog& CatalogFor(Language language) const { return catalogs_[language.Index()]; }

  // The table of `language`; for Polish the source table itself.
  const Table& For(Language language) const {
    return language == kPolish ? polish_ : tables_[language.Index()];
  }

  // The table of the present language (CurrentLanguage()).
  const Table& Current() const { return For(CurrentLanguage()); }

 private:
  const Table& polish_;
  std::vector<Catalog> catalogs_;  // by Language::Index()
  std::vector<Table> tables_;      // by Language::Index()
};

// The tables of `polish` and the catalogs `catalogs()` gives, made on the
// first call.
template <TextTable Table, const Table& polish, std::span<const CompiledCatalog> (*catalogs)()>
const LanguageTables<Table>& TablesOf() {
  static const LanguageTables<Table> tables(polish, catalogs());
  return tables;
}

}  // namespace common
