// SPDX-License-Identifier: GPL-3.0-or-later
// The window in classroom mode: the menu "Lekcja" and its commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "common/base/numbers.h"
#include "qt/kinetrak/main_window.h"
#include "qt/kit/testing/full_screen_check.h"
#include "qt/kit/testing/gui_test.h"

namespace motion {
namespace {

QStringList MenuBarTitles(const QMainWindow& window) {
  QStringList titles;
  for (const QAction* action : window.menuBar()->actions()) titles << action->text();
  return titles;
}

TEST(ClassroomWindowTest, TheLessonMenuIsThereOnlyInClassroomModeBeforeHelp) {
  const std::unique_ptr<QWidget> plain = CreateMainWindow();
  EXPECT_EQ(MenuBarTitles(*static_cast<TForm1*>(plain.get())),
            (QStringList{"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"}));
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  EXPECT_EQ(MenuBarTitles(*static_cast<TForm1*>(window.get())),
            (QStringList{"Start", "Pauza", "Kontynuacja", "Koniec", "Lekcja", "Pomoc"}));
}

TEST(ClassroomWindowTest, StepTempoAndStopRunWorkFromTheMenu) {
  common::SetDecimalSeparator(".");
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  form->suwak1->setValue(-2);
  form->suwak2->setValue(5);
  form->Action("TempoQuarter")->trigger();
  form->Action("Start1")->trigger();
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 80);
  form->Action("Pauza1")->trigger();
  const double t = form->app.state.t;
  form->Action("Step")->trigger();
  EXPECT_DOUBLE_EQ(form->app.state.t, t + kDt);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->suwak1->isEnabled());

  form->Action("StopRun")->trigger();
  EXPECT_EQ(form->app.state.t, 0.0);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_TRUE(form->suwak1->isEnabled());
  EXPECT_TRUE(form->Action("Start1")->isEnabled());

  form->Action("Reset")->trigger();
  EXPECT_EQ(form->suwak1->value(), 0);
  EXPECT_EQ(form->suwak2->value(), 0);
  EXPECT_EQ(form->Timer1->Interval(), 80);  // the tempo stays
}

// F11 and Escape reach the window's full screen while a track bar, which
// takes the arrow keys, has the keyboard focus.
TEST(ClassroomWindowTest, F11AndEscapeWorkWhileATrackBarHasTheFocus) {
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  QApplication::setActiveWindow(form);
  form->suwak1->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::keyClick(form->suwak1, Qt::Key_F11);
  EXPECT_TRUE(form->isFullScreen());
  QTest::keyClick(form->suwak1, Qt::Key_Escape);
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_EQ(form->suwak1->value(), 0);
}

int FullScreenChild(int& argc, char** argv, const QString& screen) {
  const QStringList size = screen.split('x');
  return common::qt::testing::FullScreenChild(
      argc, argv, QSize(size.value(0).toInt(), size.value(1).toInt()),
      [] { return CreateMainWindow(true); }, {"rysunek1", "wykres1", "wykres2"});
}
const bool kFullScreenChild = common::qt::testing::RegisterChild("fullscreen", &FullScreenChild);

// Full screen on a projector's screen: the content fills at least 95 % of
// the screen's limiting side, the drawings are drawn afresh at the factor
// (only their own colours, nothing blended along the lines), and leaving
// full screen gives back the window of before, pixel for pixel.
TEST(ClassroomWindowTest, FullScreenFillsTheScreenCrisplyAndComesBackExactly) {
  for (const char* screen : {"1920x1080", "1280x800"}) {
    SCOPED_TRACE(screen);
    const common::qt::testing::ChildRun run = common::qt::testing::RunChild("fullscreen", screen);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << run.out.toStdString() << run.err.toStdString();
    const qsizetype at = run.out.indexOf("fill ");
    ASSERT_GE(at, 0) << run.out.toStdString();
    EXPECT_GE(run.out.mid(at + 5, 5).toDouble(), 0.95) << run.out.toStdString();
  }
}

}  // namespace
}  // namespace motion
