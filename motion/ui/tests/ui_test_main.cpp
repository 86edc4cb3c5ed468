// GUI tests of the motion program's main window on Qt's offscreen platform.
// Run with --koniec-child, the binary instead plays a program that chooses
// "Koniec" in the middle of a run (the exit-code test starts it as a child).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "motion/ui/main_window.h"

namespace {

int KoniecChild(int argc, char** argv) {
  QApplication app(argc, argv);
  motion::TForm1 form;
  form.suwak2->setValue(4);
  form.Start1->trigger();
  form.Timer1Timer();
  std::puts("koniec");
  std::fflush(stdout);
  form.Koniec1->trigger();
  std::puts("still alive");  // never reached: the process has ended
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--koniec-child") == 0) return KoniecChild(argc, argv);
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
