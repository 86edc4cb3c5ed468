// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

#include <gtest/gtest.h>

#include "common/testing/text_table_checks.h"

namespace circuit {
namespace {

// The tables of the other languages come from the catalogs, whole.
TEST(CircuitTextsTest, TranslationsKeepTheFilledInParts) {
  common::testing::ExpectTranslationsFitTheSource(kCircuitTextsPl, TextsFor);
  EXPECT_EQ(TextsFor(common::testing::LanguageOf("en")).Pauza1, "Pause");
  EXPECT_EQ(TextsFor(common::testing::LanguageOf("uk")).frequency_name, "Частота f");
}

}  // namespace
}  // namespace circuit
