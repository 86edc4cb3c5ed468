// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a table of texts and its translations share: each translation keeps
// the {N} parts its Polish text fills in and its line breaks at the start
// and the end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "common/i18n/language.h"
#include "common/i18n/text_table.h"
#include "common/testing/languages.h"

namespace common::testing {

// The {N} parts of a text, each as often as it appears.
inline std::multiset<std::string> Parts(std::string_view text) {
  std::multiset<std::string> parts;
  for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1)) {
    const std::size_t end = text.find('}', i);
    if (end == std::string_view::npos) break;
    const std::string_view inside = text.substr(i + 1, end - i - 1);
    if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos)
      parts.insert(std::string(text.substr(i, end - i + 1)));
  }
  return parts;
}

// `polish` is the source table; `for_language` gives the table of a language.
template <TextTable Table, class TableFor>
void ExpectTranslationsFitTheSource(const Table& polish, TableFor for_language) {
  const TextArray<Table> source = TextsOf(polish);
  for (const Language language : Translations()) {
    const TextArray<Table> translated = TextsOf(for_language(language));
    for (std::size_t i = 0; i < source.size(); ++i) {
      SCOPED_TRACE(std::string(LanguageCode(language)) + ": " + std::string(source[i]));
      EXPECT_EQ(Parts(translated[i]), Parts(source[i]));
      EXPECT_EQ(translated[i].starts_with('\n'), source[i].starts_with('\n'));
      EXPECT_EQ(translated[i].ends_with('\n'), source[i].ends_with('\n'));
      EXPECT_EQ(translated[i].empty(), source[i].empty());
    }
  }
}

}  // namespace common::testing
