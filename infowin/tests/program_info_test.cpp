// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/program_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace infowin {
namespace {

// Runs IsWebAddress over a table of accepted and refused strings, comparing each answer with the
// expected one. Scheme and host may use capitals, while user names, spaces, quotes, pipes, control
// characters and non-ASCII hosts are refused.
TEST(IsWebAddress, AcceptsOnlyPlainHttpAddresses) {
  struct Case {
    const char* address;
    bool ok;
  };
  // Port 8080 passes, but a colon with no digits and 99999999, beyond the 16-bit limit of 65535,
  // do not.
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
