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

// The option refuses what is not pl, en or uk, as other options refuse a
// bad value: one line, exit status 2, in the language of the kit's table.
TEST(LanguageTest, TheOptionRefusesOtherValues) {
  const ProgramIdentity program = {"demo", "Pokaz."};
  struct Case {
    std::vector<std::string_view> args;
    Environment environment;
    Language language;  // stored when accepted
    const char* line;   // empty: accepted
  };
  const Case cases[] = {
      {{"--lang", "uk"}, {}, kUk, ""},
      {{}, {{"DEMOS_LANG", "en"}}, kEn, ""},
      {{}, {{"DEMOS_LANG", ""}}, kPl, ""},
      {{"--lang=de"}, {}, kPl, "demo: opcja '--lang': musi być pl, en lub uk"},
      {{"--lang=PL"}, {}, kPl, "demo: opcja '--lang': musi być pl, en lub uk"},
      {{}, {{"DEMOS_LANG", "ukr"}}, kPl, "demo: zmienna DEMOS_LANG: musi być pl, en lub uk"},
      {{"--lang"}, {}, kPl, "demo: opcja '--lang' wymaga wartości (pl|en|uk)"},
  };
  for (const Case& c : cases) {
    Language language = kPl;
    const std::vector<CommandLineOption> options = {LanguageOption(language)};
    const CommandLineOutcome outcome =
        ParseCommandLine(program, options, c.args, Lookup(c.environment));
    if (*c.line) {
      EXPECT_EQ(outcome.exit_code, 2) << c.line;
      EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')), c.line);
    } else {
      EXPECT_TRUE(outcome.run);
      EXPECT_EQ(language, c.language);
    }
  }
  // The same refusal in Ukrainian.
  CommandLineOutcome outcome;
  {
    const testing::ScopedLanguage ukrainian("uk");
    Language language = kPl;
    const std::vector<CommandLineOption> options = {LanguageOption(language)};
    const std::vector<std::string_view> args = {"--lang=de"};
    outcome = ParseCommandLine(program, options, args, nullptr);
  }
  EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')),
            "demo: параметр '--lang': має бути pl, en або uk");
}

}  // namespace
}  // namespace common
