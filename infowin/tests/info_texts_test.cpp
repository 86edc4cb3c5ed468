// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/info_texts.h"

#include <gtest/gtest.h>

#include "common/i18n/kit_texts.h"
#include "common/testing/languages.h"
#include "common/testing/text_table_checks.h"
#include "infowin/program_info.h"

namespace infowin {
namespace {

// Checks the table of window texts that InfoText() returns: Polish by default, replaceable through
// ChooseInfoTexts, and matched by its translations. The choice is shared by the whole process, so
// a test that changes it must put the Polish table back.
TEST(InfoTextsTest, PolishTableByDefaultWithTheWindowsTexts) {
  EXPECT_EQ(&InfoText(), &kInfoTextsPl);
  EXPECT_EQ(kInfoTextsPl.about_caption, "O programie");
  EXPECT_EQ(kInfoTextsPl.description_caption, "Opis programu");
  EXPECT_EQ(kInfoTextsPl.freeware, "Freeware");
  EXPECT_EQ(kInfoTextsPl.series_label, "ORBELA");
  EXPECT_EQ(common::FillText(kInfoTextsPl.title_name, {"Kelvora"}), "Tytuł programu: Kelvora");
  EXPECT_EQ(kInfoTextsPl.link_hint, "Połącz się ze stroną internetową");
  // The older names read the same table.
  EXPECT_EQ(InfoText().author_first_name_genitive, "Adama");
  EXPECT_EQ(InfoText().author_surname_genitive, "Próbnego");
}

// What is read is the table of the language of the run.
TEST(InfoTextsTest, TheTableFollowsTheLanguage) {
  {
    const common::testing::ScopedLanguage english("en");
    EXPECT_EQ(&InfoText(), &InfoTextsFor(common::CurrentLanguage()));
    EXPECT_EQ(InfoText().about_caption, "About the program");
  }
  EXPECT_EQ(InfoText().about_caption, "O programie");
}

// The tables of the other languages come from the catalogs, whole.
TEST(InfoTextsTest, TranslationsKeepTheFilledInParts) {
  common::testing::ExpectTranslationsFitTheSource(kInfoTextsPl, InfoTextsFor);
}

}  // namespace
}  // namespace infowin
