// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/texts.h"

#include <gtest/gtest.h>

#include "common/testing/text_table_checks.h"

namespace motion {
namespace {

// The tables of the other languages come from the catalogs, whole.
TEST(MotionTextsTest, TranslationsKeepTheFilledInParts) {
  common::testing::ExpectTranslationsFitTheSource(kMotionTextsPl, TextsFor);
  EXPECT_EQ(TextsFor(common::testing::LanguageOf("en")).Start1, "Start");
  EXPECT_EQ(TextsFor(common::testing::LanguageOf("uk")).Start1, "Старт");
}

// The exponent stands where the acceleration's caption up to "m/s" ends, in
// every language: that text must start the caption.
TEST(MotionTextsTest, TheExponentsPlaceIsInTheCaptionInEveryLanguage) {
  for (const common::Language language : common::Languages()) {
    const MotionTexts& t = TextsFor(language);
    EXPECT_TRUE(t.StaticText4.starts_with(t.acceleration_unit_end)) << t.StaticText4;
    EXPECT_TRUE(t.StaticText4.ends_with("   ]")) << t.StaticText4;
  }
}

}  // namespace
}  // namespace motion
