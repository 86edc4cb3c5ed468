#include "infowin/program_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace infowin {
namespace {

std::string HostOf(const std::string& address) {
  const std::size_t start = address.find("://") + 3;
  return address.substr(start, address.find('/', start) - start);
}

TEST(ProgramInfo, LinkSettings) {
  const ProgramInfo& ohmwave = InfoOf(Program::Ohmwave);
  const ProgramInfo& kinetrak = InfoOf(Program::Kinetrak);
  for (const ProgramInfo* info : {&ohmwave, &kinetrak}) {
    EXPECT_TRUE(IsWebAddress(info->author_address)) << info->author_address;
    EXPECT_TRUE(IsWebAddress(info->link_target)) << info->link_target;
    EXPECT_NE(info->author_address.find("example."), std::string::npos);
    EXPECT_NE(info->link_target.find("example."), std::string::npos);
  }
  // ohmwave's link opens another host than its caption names; kinetrak's
  // opens what it shows.
  EXPECT_NE(HostOf(ohmwave.link_target), HostOf(ohmwave.author_address));
  EXPECT_EQ(kinetrak.link_target, kinetrak.author_address);
  EXPECT_EQ(ohmwave.title, "Kelvora");
  EXPECT_EQ(kinetrak.title, "Pelvaro");
}

TEST(ProgramInfo, NoticeLines) {
  for (Program program : {Program::Ohmwave, Program::Kinetrak}) {
    const ProgramInfo& info = InfoOf(program);
    SCOPED_TRACE(info.title);
    EXPECT_EQ(info.notice[0], "Program \"" + info.title + "\" zwany w " +
                                  (program == Program::Ohmwave ? "dalszej części " : ""));
    for (std::size_t i = 0; i + 1 < info.notice.size(); ++i) {
      EXPECT_TRUE(info.notice[i].ends_with(' ')) << "line " << i + 1;
    }
    EXPECT_EQ(info.notice[9], "");
    for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(info.notice[i], " ");
  }
  const ProgramInfo& ohmwave = InfoOf(Program::Ohmwave);
  EXPECT_TRUE(ohmwave.notice[1].starts_with("\"programem\" jest własnością "));
  EXPECT_TRUE(ohmwave.notice[1].ends_with(". "));
  EXPECT_EQ(ohmwave.notice[2], " ");
  EXPECT_EQ(ohmwave.notice[3], " ");
  const ProgramInfo& kinetrak = InfoOf(Program::Kinetrak);
  EXPECT_TRUE(kinetrak.notice[1].starts_with("dalszej części \"programem\" jest własnością "));
  EXPECT_TRUE(kinetrak.notice[2].ends_with(". Program jest typu freeware, co oznacza, że może "));
  EXPECT_EQ(kinetrak.notice[3], "być  ");
}

TEST(IsWebAddress, AcceptsOnlyPlainHttpAddresses) {
  struct Case {
    const char* address;
    bool ok;
  };
  const std::vector<Case> cases = {
      {"http://www.example.org/", true},
      {"https://www.example.org/~a/b.html?x=1#top", true},
      {"HTTPS://Example.org", true},
      {"http://example.org:8080/", true},
      {"ftp://example.org/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"www.example.org", false},
      {"http://", false},
      {"http:///path", false},
      {"http://user:pw@example.org/", false},
      {"http://exa mple.org/", false},
      {"http://example.org/a b", false},
      {"http://example.org/\"&calc", false},
      {"http://example.org/a|b", false},
      {"http://example.org:/", false},
      {"http://example.org:99999999/", false},
      {"http://-.-/", false},
      {"http://example.org/\n", false},
      {"http://exämple.org/", false},
      {"", false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsWebAddress(test.address), test.ok) << test.address;
  }
}

}  // namespace
}  // namespace infowin
