// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/guarded_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "common/i18n/kit_texts.h"

namespace web {
namespace {

// Runs GuardedInput on a handler and a writer for its result, and compares the text it gives with
// the expected one. The cases cover a handler that returns, handlers that throw, and a writer that
// throws after its handler returned. Written is the writer that works; ErrorChange builds the text
// expected after a throw, from the exception's message or, for a thrown int, from KitText's
// unknown_error.
struct GuardedCase {
  const char* name;
  std::function<int()> input;
  std::function<std::string(int)> write;
  std::string expected;
};

std::string Written(int n) { return "[" + std::to_string(n) + "]"; }

// The error change the page shows for `text`.
std::string ErrorChange(const std::string& text) {
  // `text` goes in as it stands, so a case whose message has quotes passes them already escaped.
  return "[{\"kind\":\"error\",\"text\":\"" + text + "\"}]";
}

class GuardedInputTest : public ::testing::TestWithParam<GuardedCase> {};

TEST_P(GuardedInputTest, GivesTheChangesOrTheErrorThatEndedTheHandler) {
  const GuardedCase& c = GetParam();
  EXPECT_EQ(GuardedInput(c.input, c.write), c.expected);
}

// The last argument names each test after its case, so the names must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GuardedInputTest,
    ::testing::Values(
        GuardedCase{"Returns", [] { return 7; }, Written, "[7]"},
        GuardedCase{"ThrowsAnError",
                    []() -> int { throw std::runtime_error("EndPanel: not a panel \"x\""); },
                    Written, ErrorChange("EndPanel: not a panel \\\"x\\\"")},
        GuardedCase{"RunsOutOfMemory", []() -> int { throw std::bad_alloc(); }, Written,
                    ErrorChange(std::bad_alloc().what())},
        GuardedCase{"ThrowsWhileItsChangesAreWritten", [] { return 1; },
                    [](int) -> std::string { throw std::out_of_range("no such bar"); },
                    ErrorChange("no such bar")},
        GuardedCase{"ThrowsSomethingElse", []() -> int { throw 42; }, Written,
                    ErrorChange(std::string(common::KitText().unknown_error))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace web
