// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the programs speak, chosen once at start, before any text
// table is read: Polish (the source texts) or one of the languages po/LINGUAS
// lists, each a catalog in every domain of po/ that the build compiles into
// the programs. A language is a place in that list, not a name of its own
// in the code: adding one to the list adds it everywhere.
//
// Choice, first that applies:
//  1. --lang CODE on the command line (the last one given);
//  2. the variable DEMOS_LANG (a code; empty counts as unset);
//  3. the locale, in gettext's order: the locale of messages is the first
//     non-empty of LC_ALL, LC_MESSAGES and LANG. When it is empty, "C",
//     "POSIX" or "C.<charset>", the programs speak Polish. Otherwise, when
//     LANGUAGE is set, its colon-separated list decides: the first entry
//     whose language is one of the build's, Polish when none is. Without
//     LANGUAGE the locale of messages decides the same way.
//  A locale or list entry names its language before any "_", "." or "@"
//  ("uk_UA.UTF-8", "en@quot"), in any case.
// Rules 1 and 2 are the command line's (common/cli/language_option.h).
//
// The decimal separator does not follow the language: it stays the locale's
// number format.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/base/environment.h"

namespace common {

class Language {
 public:
  // Polish, the language of the sources.
  constexpr Language() = default;
  // Its place in Languages(): 0 for Polish.
  constexpr std::size_t Index() const { return index_; }
  constexpr bool operator==(const Language&) const = default;

 private:
  friend std::span<const Language> Languages();
  explicit constexpr Language(std::size_t index) : index_(index) {}
  std::size_t index_ = 0;
};

inline constexpr Language kPolish{};

// Every language of the build: Polish, then those of po/LINGUAS in its order.
std::span<const Language> Languages();

inline constexpr std::string_view kLanguageVariable = "DEMOS_LANG";

// The language of a code exactly ("pl", "en"); nothing for any other text.
std::optional<Language> ParseLanguageCode(std::string_view code);
std::string_view LanguageCode(Language language);

// The language of a locale name or a LANGUAGE entry ("uk_UA.UTF-8"), if it
// is one of the build's.
std::optional<Language> LocaleLanguage(std::string_view locale);

// Rule 3 over the variables `environment` gives.
Language LanguageFromLocale(const EnvironmentLookup& environment);

// The language of the run (Polish until SetLanguage): every table of texts
// (the kit's, the information windows', each program's) and every value made
// per language below follow it, so SetLanguage is all it takes to make a
// program speak a language. A program calls it at start, before any text is
// read; the browser page again when its language menu picks another. A
// window made before a later call keeps the texts it was made with (the
// browser page builds its window again).
Language CurrentLanguage();
void SetLanguage(Language language);

// A value made from the texts of the present language on its first use in
// that language and kept for the rest of the run (a program's forms, its
// information windows' record), one per language, so that a front end that
// changes the language while running (the browser page) gets the new texts
// and every reference handed out earlier stays valid. For one thread.
//
//   static common::PerLanguage<Form> forms;
//   return forms.Get(BuildForm);
template <class T>
class PerLanguage {
 public:
  PerLanguage() : slots_(Languages().size()) {}

  template <class Make>
  const T& Get(Make make) {
    std::optional<T>& slot = slots_[CurrentLanguage().Index()];
    if (!slot) slot.emplace(make());
    return *slot;
  }

 private:
  std::vector<std::optional<T>> slots_;  // never resized: the values stay where they are
};

}  // namespace common
