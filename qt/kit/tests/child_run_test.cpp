// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI tests' child processes (RunChild): what a child prints on each
// output, how it ended, and the platform it was given, natively and under a
// cross build's emulator alike.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qt/kit/testing/gui_test.h"

namespace common::qt {
namespace {

// "code:N": prints to both outputs and ends with N. "flood:N": N bytes on
// each output, more than a pipe holds. "abort": ends by a signal.
int ChildRunChild(int& /*argc*/, char** /*argv*/, const QString& arg) {
  const QString kind = arg.section(':', 0, 0);
  const int n = arg.section(':', 1).toInt();
  if (kind == "code") {
    std::printf("out %s\n", qgetenv("QT_QPA_PLATFORM").constData());
    std::fprintf(stderr, "err\n");
    return n;
  }
  if (kind == "flood") {
    const std::string block(1000, 'x');
    // Both outputs in turn: a parent that drained one only would stop it.
    for (int written = 0; written < n; written += 1000) {
      std::fwrite(block.data(), 1, block.size(), stdout);
      std::fwrite(block.data(), 1, block.size(), stderr);
    }
    return 0;
  }
  if (kind == "abort") {
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
  return 99;
}
const bool kChildRunChild = testing::RegisterChild("child-run", &ChildRunChild);

TEST(ChildRunTest, TheChildsOutputsAndExitCodeComeBackApart) {
  // Whatever platform the parent has, the child gets the offscreen one.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", "no-such-platform");
  for (int code : {0, 3, 200}) {
    SCOPED_TRACE(code);
    const testing::ChildRun run = testing::RunChild("child-run", QString("code:%1").arg(code));
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exit_code, code);
    EXPECT_EQ(run.out, "out offscreen\n");
    EXPECT_EQ(run.err, "err\n");
  }
  qputenv("QT_QPA_PLATFORM", platform);
}

TEST(ChildRunTest, OutputLargerThanAPipeIsReadWhole) {
  const testing::ChildRun run = testing::RunChild("child-run", "flood:1000000");
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.size(), 1000000);
  EXPECT_EQ(run.err.size(), 1000000);
}

TEST(ChildRunTest, AChildEndedByASignalHasCrashed) {
  const testing::ChildRun run = testing::RunChild("child-run", "abort");
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.status, QProcess::CrashExit);
}

}  // namespace
}  // namespace common::qt
