// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/page_language.h"

#include <gtest/gtest.h>

#include "common/testing/languages.h"

namespace web {
namespace {

constexpr common::Language kPl = common::kPolish;
const common::Language kEn = common::testing::LanguageOf("en");
const common::Language kUk = common::testing::LanguageOf("uk");

TEST(PageLanguageTest, AddressThenMenuThenBrowserThenPolish) {
  struct Case {
    const char* asked;
    const char* remembered;
    const char* browser;  // one tag a line, as the page passes them
    common::Language language;
  };
  const Case cases[] = {
      {"en", "uk", "uk-UA", kEn},
      {"pl", "en", "en-GB", kPl},
      {"", "uk", "en-US", kUk},
      {"", "", "xx-XX\nuk-UA\nen-US", kUk},
      {"", "", "EN-gb", kEn},
      {"", "", "uk", kUk},
      {"", "", "pl-PL", kPl},
      {"", "", "xx-XX\nxy", kPl},
      {"", "", "", kPl},
      // What names no language of the three falls through to the next rule.
      {"xx", "", "en-US", kEn},
      {"EN", "", "uk-UA", kUk},
      {"en-GB", "xx", "", kPl},
      {"", "english", "uk-UA", kUk},
      {"", "", "ukr-UA\nen", kEn},
      {"", "", "\n-en\nuk-", kUk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked << " | " << c.remembered << " | " << c.browser);
    EXPECT_EQ(PageLanguage(c.asked, c.remembered, c.browser), c.language);
  }
}

}  // namespace
}  // namespace web
