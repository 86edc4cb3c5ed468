// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/captured_log.h"
#include "common/text/font.h"
#include "common/text/text_engine.h"

namespace common {
namespace {

using ::testing::ElementsAre;

// Checks that log lines go to whichever sink is installed and are dropped when there is none, and
// that the text engine reports a missing font through the same hook. SetLogSink hands back the
// sink it replaces, which is how the first test saves, inspects and restores that shared state.
TEST(LogTest, MessagesReachTheSinkInstalledAndNothingWithout) {
  const LogSink before = SetLogSink(nullptr);
  Log("lost: nobody listens");  // no sink: silently dropped
  {
    testing::CapturedLog log;
    Log("first");
    Log("second");
    EXPECT_THAT(log.Lines(), ElementsAre("first", "second"));
  }
  // The sink before the capture is back (none here).
  std::vector<std::string> after;
  // The returned sink is the one the capture left behind; it must be empty because the test
  // cleared the sink at the start.
  const LogSink none = SetLogSink([&](std::string_view line) { after.emplace_back(line); });
  EXPECT_FALSE(none);
  SetLogSink(before);
  EXPECT_TRUE(after.empty());
}

TEST(LogTest, AMissingFontIsReportedThroughTheHookOnce) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "log_test_no_fonts";
  std::filesystem::create_directories(empty);
  testing::CapturedLog log;
  {
    detail::TextEngine engine({empty.string()});
    TFont font;
    font.Name = "Tahoma";
    EXPECT_EQ(engine.Width(font, "abc"), 0);
    // A second text in the same font must not add a second warning.
    EXPECT_EQ(engine.Width(font, "again"), 0);
  }
  std::filesystem::remove(empty);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "warning: font \"Tahoma\": no font file found; its text is not drawn");
}

}  // namespace
}  // namespace common
