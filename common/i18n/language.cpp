// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/language.h"

#include <string>

namespace common {
namespace {

// Holds the language of the run and works out which language a code or locale name stands for.
// LanguageFromLocale picks the deciding variable and passes its entries to LocaleLanguage, which
// trims and lowercases a name before ParseLanguageCode matches it. The result is only returned:
// CurrentLanguage changes only through SetLanguage.
Language g_language = Language::kPolish;

bool IsCLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::optional<Language> ParseLanguageCode(std::string_view code) {
  if (code == "pl") return Language::kPolish;
  if (code == "en") return Language::kEnglish;
  if (code == "uk") return Language::kUkrainian;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  switch (language) {
    case Language::kEnglish:
      return "en";
    case Language::kUkrainian:
      return "uk";
    case Language::kPolish:
      break;
  }
  return "pl";
}

std::optional<Language> LocaleLanguage(std::string_view locale) {
  // Without a separator the search gives npos, and substr keeps the whole name.
  const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  std::string lower;
  for (const char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return ParseLanguageCode(lower);
}

Language LanguageFromLocale(const EnvironmentLookup& environment) {
  std::string messages;
  for (const std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = EnvironmentValue(environment, name);
    if (!messages.empty()) break;
  }
  // Tested before LANGUAGE is read, so LANG=C.UTF-8 with LANGUAGE=uk still gives Polish.
  if (IsCLocale(messages)) return Language::kPolish;
  const std::string list = EnvironmentValue(environment, "LANGUAGE");
  if (list.empty()) return LocaleLanguage(messages).value_or(Language::kPolish);
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // Empty entries match no code and are passed over: "::en_GB:" reaches "en" on the third round.
    if (const auto language = LocaleLanguage(rest.substr(0, colon))) return *language;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  // The list overrides the locale even when nothing in it matches: uk_UA with "fr:xx" ends here.
  return Language::kPolish;
}

Language CurrentLanguage() { return g_language; }

void SetLanguage(Language language) { g_language = language; }

}  // namespace common
