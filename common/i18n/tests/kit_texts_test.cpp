// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/kit_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/testing/languages.h"
#include "common/testing/text_table_checks.h"

namespace common {
namespace {

TEST(FillTextTest, PutsTheValuesInPlace) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"option {0} needs a value ({1})", "option '--zoom' needs a value (N)"},
      {"{1} before {0}, {0} again", "N before '--zoom', '--zoom' again"},
      {"no parts", "no parts"},
      {"{2} has no value, {x} and { are kept, {", "{2} has no value, {x} and { are kept, {"},
      {"{0}{1}", "'--zoom'N"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FillText(c.pattern, {"'--zoom'", "N"}), c.expected) << c.pattern;
}

// A list of choices in the words of the present language.
TEST(ChoiceListTest, JoinsTheLastItemWithTheLanguagesWord) {
  const std::vector<std::string> three = {"pl", "en", "uk"};
  const std::vector<std::string> two = {"1", "2"};
  const std::vector<std::string> one = {"png"};
  EXPECT_EQ(ChoiceList(three), "pl, en lub uk");
  EXPECT_EQ(ChoiceList(two), "1 lub 2");
  EXPECT_EQ(ChoiceList(one), "png");
  EXPECT_EQ(ChoiceList({}), "");
  const testing::ScopedLanguage english("en");
  EXPECT_EQ(ChoiceList(three), "pl, en or uk");
}

// Each language is named in itself.
TEST(KitTextsTest, EveryLanguageHasItsOwnName) {
  EXPECT_EQ(LanguageName(kPolish), "Polski");
  EXPECT_EQ(LanguageName(testing::LanguageOf("en")), "English");
  EXPECT_EQ(LanguageName(testing::LanguageOf("uk")), "Українська");
  for (const Language language : testing::Translations()) {
    EXPECT_NE(LanguageName(language), "Polski") << LanguageCode(language);
  }
}

TEST(KitTextsTest, PolishTableByDefaultWithTheKitsTexts) {
  EXPECT_EQ(&KitText(), &kKitTextsPl);
  EXPECT_EQ(kKitTextsPl.unknown_error, "Nieznany błąd");
  EXPECT_EQ(kKitTextsPl.vertical_scrolling, "Przewijanie w pionie");
  EXPECT_EQ(kKitTextsPl.horizontal_scrolling, "Przewijanie w poziomie");
  EXPECT_EQ(kKitTextsPl.ok_button, "OK");
}

// A failed write names its reason in the table's language, or, for an error
// the table has no text of, in the system's own words.
TEST(KitTextsTest, ErrorReasonsSpeakTheTablesLanguage) {
  EXPECT_EQ(ErrorReasonText(ENOSPC), "Brak miejsca na urządzeniu");
  EXPECT_EQ(ErrorReasonText(ENOENT), "Nie ma takiego pliku ani katalogu");
  {
    const testing::ScopedLanguage ukrainian("uk");
    EXPECT_EQ(ErrorReasonText(EACCES), "Відмовлено у доступі");
  }
  {
    const testing::ScopedLanguage english("en");
    EXPECT_EQ(ErrorReasonText(EROFS), "Read-only file system");
  }
  EXPECT_EQ(ErrorReasonText(EXDEV), std::strerror(EXDEV));
}

// The tables of the other languages come from the catalogs, whole.
TEST(KitTextsTest, TranslationsKeepTheFilledInParts) {
  testing::ExpectTranslationsFitTheSource(kKitTextsPl, KitTextsFor);
}

}  // namespace
}  // namespace common
