// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/info_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "circuit/app/app.h"
#include "circuit/app/texts.h"
#include "common/i18n/kit_texts.h"
#include "infowin/tests/program_info_checks.h"

namespace circuit {
namespace {

std::string HostOf(const std::string& address) {
  const std::size_t start = address.find("://") + 3;
  // If no slash follows the host, find gives npos and the count becomes huge; substr then stops at
  // the end of the string.
  return address.substr(start, address.find('/', start) - start);
}

TEST(InfoSettings, TitleLayoutAndLink) {
  const infowin::ProgramInfo& info = InfoSettings();
  infowin::program_info_checks::ExpectCommonRules(info);
  EXPECT_EQ(info.title, "Kelvora");
  EXPECT_EQ(info.layout.title_width, 157);
  EXPECT_EQ(info.layout.description_series_left, 288);
  EXPECT_EQ(info.layout.about_series_top, 44);
  EXPECT_EQ(info.layout.about_copyright_left, 289);
  // The link opens another host than its caption names.
  EXPECT_NE(HostOf(info.link_target), HostOf(info.author_address));
}

TEST(InfoSettings, NoticeLines) {
  const infowin::ProgramInfo& info = InfoSettings();
  EXPECT_EQ(info.notice[0], "Program \"Kelvora\" zwany w dalszej części ");
  EXPECT_TRUE(info.notice[1].starts_with("\"programem\" jest własnością "));
  EXPECT_TRUE(info.notice[1].ends_with(". "));
  EXPECT_EQ(info.notice[2], " ");
  EXPECT_EQ(info.notice[3], " ");
}

// The browser page changes the language while running: the forms and the
// record are then those of the new language, made once each, and what was
// handed out before stays as it was.
TEST(InfoSettings, FollowALanguageChosenLater) {
  // Finds the item by name, so its place in the menu does not matter. An unknown name gives an
  // empty caption, which fails against any text expected.
  const auto caption = [](const common::app::Form& form, std::string_view item) {
    for (const common::app::MenuItem& m : form.menu)
      if (m.name == item) return m.caption;
    return std::string();
  };
  const common::app::Form& polish_form = ClassroomForm();
  const infowin::ProgramInfo& polish_info = InfoSettings();
  // A copy, so that a later change to the record itself would show.
  const std::string polish_notice = polish_info.notice[0];
  for (const common::Language language :
       {common::Language::kEnglish, common::Language::kUkrainian}) {
    SCOPED_TRACE(common::LanguageCode(language));
    ChooseLanguage(language);
    EXPECT_EQ(caption(MainForm(), "Pauza1"), TextsFor(language).Pauza1);
    EXPECT_EQ(caption(ClassroomForm(), "LessonMenu"), common::KitTextsFor(language).lesson_menu);
    EXPECT_NE(InfoSettings().notice[0], polish_notice);
    // Equal addresses show that the second call made no new record.
    EXPECT_EQ(&InfoSettings(), &InfoSettings());
  }
  // Back to Polish for the address checks below, and for other tests in the same process that
  // expect Polish texts.
  ChooseLanguage(common::Language::kPolish);
  EXPECT_EQ(&ClassroomForm(), &polish_form);
  EXPECT_EQ(&InfoSettings(), &polish_info);
  EXPECT_EQ(caption(polish_form, "Pauza1"), "Pauza");
  EXPECT_EQ(polish_info.notice[0], polish_notice);
}

}  // namespace
}  // namespace circuit
