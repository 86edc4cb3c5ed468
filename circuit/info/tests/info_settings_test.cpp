// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/info_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "infowin/tests/program_info_checks.h"

namespace circuit {
namespace {

std::string HostOf(const std::string& address) {
  const std::size_t start = address.find("://") + 3;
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
  // The two ends of the line are compared, so the words filled in between them can change without
  // touching this test.
  EXPECT_TRUE(info.notice[1].starts_with("\"programem\" jest własnością "));
  EXPECT_TRUE(info.notice[1].ends_with(". "));
  EXPECT_EQ(info.notice[2], " ");
  EXPECT_EQ(info.notice[3], " ");
}

}  // namespace
}  // namespace circuit
