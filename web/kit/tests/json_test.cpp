// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/json.h"

#include <gtest/gtest.h>

#include <string>

namespace web {
namespace {

// Checks the exact text the Json writer gives. Each StringCase puts one string through String, and
// a separate test nests objects and arrays to see where the commas fall; both collect the result
// with Take.
struct StringCase {
  std::string text;
  std::string written;
};

class JsonStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStringTest, WritesTheStringSoThatJsonReadsItBack) {
  Json j;
  j.String(GetParam().text);
  EXPECT_EQ(j.Take(), GetParam().written);
}

// The length 7 keeps the zero byte inside the string (3 + 1 + 3 characters), where a bare literal
// would end at it. Letters outside ASCII are expected unchanged.
INSTANTIATE_TEST_SUITE_P(
    Escapes, JsonStringTest,
    ::testing::Values(StringCase{"f = 50,3 [Hz]", "\"f = 50,3 [Hz]\""},
                      StringCase{"say \"Start\"", "\"say \\\"Start\\\"\""},
                      StringCase{"C:\\path", "\"C:\\\\path\""},
                      StringCase{"line\nnext\ttab", "\"line\\u000anext\\u0009tab\""},
                      StringCase{std::string("nul\0end", 7), "\"nul\\u0000end\""},
                      StringCase{"prędkość Ω µ ϕ", "\"prędkość Ω µ ϕ\""}));

TEST(JsonTest, CommasSeparateValuesAtEveryLevelAndNeverFollowAKey) {
  Json j;
  j.BeginObject();
  j.Key("a").Int(-5);
  j.Key("b").BeginArray().Bool(true).Bool(false).BeginObject().EndObject().EndArray();
  // The top byte, 0xFF, is left out of the expected text and the other three are written in lower
  // case.
  j.Key("c").Color(0xFF00FF80u);
  j.Key("d").BeginArray().EndArray();
  j.EndObject();
  EXPECT_EQ(j.Take(), R"({"a":-5,"b":[true,false,{}],"c":"#00ff80","d":[]})");
}

}  // namespace
}  // namespace web
