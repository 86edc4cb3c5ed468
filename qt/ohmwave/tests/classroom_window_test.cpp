// SPDX-License-Identifier: GPL-3.0-or-later
// The window in classroom mode: the menu "Lekcja" and its commands.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>
#include <optional>

#include "common/base/numbers.h"
#include "common/i18n/language.h"
#include "qt/kit/application.h"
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

// The texts of the buttons of the dialog "Zapisz rysunek…" opens, read
// while it is open; the dialog is then cancelled.
QStringList SaveDialogButtons(TForm1* form) {
  QStringList texts;
  QTimer::singleShot(0, form, [&texts] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
      texts << button->text().remove('&');
    dialog->reject();
  });
  form->Action("SaveDrawing")->trigger();
  return texts;
}

// Qt's own texts speak the program's language: its catalogs from Qt's
// translations folder (the button that saves is the programs' own word);
// without them (an empty folder) Qt's English stays and nothing is said.
TEST(ClassroomWindowTest, TheSaveDialogSpeaksTheProgramsLanguage) {
  if (!QFile::exists(common::qt::QtTranslationsFolder() + "/qtbase_pl.qm"))
    GTEST_SKIP() << "Qt's catalogs (qt6-translations-l10n) are not installed";
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  struct Case {
    const char* code;
    QString folder;
    bool loaded;
    QStringList buttons;
  };
  const Case cases[] = {
      {"pl", common::qt::QtTranslationsFolder(), true, {"Zapisz", "Anuluj"}},
      {"uk", common::qt::QtTranslationsFolder(), true, {"Зберегти", "Скасувати"}},
      {"en", common::qt::QtTranslationsFolder(), true, {"Save", "Cancel"}},
      {"pl", empty.path(), false, {"Zapisz", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const common::Language language = *common::ParseLanguageCode(c.code);
    common::SetLanguage(language);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(common::qt::LoadQtTexts(language, c.folder), c.loaded);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::unique_ptr<QWidget> window = CreateMainWindow(true);
    EXPECT_EQ(SaveDialogButtons(static_cast<TForm1*>(window.get())), c.buttons);
  }
  common::SetLanguage(common::kPolish);
  common::qt::LoadQtTexts(common::kPolish, empty.path());  // Qt's English again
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

int DialogsChild(int& argc, char** argv, const QString& /*arg*/) {
  return common::qt::testing::DialogsChild(argc, argv, QSize(1920, 1080),
                                           [] { return CreateMainWindow(true); });
}
const bool kDialogsChild = common::qt::testing::RegisterChild("dialogs", &DialogsChild);

// What DialogsChild printed of one dialog at one factor.
struct DialogLook {
  double factor = 0;
  int font = 0;
  QSize size, button;
  int icon = 0;
};

std::optional<DialogLook> ReadDialog(const QString& out, const QString& name, bool scaled) {
  static const QRegularExpression line(
      "^(\\w+) ([0-9.]+): font (\\d+), size (\\d+)x(\\d+), button (\\d+)x(\\d+), icon (\\d+)$",
      QRegularExpression::MultilineOption);
  for (auto it = line.globalMatch(out); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const double factor = m.captured(2).toDouble();
    if (m.captured(1) != name || (factor > 1.0) != scaled) continue;
    return DialogLook{factor,
                      m.captured(3).toInt(),
                      {m.captured(4).toInt(), m.captured(5).toInt()},
                      {m.captured(6).toInt(), m.captured(7).toInt()},
                      m.captured(8).toInt()};
  }
  return std::nullopt;
}

// The save dialog and the error box open at the window's factor in full
// screen on 1920 x 1080 (1.89): their text, buttons, icon and the dialog
// itself that much larger, give or take a pixel's rounding (a message box
// sizes itself to its text).
TEST(ClassroomWindowTest, DialogsOpenAtTheWindowsFactor) {
  const common::qt::testing::ChildRun run = common::qt::testing::RunChild("dialogs");
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  const std::string out = run.out.toStdString();
  EXPECT_FALSE(run.out.contains("FAULT")) << out;
  for (const char* name : {"save", "message"}) {
    SCOPED_TRACE(name);
    const std::optional<DialogLook> plain = ReadDialog(run.out, name, false);
    const std::optional<DialogLook> scaled = ReadDialog(run.out, name, true);
    ASSERT_TRUE(plain && scaled) << out;
    const double f = scaled->factor;
    EXPECT_GT(f, 1.8) << out;
    EXPECT_NEAR(scaled->font, plain->font * f, 1.0) << out;
    EXPECT_GE(scaled->button.height(), plain->button.height() * f - 2) << out;
    EXPECT_GE(scaled->button.width(), plain->button.width() * f - 2) << out;
    EXPECT_GE(scaled->size.width(), plain->size.width() * f * 0.9) << out;
    EXPECT_GE(scaled->size.height(), plain->size.height() * f * 0.9) << out;
    if (plain->icon > 0) {
      EXPECT_NEAR(scaled->icon, plain->icon * f, 1.0) << out;
    }
  }
}

}  // namespace
}  // namespace circuit
