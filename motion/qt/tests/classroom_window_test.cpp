// SPDX-License-Identifier: GPL-3.0-or-later
// The window in classroom mode: the menu "Lekcja" and its commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "common/numbers.h"
#include "motion/qt/main_window.h"

namespace motion {
namespace {

// Checks the window opened in classroom mode: which titles its menu bar holds, and how the lesson
// commands act on the timer, the track bars and the motion state. Commands are triggered through
// their actions by name, so the tests follow the same path as a click in the menu.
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

TEST(ClassroomWindowTest, StepTempoAndAbortWorkFromTheMenu) {
  common::SetDecimalSeparator(".");
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  form->suwak1->setValue(-2);
  form->suwak2->setValue(5);
  form->Action("Tempo4")->trigger();
  form->Action("Start1")->trigger();
  EXPECT_TRUE(form->Timer1->Enabled());
  // Four times the usual 20 of the window's timer.
  EXPECT_EQ(form->Timer1->Interval(), 80);
  form->Action("Pauza1")->trigger();
  // Read after the pause, so the next check measures exactly what one single step adds, whatever t
  // was before.
  const double t = form->app.stan.t;
  form->Action("Krok1")->trigger();
  EXPECT_DOUBLE_EQ(form->app.stan.t, t + kDt);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->suwak1->isEnabled());

  // Aborting a paused run has to undo what Start did: time back to zero, timer off, track bars and
  // Start usable again.
  form->Action("Zatrzymajprzejazd1")->trigger();
  EXPECT_EQ(form->app.stan.t, 0.0);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_TRUE(form->suwak1->isEnabled());
  EXPECT_TRUE(form->Action("Start1")->isEnabled());

  form->Action("Odnowa1")->trigger();
  EXPECT_EQ(form->suwak1->value(), 0);
  EXPECT_EQ(form->suwak2->value(), 0);
  EXPECT_EQ(form->Timer1->Interval(), 80);  // the tempo stays
}

}  // namespace
}  // namespace motion
