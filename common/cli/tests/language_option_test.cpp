// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cli/language_option.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/i18n/kit_texts.h"
#include "common/testing/languages.h"

namespace common {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup Lookup(const Environment& environment) {
  return [environment](std::string_view name) -> std::optional<std::string> {
    const auto it = environment.find(std::string(name));
    if (it == environment.end()) return std::nullopt;
    return it->second;
  };
}

constexpr Language kPl = kPolish;
const Language kEn = testing::LanguageOf("en");
const Language kUk = testing::LanguageOf("uk");

// --lang beats DEMOS_LANG, which beats the locale; a value that is not one
// of the three is passed over (the command line refuses it afterwards).
TEST(LanguageTest, CommandLineAndVariableOverrideTheLocale) {
  struct Case {
    std::vector<std::string_view> args;
    Environment environment;
    Language expected;
  };
  const Case cases[] = {
      {{}, {{"LANG", "uk_UA.UTF-8"}}, kUk},
      {{"--lang", "en"}, {{"LANG", "uk_UA.UTF-8"}}, kEn},
      {{"--lang=pl"}, {{"LANG", "uk_UA.UTF-8"}}, kPl},
      {{"--lang=en", "--lang", "uk"}, {}, kUk},
      {{}, {{"DEMOS_LANG", "en"}, {"LANG", "uk_UA.UTF-8"}}, kEn},
      {{"--lang", "uk"}, {{"DEMOS_LANG", "en"}}, kUk},
      {{}, {{"DEMOS_LANG", ""}, {"LANG", "en_US.UTF-8"}}, kEn},
      {{}, {{"DEMOS_LANG", "EN"}, {"LANG", "uk_UA.UTF-8"}}, kUk},
      {{"--lang", "xx"}, {{"DEMOS_LANG", "en"}}, kEn},
      {{"--lang=xx"}, {{"LANG", "uk_UA.UTF-8"}}, kUk},
      {{"--lang"}, {{"LANG", "en_US.UTF-8"}}, kEn},
      {{"--", "--lang=uk"}, {}, kPl},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string_view arg : c.args) shown += std::string(arg) + " ";
    EXPECT_EQ(StartLanguage(c.args, Lookup(c.environment)), c.expected) << shown;
  }
}

// The build's codes, listed as the option lists them: "pl, en lub uk"
// (ChoiceList, whose wording kit_texts_test checks), and "pl|en|uk".
std::string CodeList() {
  std::vector<std::string> codes;
  for (const Language language : Languages()) codes.emplace_back(LanguageCode(language));
  return ChoiceList(codes);
}
std::string CodeChoice() {
  std::string choice;
  for (const Language language : Languages()) {
    if (!choice.empty()) choice += '|';
    choice += LanguageCode(language);
  }
  return choice;
}

// The option refuses what is not a code of the build's languages, as other
// options refuse a bad value: one line naming the codes, exit status 2, in
// the present language.
TEST(LanguageTest, TheOptionRefusesOtherValues) {
  const ProgramIdentity program = {"demo", "Pokaz."};
  struct Case {
    std::vector<std::string_view> args;
    Environment environment;
    Language language;  // stored when accepted
    std::string line;   // empty: accepted
  };
  const Case cases[] = {
      {{"--lang", "uk"}, {}, kUk, ""},
      {{}, {{"DEMOS_LANG", "en"}}, kEn, ""},
      {{}, {{"DEMOS_LANG", ""}}, kPl, ""},
      {{"--lang=xx"}, {}, kPl, "demo: opcja '--lang': musi być " + CodeList()},
      {{"--lang=PL"}, {}, kPl, "demo: opcja '--lang': musi być " + CodeList()},
      {{}, {{"DEMOS_LANG", "ukr"}}, kPl, "demo: zmienna DEMOS_LANG: musi być " + CodeList()},
      {{"--lang"}, {}, kPl, "demo: opcja '--lang' wymaga wartości (" + CodeChoice() + ")"},
  };
  for (const Case& c : cases) {
    Language language = kPl;
    const std::vector<CommandLineOption> options = {LanguageOption(language)};
    const CommandLineOutcome outcome =
        ParseCommandLine(program, options, c.args, Lookup(c.environment));
    if (!c.line.empty()) {
      EXPECT_EQ(outcome.exit_code, 2) << c.line;
      EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')), c.line);
    } else {
      EXPECT_TRUE(outcome.run);
      EXPECT_EQ(language, c.language);
    }
  }
  // The same refusal in Ukrainian.
  CommandLineOutcome outcome;
  std::string codes;
  {
    const testing::ScopedLanguage ukrainian("uk");
    Language language = kPl;
    const std::vector<CommandLineOption> options = {LanguageOption(language)};
    const std::vector<std::string_view> args = {"--lang=xx"};
    outcome = ParseCommandLine(program, options, args, nullptr);
    codes = CodeList();
  }
  EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')),
            "demo: параметр '--lang': має бути " + codes);
}

// The help names every language of the build by its code and its own name,
// in the present language's words.
TEST(LanguageTest, TheHelpNamesEveryLanguage) {
  Language language = kPl;
  const CommandLineOption polish = LanguageOption(language);
  EXPECT_EQ(polish.value_name, CodeChoice());
  EXPECT_TRUE(polish.help.starts_with("język: pl (Polski), ")) << polish.help;
  EXPECT_TRUE(polish.help.ends_with("; domyślnie według ustawień regionalnych")) << polish.help;
  for (const Language other : Languages()) {
    const std::string named =
        std::string(LanguageCode(other)) + " (" + std::string(LanguageName(other)) + ")";
    EXPECT_NE(polish.help.find(named), std::string_view::npos) << named;
  }
  const testing::ScopedLanguage english("en");
  const CommandLineOption in_english = LanguageOption(language);
  EXPECT_TRUE(in_english.help.starts_with("the language: pl (Polski), en (English)"))
      << in_english.help;
}

}  // namespace
}  // namespace common
