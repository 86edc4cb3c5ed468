/*
 * Runs the GoogleTest suites under one Qt application, without needing a display.
 */
#include <gtest/gtest.h>

#include "common/ui/application.h"

int main(int argc, char** argv) {
  // Qt reads this when the application is constructed, so it comes first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  common::ui::DemoApplication app(argc, argv, "demo");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
