// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/info_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/i18n/kit_texts.h"
#include "infowin/tests/program_info_checks.h"
#include "motion/app/app.h"
#include "motion/app/texts.h"

namespace motion {
namespace {

// Pins the title, the pixel layout and the link of the information record, after the rules that
// the shared helper checks. The literals repeat those in MakeInfoSettings, so a change there has
// to be made here too.
TEST(InfoSettings, TitleLayoutAndLink) {
  const infowin::ProgramInfo& info = InfoSettings();
  infowin::program_info_checks::ExpectCommonRules(info);
  EXPECT_EQ(info.title, "Pelvaro");
  EXPECT_EQ(info.layout.title_width, 220);
  EXPECT_EQ(info.layout.description_series_left, 304);
  EXPECT_EQ(info.layout.about_series_top, 28);
  EXPECT_EQ(info.layout.about_copyright_left, 286);
  // The link opens what it shows.
  EXPECT_EQ(info.link_target, info.author_address);
}

// Expects the Polish wording, so Polish must be the present language when this runs. Pieces 1 and
// 2 are compared at one end only, which leaves the filled-in names out of the test.
TEST(InfoSettings, NoticeLines) {
  const infowin::ProgramInfo& info = InfoSettings();
  EXPECT_EQ(info.notice[0], "Program \"Pelvaro\" zwany w ");
  EXPECT_TRUE(info.notice[1].starts_with("dalszej części \"programem\" jest własnością "));
  EXPECT_TRUE(info.notice[2].ends_with(". Program jest typu freeware, co oznacza, że może "));
  EXPECT_EQ(info.notice[3], "być  ");
}

// The browser page changes the language while running: the forms and the
// record are then those of the new language, made once each, and what was
// handed out before stays as it was.
TEST(InfoSettings, FollowALanguageChosenLater) {
  const auto caption = [](const common::app::Form& form, std::string_view item) {
    for (const common::app::MenuItem& m : form.menu)
      if (m.name == item) return m.caption;
    // An unknown item gives an empty caption, which then fails the comparison with the expected
    // one.
    return std::string();
  };
  const common::app::Form& polish_form = ClassroomForm();
  const infowin::ProgramInfo& polish_info = InfoSettings();
  // A copy, not a reference, so that the last check can notice a change inside the record.
  const std::string polish_notice = polish_info.notice[0];
  for (const common::Language language :
       {common::Language::kEnglish, common::Language::kUkrainian}) {
    SCOPED_TRACE(common::LanguageCode(language));
    ChooseLanguage(language);
    EXPECT_EQ(caption(MainForm(), "Pauza1"), TextsFor(language).Pauza1);
    EXPECT_EQ(caption(ClassroomForm(), "LessonMenu"), common::KitTextsFor(language).lesson_menu);
    EXPECT_NE(InfoSettings().notice[0], polish_notice);
    // Equal addresses show that the second call reused the record instead of building another.
    EXPECT_EQ(&InfoSettings(), &InfoSettings());
  }
  // Going back must find the first objects again, and it leaves Polish set for tests that run
  // later.
  ChooseLanguage(common::Language::kPolish);
  EXPECT_EQ(&ClassroomForm(), &polish_form);
  EXPECT_EQ(&InfoSettings(), &polish_info);
  EXPECT_EQ(caption(polish_form, "Pauza1"), "Pauza");
  EXPECT_EQ(polish_info.notice[0], polish_notice);
}

}  // namespace
}  // namespace motion
