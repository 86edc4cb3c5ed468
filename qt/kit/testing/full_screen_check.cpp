// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/testing/full_screen_check.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <set>

#include "common/app/lesson.h"
#include "qt/kit/app_window.h"
#include "qt/kit/application.h"
#include "qt/kit/image_control.h"
#include "qt/kit/scaling.h"

namespace common::qt::testing {
namespace {

// Drives a real window in a child process on an offscreen screen and reports on stdout. Both entry
// points choose the platform through the environment before the application object exists, create
// the window, wait until it is visible and trigger its full-screen action. FullScreenChild then
// compares sizes, colours and pictures, while DialogsChild measures dialogs. Between these steps
// Settle runs the event loop until its condition holds or 3 seconds have passed, then once more
// for what is left. It does not report a timeout, so a caller has to check the state itself.
void Settle(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 3000) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// Sets the offscreen platform up with one screen of `screen` pixels,
// described in a file in `dir`.
bool UseOffscreenScreen(const QTemporaryDir& dir, QSize screen) {
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A pixel ratio of 1 makes widget sizes and grabbed pixels the same numbers, which the
  // comparisons with the screen and the pictures count on.
  file.write(QStringLiteral("{\"screens\": [{\"name\": \"projector\", \"x\": 0, \"y\": 0, "
                            "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                            "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                 .arg(screen.width())
                 .arg(screen.height())
                 .toUtf8());
  file.close();
  // Qt reads this variable while the application object is constructed, so it has to be set before
  // that, with the file already closed and complete.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  return true;
}

// What the modal dialog open now shows, for DialogsChild; then it is closed.
void PrintDialog(const char* name, double factor) {
  // Runs from a timer while the dialog is open; closing it at the end lets the call that opened it
  // return.
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog) {
    std::printf("FAULT no %s dialog\n", name);
    return;
  }
  const QPushButton* button = nullptr;
  if (const auto* box = dialog->findChild<QDialogButtonBox*>()) {
    if (!box->buttons().isEmpty()) button = qobject_cast<QPushButton*>(box->buttons().front());
  }
  // This is the name Qt itself gives the icon label of a message box. Where no such label is
  // found, the printed height is 0.
  const auto* icon = dialog->findChild<QLabel*>("qt_msgboxex_icon_label");
  const int picture = icon ? icon->pixmap().deviceIndependentSize().toSize().height() : 0;
  std::printf("%s %.3f: font %d, size %dx%d, button %dx%d, icon %d\n", name, factor,
              QFontInfo(dialog->font()).pixelSize(), dialog->width(), dialog->height(),
              button ? button->width() : 0, button ? button->height() : 0, picture);
  std::fflush(stdout);
  dialog->close();
}

}  // namespace

int FullScreenChild(int& argc, char** argv, QSize screen,
                    const std::function<std::unique_ptr<QWidget>()>& create,
                    const QStringList& areas) {
  QTemporaryDir dir;
  // Exit code 2 means that the check could not be set up, as distinct from 1 for faults found.
  if (!UseOffscreenScreen(dir, screen)) return 2;
  DemoApplication app(argc, argv, "demo");
  ApplyApplicationDefaults();
  const std::unique_ptr<QWidget> created = create();
  auto* window = dynamic_cast<AppWindow*>(created.get());
  if (!window) return 2;
  Settle([window] { return window->isVisible(); });
  const QSize normal = window->size();
  const QImage before = window->grab().toImage();
  bool faults = false;
  auto fault = [&faults](const QString& what) {
    std::printf("FAULT %s\n", qPrintable(what));
    faults = true;
  };

  QAction* full_screen = window->Action(common::app::kFullScreenItem);
  if (!full_screen) return 2;
  full_screen->trigger();
  Settle([&] { return window->size() == screen; });
  if (window->size() != screen) fault(QStringLiteral("the window does not fill the screen"));
  const QWidget* client = window->Client();
  // The larger share counts because the content keeps its proportions and may reach only one pair
  // of edges. On 1920x1080, a client of 1440x1050 under a menu bar of 30 gives 0.75 and 1.0, so
  // 1.000 is printed.
  const double fill = std::max(
      static_cast<double>(client->width()) / screen.width(),
      static_cast<double>(client->height() + window->menuBar()->height()) / screen.height());
  std::printf("fill %.3f\nfactor %.3f\n", fill, ContentScale(window));
  const QRect shown(client->mapTo(window, QPoint(0, 0)), client->size());
  if (!QRect(QPoint(0, 0), screen).contains(shown)) fault(QStringLiteral("content off the screen"));

  for (const QString& name : areas) {
    auto* area = window->findChild<ImageControl*>(name);
    if (!area) {
      fault(name + QStringLiteral(" missing"));
      continue;
    }
    // The mask leaves out the top byte, which is not part of the colour and could differ between
    // the two pictures.
    std::set<unsigned> palette;
    const common::Bitmap& at_one = area->Picture();
    for (int y = 0; y < at_one.Height(); ++y)
      for (int x = 0; x < at_one.Width(); ++x) palette.insert(at_one.Pixel(x, y) & 0xFFFFFFu);
    const QImage scaled = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // One pixel is allowed for rounding: a width of 301 at 1.5 is 451.5, and 451 still passes.
    if (scaled.width() < at_one.Width() * ContentScale(window) - 1)
      fault(name + QStringLiteral(" not scaled"));
    int foreign = 0;
    for (int y = 0; y < scaled.height(); ++y)
      for (int x = 0; x < scaled.width(); ++x)
        foreign += !palette.count(scaled.pixel(x, y) & 0xFFFFFFu);
    if (foreign != 0)
      fault(name + QStringLiteral(": %1 pixels of colours not drawn at factor 1").arg(foreign));
  }

  // The same action leaves full screen again.
  full_screen->trigger();
  Settle([&] { return window->size() == normal; });
  const QImage after = window->grab().toImage();
  // Images compare pixel by pixel, so a single control left one pixel off its old place is a
  // fault.
  if (window->size() != normal || after != before) fault(QStringLiteral("not restored exactly"));
  std::fflush(stdout);
  return faults ? 1 : 0;
}

int DialogsChild(int& argc, char** argv, QSize screen,
                 const std::function<std::unique_ptr<QWidget>()>& create) {
  QTemporaryDir dir;
  if (!UseOffscreenScreen(dir, screen)) return 2;
  DemoApplication app(argc, argv, "demo");
  ApplyApplicationDefaults();
  const std::unique_ptr<QWidget> created = create();
  auto* window = dynamic_cast<AppWindow*>(created.get());
  if (!window) return 2;
  Settle([window] { return window->isVisible(); });
  auto open_both = [window] {
    const double factor = ContentScale(window);
    QString kind = QStringLiteral("PNG (*.png)");
    // Queued before the dialog is opened, because the call below does not return until the dialog
    // closes; the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, window, [factor] { PrintDialog("save", factor); });
    window->AskSaveFile(QStringLiteral("figure.png"), {kind}, &kind);
    QTimer::singleShot(0, window, [factor] { PrintDialog("message", factor); });
    window->MessageDlg(QStringLiteral("Nie można zapisać pliku figure.png"));
  };
  open_both();
  window->Action(common::app::kFullScreenItem)->trigger();
  Settle([&] { return window->size() == screen; });
  open_both();
  return 0;
}

}  // namespace common::qt::testing
