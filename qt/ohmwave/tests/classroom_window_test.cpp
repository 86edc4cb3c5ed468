// SPDX-License-Identifier: GPL-3.0-or-later
// The window in classroom mode: the menu "Lekcja" and its commands.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#include "common/base/numbers.h"
#include "qt/kit/scaling.h"
#include "qt/kit/testing/full_screen_check.h"
#include "qt/kit/testing/gui_test.h"
#include "qt/ohmwave/main_window.h"

namespace circuit {
namespace {

QStringList MenuBarTitles(const QMainWindow& window) {
  QStringList titles;
  for (const QAction* action : window.menuBar()->actions()) titles << action->text();
  return titles;
}

bool SamePixels(const common::Bitmap& a, const common::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

TEST(ClassroomWindowTest, TheLessonMenuIsThereOnlyInClassroomModeBeforeHelp) {
  const std::unique_ptr<QWidget> plain = CreateMainWindow();
  EXPECT_EQ(MenuBarTitles(*static_cast<TForm1*>(plain.get())),
            (QStringList{"Pauza", "Kontynuacja", "Koniec", "Pomoc"}));

  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  EXPECT_EQ(MenuBarTitles(*form),
            (QStringList{"Pauza", "Kontynuacja", "Koniec", "Lekcja", "Pomoc"}));
  QMenu* lesson = form->Menu("LessonMenu");
  ASSERT_NE(lesson, nullptr);
  QStringList keys;
  for (const QAction* action : lesson->actions())
    keys << action->shortcut().toString(QKeySequence::PortableText);
  EXPECT_EQ(keys, (QStringList{"F11", "Ctrl+R", "Ctrl+K", "Ctrl+1", "Ctrl+2", "Ctrl+4", "Ctrl+S",
                               "Ctrl+Shift+C"}));
}

TEST(ClassroomWindowTest, ResetCopyAndSaveWorkFromTheMenu) {
  common::SetDecimalSeparator(".");
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  form->freqbar->setValue(203);
  form->capbar->setValue(10);
  form->Timer1Timer();
  ASSERT_EQ(form->state.f, 50.3);

  form->Action("CopyValues")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(form->app.ValuesText()));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("f = 50.3 Hz\nR = 10.0 "));

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString suggested;
  form->AskSaveFile = [&](const QString& name, const QStringList& kinds, QString* kind) {
    suggested = name;
    *kind = kinds.at(1);  // PNG, twice as large
    return dir.filePath("figure.png");
  };
  form->Action("SaveDrawing")->trigger();
  EXPECT_EQ(suggested, "ohmwave-f50.3Hz-R10ohm-L100mH-C60uF.png");
  QFile file(dir.filePath("figure.png"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(24);
  EXPECT_TRUE(head.startsWith("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(head.mid(16, 8), QByteArray::fromHex("000004b000000410"));  // 1200 x 1040

  // "Od nowa": the bars at their start without a change of their own, the
  // window as a fresh one shows it.
  form->Action("Reset")->trigger();
  EXPECT_EQ(form->freqbar->value(), 0);
  EXPECT_EQ(form->capbar->value(), 50);
  EXPECT_EQ(form->state.f, 30.0);
  EXPECT_EQ(form->ftext1->text(), "f = 30 [Hz]");
  const std::unique_ptr<QWidget> fresh = CreateMainWindow(true);
  EXPECT_TRUE(
      SamePixels(form->rysunek->Picture(), static_cast<TForm1*>(fresh.get())->rysunek->Picture()));
  EXPECT_EQ(form->Timer1->Interval(), 1000);
}

// "Zapisz rysunek…" onto a disk that fills up half-way (a file size limit
// fails the write as a full disk does) keeps the old file whole, leaves
// nothing beside it and says why; so does a folder that is not there.
TEST(ClassroomWindowTest, ASaveThatFailsKeepsTheOldFileAndSaysWhy) {
  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile old(dir.filePath("figure.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old figure");
  old.close();
  QString target;
  form->AskSaveFile = [&](const QString&, const QStringList& kinds, QString* kind) {
    *kind = kinds.at(2);  // PNG, three times as large: far over the limit
    return target;
  };
  QStringList messages;
  form->MessageDlg = [&](const QString& text) { messages << text; };

  target = dir.filePath("figure.png");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 1000;
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  form->Action("SaveDrawing")->trigger();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  target = dir.filePath("missing/figure.png");
  form->Action("SaveDrawing")->trigger();

  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old figure");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"figure.png"});
  EXPECT_EQ(
      messages,
      (QStringList{"Nie można zapisać pliku " + dir.filePath("figure.png") + ": Plik jest za duży",
                   "Nie można zapisać pliku " + target + ": Nie ma takiego pliku ani katalogu"}));
}

// The described window keeps its fixed size; in classroom mode it can be
// maximised, and its content then grows with it (the offscreen screen is
// 800 x 600: a factor of about 1.03) and comes back exactly.
TEST(ClassroomWindowTest, OnlyTheClassroomWindowCanBeMaximisedAndItsContentGrows) {
  const std::unique_ptr<QWidget> plain = CreateMainWindow();
  EXPECT_EQ(plain->minimumSize(), plain->maximumSize());
  EXPECT_FALSE(plain->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  const std::unique_ptr<QWidget> window = CreateMainWindow(true);
  auto* form = static_cast<TForm1*>(window.get());
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form->size(), plain->size());
  // Below the menu bar the classroom window is the described one.
  const QImage described = static_cast<TForm1*>(plain.get())->Client()->grab().toImage();
  EXPECT_EQ(form->Client()->grab().toImage(), described);
  const QSize client = form->Client()->size();
  form->showMaximized();
  QTest::qWait(50);
  EXPECT_GT(common::qt::ContentScale(form), 1.0);
  EXPECT_GT(form->Client()->width(), client.width());
  form->showNormal();
  QTest::qWait(50);
  EXPECT_EQ(common::qt::ContentScale(form), 1.0);
  EXPECT_EQ(form->Client()->size(), client);
  EXPECT_EQ(form->size(), plain->size());
  // The shown window has the keyboard focus on a bar, which draws its frame.
  if (QWidget* focus = form->focusWidget()) focus->clearFocus();
  EXPECT_EQ(form->Client()->grab().toImage(), described);
}

int FullScreenChild(int& argc, char** argv, const QString& screen) {
  const QStringList size = screen.split('x');
  return common::qt::testing::FullScreenChild(argc, argv,
                                              QSize(size.value(0).toInt(), size.value(1).toInt()),
                                              [] { return CreateMainWindow(true); }, {"rysunek"});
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
}  // namespace circuit
