// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cli/language_option.h"

#include <string>
#include <vector>

#include "common/i18n/kit_texts.h"

namespace common {

Language StartLanguage(std::span<const std::string_view> args,
                       const EnvironmentLookup& environment) {
  std::optional<Language> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") break;
    std::optional<std::string_view> value;
    if (args[i] == "--lang" && i + 1 < args.size()) {
      value = args[++i];
    } else if (args[i].starts_with("--lang=")) {
      value = args[i].substr(7);
    }
    if (value) {
      if (const auto language = ParseLanguageCode(*value)) given = language;
    }
  }
  if (given) return *given;
  if (const auto language = ParseLanguageCode(EnvironmentValue(environment, kLanguageVariable)))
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
  option.apply = [&language](std::string_view value) -> std::string {
    if (const auto parsed = ParseLanguageCode(value)) {
      language = *parsed;
      return {};
    }
    return std::string(KitText().lang_unknown);
  };
  return option;
}

}  // namespace common
