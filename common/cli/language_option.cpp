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

namespace {

// The codes of the build's languages ("pl", "en", ...).
std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  for (const Language language : Languages()) codes.emplace_back(LanguageCode(language));
  return codes;
}

// "pl|en|uk".
std::string CodeChoice() {
  std::string choice;
  for (const std::string& code : Codes()) {
    if (!choice.empty()) choice += '|';
    choice += code;
  }
  return choice;
}

// The option's help in the present language: each language as its code and
// its own name.
std::string LanguageHelp() {
  std::vector<std::string> languages;
  for (const Language language : Languages()) {
    languages.push_back(std::string(LanguageCode(language)) + " (" +
                        std::string(LanguageName(language)) + ")");
  }
  return FillText(KitText().lang_option, {ChoiceList(languages)});
}

}  // namespace

CommandLineOption LanguageOption(Language& language) {
  // The option's texts live as long as the program: its value's name in
  // every language, its help once per language.
  static const std::string value_name = CodeChoice();
  static PerLanguage<std::string> help;
  CommandLineOption option;
  option.long_name = "--lang";
  option.value_name = value_name;
  option.environment = kLanguageVariable;
  option.help = help.Get(LanguageHelp);
  option.apply = [&language](std::string_view value) -> std::string {
    if (const auto parsed = ParseLanguageCode(value)) {
      language = *parsed;
      return {};
    }
    return FillText(KitText().lang_unknown, {ChoiceList(Codes())});
  };
  return option;
}

}  // namespace common
