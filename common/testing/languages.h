// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages tests name by their codes, the list of translations, a
// language spoken for the length of a scope, and a language as checks show
// it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "common/i18n/language.h"

namespace common {

// How a failed check shows a language: by its code.
inline void PrintTo(Language language, std::ostream* out) { *out << LanguageCode(language); }

}  // namespace common

namespace common::testing {

// The build's language of `code`; naming one that po/LINGUAS does not list
// fails the test (and gives Polish).
inline Language LanguageOf(std::string_view code) {
  const std::optional<Language> language = ParseLanguageCode(code);
  if (!language) ADD_FAILURE() << "the build has no language " << code << " (po/LINGUAS)";
  return language.value_or(kPolish);
}

// Every language of the build but Polish: those the catalogs translate to.
inline std::vector<Language> Translations() {
  const auto all = Languages();
  return {all.begin() + 1, all.end()};
}

// Speaks the language of `code` while it lives, the language before it
// afterwards: every table of texts follows (common::SetLanguage).
class ScopedLanguage {
 public:
  explicit ScopedLanguage(std::string_view code) : saved_(CurrentLanguage()) {
    SetLanguage(LanguageOf(code));
  }
  ~ScopedLanguage() { SetLanguage(saved_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  Language saved_;
};

}  // namespace common::testing
