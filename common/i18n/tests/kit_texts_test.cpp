// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/kit_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

TEST(KitTextsTest, PolishTableByDefaultWithTheKitsTexts) {
  EXPECT_EQ(&KitText(), &kKitTextsPl);
  EXPECT_EQ(kKitTextsPl.unknown_error, "Nieznany błąd");
  EXPECT_EQ(kKitTextsPl.vertical_scrolling, "Przewijanie w pionie");
  EXPECT_EQ(kKitTextsPl.horizontal_scrolling, "Przewijanie w poziomie");
  EXPECT_EQ(kKitTextsPl.ok_button, "OK");
}

// The English and Ukrainian tables come from the catalogs, whole.
TEST(KitTextsTest, TranslationsKeepTheFilledInParts) {
  testing::ExpectTranslationsFitTheSource(kKitTextsPl, KitTextsFor);
}

}  // namespace
}  // namespace common
