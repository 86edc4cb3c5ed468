// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/info_settings.h"

#include <gtest/gtest.h>

#include "infowin/tests/program_info_checks.h"

namespace motion {
namespace {

// Checks the settings built by MakeInfoSettings(): the fixed title, layout numbers and link here,
// the filled-in notice lines in the second test.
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

TEST(InfoSettings, NoticeLines) {
  const infowin::ProgramInfo& info = InfoSettings();
  // The template gets its name from info.title through FillText. The expected lines are Polish, so
  // Polish must be in force when the settings are first built.
  EXPECT_EQ(info.notice[0], "Program \"Pelvaro\" zwany w ");
  // Only the beginning is compared, which leaves the rest of the line open.
  EXPECT_TRUE(info.notice[1].starts_with("dalszej części \"programem\" jest własnością "));
  EXPECT_TRUE(info.notice[2].ends_with(". Program jest typu freeware, co oznacza, że może "));
  EXPECT_EQ(info.notice[3], "być  ");
}

}  // namespace
}  // namespace motion
