// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts in each language: the Polish source table and its
// translations through the two compiled catalogs, English and Ukrainian.
// Every table of texts (the kit's, the information windows', each
// program's) keeps one of these; both translations are made when it is
// built. The catalogs' bytes and the Polish table must live as long as it.
#include <span>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace common {

template <class Table>
class LanguageTables {
 public:
  LanguageTables(const Table& polish, std::span<const unsigned char> english_mo,
                 std::span<const unsigned char> ukrainian_mo)
      : polish_(polish),
        english_catalog_(english_mo),
        ukrainian_catalog_(ukrainian_mo),
        english_(Translated(polish, english_catalog_)),
        ukrainian_(Translated(polish, ukrainian_catalog_)) {}

  // The catalog of `language`; for Polish an empty one.
  const Catalog& CatalogFor(Language language) const {
    switch (language) {
      case Language::kEnglish:
        return english_catalog_;
      case Language::kUkrainian:
        return ukrainian_catalog_;
      case Language::kPolish:
        break;
    }
    return polish_catalog_;
  }

  const Table& For(Language language) const {
    switch (language) {
      case Language::kEnglish:
        return english_;
      case Language::kUkrainian:
        return ukrainian_;
      case Language::kPolish:
        break;
    }
    return polish_;
  }

 private:
  const Table& polish_;
  Catalog polish_catalog_;
  Catalog english_catalog_;
  Catalog ukrainian_catalog_;
  Table english_;
  Table ukrainian_;
};

}  // namespace common
