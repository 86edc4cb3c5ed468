// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/page_language.h"

#include <vector>

namespace web {

// Tries the sources in turn and returns at the first that parses: the two codes taken whole, then
// each browser tag cut at its first hyphen, then Polish. The overload for one text splits it at
// the newlines and hands the tags to the span overload, so the order of choice is kept in one
// place.
common::Language PageLanguage(std::string_view asked, std::string_view remembered,
                              std::span<const std::string_view> browser_languages) {
  if (const auto language = common::ParseLanguageCode(asked)) return *language;
  if (const auto language = common::ParseLanguageCode(remembered)) return *language;
  for (const std::string_view tag : browser_languages) {
    // The primary subtag, before the first "-", read as a locale's language
    // is (in any case).
    if (const auto language = common::LocaleLanguage(tag.substr(0, tag.find('-'))))
      return *language;
  }
  return common::kPolish;
}

common::Language PageLanguage(std::string_view asked, std::string_view remembered,
                              std::string_view browser_languages) {
  std::vector<std::string_view> tags;
  while (!browser_languages.empty()) {
    const std::size_t end = browser_languages.find('\n');
    // Without a newline left, `end` is npos and substr takes the rest: "uk\nen" gives "uk", then
    // "en". The tags are views into the caller's text, not copies.
    tags.push_back(browser_languages.substr(0, end));
    if (end == std::string_view::npos) break;
    browser_languages.remove_prefix(end + 1);
  }
  return PageLanguage(asked, remembered, tags);
}

}  // namespace web
