// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/kit_texts.h"

namespace common {
namespace {

// Works out the start language from the arguments and the environment, and separately holds the
// language in use. StartLanguage only returns its choice; SetLanguage has to store it. It scans
// the raw arguments and passes over bad values, while the option from LanguageOption refuses them
// with a message. Variables are read through an EnvironmentLookup; an empty one makes each
// variable count as unset, and Get treats unset and empty alike.
std::string Get(const EnvironmentLookup& environment, std::string_view name) {
  if (!environment) return {};
  return environment(name).value_or(std::string());
}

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
  const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  std::string lower;
  // Plain ASCII arithmetic, so the result does not depend on the C locale as tolower would.
  for (const char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return ParseLanguageCode(lower);
}

Language LanguageFromLocale(const EnvironmentLookup& environment) {
  std::string messages;
  for (const std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = Get(environment, name);
    if (!messages.empty()) break;
  }
  // Tested before LANGUAGE is read: LANG=C with LANGUAGE=en still gives Polish. With none of the
  // three variables set, messages is empty and ends here too.
  if (IsCLocale(messages)) return Language::kPolish;
  const std::string list = Get(environment, "LANGUAGE");
  if (list.empty()) return LocaleLanguage(messages).value_or(Language::kPolish);
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // For "de:en_GB:uk" the first entry gives nothing and the second gives English; empty entries
    // are passed over.
    if (const auto language = LocaleLanguage(rest.substr(0, colon))) return *language;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return Language::kPolish;
}

Language StartLanguage(std::span<const std::string_view> args,
                       const EnvironmentLookup& environment) {
  std::optional<Language> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") break;
    std::optional<std::string_view> value;
    if (args[i] == "--lang" && i + 1 < args.size()) {
      // Takes the next argument whatever it is, so in "--lang --lang=en" the second one is a bad
      // value, not an option.
      value = args[++i];
    } else if (args[i].starts_with("--lang=")) {
      value = args[i].substr(7);
    }
    if (value) {
      if (const auto language = ParseLanguageCode(*value)) given = language;
    }
  }
  if (given) return *given;
  if (const auto language = ParseLanguageCode(Get(environment, kLanguageVariable)))
    return *language;
  return LanguageFromLocale(environment);
}

Language StartLanguage(int argc, char** argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return StartLanguage(args, ProcessEnvironment());
}

CommandLineOption LanguageOption(Language& language) {
  CommandLineOption option;
  option.long_name = "--lang";
  option.value_name = "pl|en|uk";
  option.environment = kLanguageVariable;
  option.help = KitText().lang_option;
  // Keeps a reference, so the caller's variable must outlive the option. An empty result means the
  // value was accepted.
  option.apply = [&language](std::string_view value) -> std::string {
    if (const auto parsed = ParseLanguageCode(value)) {
      language = *parsed;
      return {};
    }
    return std::string(KitText().lang_unknown);
  };
  return option;
}

EnvironmentLookup ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
}

Language CurrentLanguage() { return g_language; }

void SetLanguage(Language language) { g_language = language; }

}  // namespace common
