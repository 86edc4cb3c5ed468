// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/language.h"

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

// The build's languages: Polish first, each found again by its code, and
// nothing else (codes are exact: no case folding, no region).
TEST(LanguageTest, EveryLanguageOfTheListByItsCode) {
  ASSERT_FALSE(Languages().empty());
  EXPECT_EQ(Languages()[0], kPolish);
  EXPECT_EQ(LanguageCode(kPolish), "pl");
  for (std::size_t i = 0; i < Languages().size(); ++i) {
    const Language language = Languages()[i];
    EXPECT_EQ(language.Index(), i);
    EXPECT_EQ(ParseLanguageCode(LanguageCode(language)), language) << LanguageCode(language);
  }
  for (const char* other : {"", "xx", "PL", "pl_PL", " pl"}) {
    EXPECT_FALSE(ParseLanguageCode(other).has_value()) << other;
  }
}

// gettext's order: LC_ALL, LC_MESSAGES, LANG name the locale of messages;
// LANGUAGE's list decides unless that locale is C; Polish when nothing fits.
TEST(LanguageTest, TheLocaleChoosesInGettextsOrder) {
  struct Case {
    Environment environment;
    Language expected;
  };
  const Case cases[] = {
      {{}, kPl},
      {{{"LANG", "en_US.UTF-8"}}, kEn},
      {{{"LANG", "uk_UA.UTF-8"}}, kUk},
      {{{"LANG", "pl_PL.UTF-8"}}, kPl},
      {{{"LANG", "xx_XX.UTF-8"}}, kPl},
      {{{"LANG", "en"}}, kEn},
      {{{"LANG", "uk_UA@euro"}}, kUk},
      {{{"LANG", "EN_gb"}}, kEn},
      {{{"LANG", "ukr_UA"}}, kPl},
      {{{"LANG", "C"}}, kPl},
      {{{"LANG", "POSIX"}}, kPl},
      {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, kEn},
      {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "uk_UA.UTF-8"}}, kUk},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "uk_UA.UTF-8"}}, kUk},
      // LANGUAGE: its first entry that is one of the three, whatever the locale
      // names, unless the locale is C.
      {{{"LANG", "xx_XX.UTF-8"}, {"LANGUAGE", "fr:uk:en"}}, kUk},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "uk"}}, kUk},
      {{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "fr:xx"}}, kPl},
      {{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", ""}}, kUk},
      {{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "::en_GB:"}}, kEn},
      {{{"LANGUAGE", "en"}}, kPl},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "uk"}}, kPl},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, kPl},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageFromLocale(Lookup(c.environment)), c.expected) << shown;
  }
}

// A value per language: made on first use in each language, the same object
// whenever that language comes back.
TEST(PerLanguageTest, MakesOneValuePerLanguageAndKeepsIt) {
  PerLanguage<std::string> values;
  int made = 0;
  const auto make = [&made] {
    ++made;
    return std::string(LanguageCode(CurrentLanguage()));
  };
  const std::string& polish = values.Get(make);
  SetLanguage(kUk);
  const std::string& ukrainian = values.Get(make);
  SetLanguage(kEn);
  const std::string& english = values.Get(make);
  SetLanguage(kPl);
  EXPECT_EQ(&values.Get(make), &polish);
  SetLanguage(kUk);
  EXPECT_EQ(&values.Get(make), &ukrainian);
  SetLanguage(kPl);
  EXPECT_EQ(polish, "pl");
  EXPECT_EQ(ukrainian, "uk");
  EXPECT_EQ(english, "en");
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace common
