// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen in classroom mode on an X server, under a window manager
// without EWMH (twm: the window fills the screen itself) and one with it
// (xfwm4), and back to the window's own size and place.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>

#include "qt/kit/testing/gui_test.h"
#include "qt/kit/testing/window_manager_check.h"
#include "qt/ohmwave/main_window.h"

namespace circuit {
namespace {

int WindowManagerChild(int& argc, char** argv, const QString& display) {
  return common::qt::testing::WindowManagerChild(argc, argv, display,
                                                 [] { return CreateMainWindow(true); });
}
const bool kWindowManagerChild =
    common::qt::testing::RegisterChild("window_manager", &WindowManagerChild);

// Runs the child under `manager` on a 1920 x 1080 screen; its report is
// printed with the test's output.
void FullScreenUnder(const char* manager) {
  const common::qt::testing::X11Session session(manager, QSize(1920, 1080));
  if (!session.Skipped().isEmpty()) GTEST_SKIP() << session.Skipped().toStdString();
  ASSERT_TRUE(session.Error().isEmpty()) << session.Error().toStdString();
  const common::qt::testing::ChildRun run =
      common::qt::testing::RunChild("window_manager", session.Display());
  ASSERT_TRUE(run.finished) << run.out.toStdString();
  std::printf("%s on %s:\n%s", manager, qPrintable(session.Display()), qPrintable(run.out));
  EXPECT_EQ(run.exit_code, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("full 1920x1080+0+0 frame 1920x1080+0+0")) << run.out.toStdString();
}

TEST(WindowManagerTest, UnderTwmTheWindowFillsTheScreenItselfAndComesBack) {
  FullScreenUnder("twm");
}

TEST(WindowManagerTest, UnderXfwm4TheWindowManagerFillsTheScreenAndTheWindowComesBack) {
  FullScreenUnder("xfwm4");
}

}  // namespace
}  // namespace circuit
