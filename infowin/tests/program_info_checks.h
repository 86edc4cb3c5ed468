// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules every program's information record keeps, for the programs'
// own settings tests.
#include <gtest/gtest.h>

#include <string>

#include "infowin/program_info.h"

namespace infowin::program_info_checks {

inline void ExpectCommonRules(const ProgramInfo& info) {
  SCOPED_TRACE(info.title);
  EXPECT_FALSE(info.title.empty());
  EXPECT_FALSE(info.copyright.empty());
  // Both addresses are plain web addresses on example hosts.
  for (const std::string* address : {&info.author_address, &info.link_target}) {
    EXPECT_TRUE(IsWebAddress(*address)) << *address;
    EXPECT_NE(address->find("example."), std::string::npos) << *address;
  }
  // The notice names the title in its first line; every line but the last
  // ends with one space, lines 5 to 9 are a space alone, the last is empty.
  EXPECT_TRUE(info.notice[0].starts_with("Program \"" + info.title + "\" zwany w "));
  for (std::size_t i = 0; i + 1 < info.notice.size(); ++i) {
    EXPECT_TRUE(info.notice[i].ends_with(' ')) << "line " << i + 1;
  }
  for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(info.notice[i], " ") << "line " << i + 1;
  EXPECT_EQ(info.notice[9], "");
  EXPECT_TRUE(info.write_description);
}

}  // namespace infowin::program_info_checks
