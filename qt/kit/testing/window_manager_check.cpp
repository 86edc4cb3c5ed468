// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/testing/window_manager_check.h"

#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "common/app/lesson.h"
#include "qt/kit/app_window.h"
#include "qt/kit/application.h"

namespace common::qt::testing {
namespace {

constexpr int kTriedDisplays = 10;

bool Installed(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

// Lets events run until `done` or `milliseconds` have passed; says which.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Lets events run for `milliseconds`.
void Pause(int milliseconds) {
  WaitFor([] { return false; }, milliseconds);
}

// The window of the root's children that holds the window: the window
// manager's frame around it, or the window itself.
xcb_window_t TopWindow(const QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return XCB_WINDOW_NONE;
  xcb_connection_t* x = x11->connection();
  xcb_window_t top = static_cast<xcb_window_t>(window->winId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, top), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    const bool at_root = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (at_root) return top;
    top = parent;
  }
}

// Whether the window manager has framed the window.
bool Framed(const QWidget* window) {
  const xcb_window_t top = TopWindow(window);
  return top != XCB_WINDOW_NONE && top != static_cast<xcb_window_t>(window->winId());
}

// Where the X server shows the window with its frame, border included: the
// place and size a person sees (Qt's frame geometry can lag behind a
// window manager's framing).
QRect FrameOnScreen(const QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const xcb_window_t top = TopWindow(window);
  if (top == XCB_WINDOW_NONE) return {};
  xcb_connection_t* x = x11->connection();
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, top), nullptr);
  if (!g) return {};
  const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  return frame;
}

QString Text(const QRect& r) {
  return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QImage Picture(QWidget* window) {
  return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows the window's own picture where the window is:
// no frame and nothing else over it.
bool ScreenShowsWindow(QWidget* window) {
  const QRect place = window->geometry();
  const QImage shown = window->screen()
                           ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  return shown == Picture(window);
}

}  // namespace

X11Session::X11Session(const QString& manager, QSize screen) {
  for (const QString& program :
       {QStringLiteral("Xvfb"), manager,
        manager == QLatin1String("xfwm4") ? QStringLiteral("dbus-run-session") : manager}) {
    if (!Installed(program)) {
      skipped_ = program + QStringLiteral(" is not installed (scripts/install-deps.sh tools)");
      return;
    }
  }
  if (!home_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  if (!StartServer(screen)) return;

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", display_);
  // The window manager's settings and caches in a folder of the test's.
  environment.insert("HOME", home_.path());
  environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
  environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
  environment.insert("XDG_DATA_HOME", home_.filePath("data"));
  environment.insert("NO_AT_BRIDGE", "1");
  manager_.setProcessChannelMode(QProcess::MergedChannels);
  if (manager == QLatin1String("twm")) {
    // In a UTF-8 locale twm asks for a font set the server's built-in fonts
    // cannot give, and ends.
    environment.insert("LC_ALL", "C");
    manager_.setProcessEnvironment(environment);
    manager_.start("twm", {});
  } else {
    // xfwm4 reads its settings from xfconf over D-Bus and ends without it.
    manager_.setProcessEnvironment(environment);
    manager_.start("dbus-run-session", {"--", manager, "--compositor=off"});
  }
  if (!manager_.waitForStarted(5000)) error_ = manager + QStringLiteral(" did not start");
}

bool X11Session::StartServer(QSize screen) {
  bool given = false;
  const int first = qEnvironmentVariableIntValue("DEMOS_XVFB_DISPLAY", &given);
  for (int n = given ? first : 90; n < (given ? first : 90) + kTriedDisplays; ++n) {
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFile::exists(socket)) continue;
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start("Xvfb", {QStringLiteral(":%1").arg(n), "-screen", "0",
                           QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                           "-nolisten", "tcp"});
    if (!server_.waitForStarted(5000)) break;
    // Ready once its socket is there; ended when another server took the
    // number meanwhile.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && server_.state() == QProcess::Running) {
      if (QFile::exists(socket)) {
        display_ = QStringLiteral(":%1").arg(n);
        return true;
      }
      server_.waitForFinished(50);
    }
    if (server_.state() == QProcess::Running) {
      server_.kill();
      server_.waitForFinished();
      break;
    }
  }
  error_ = QStringLiteral("Xvfb did not start on a free display: ") +
           QString::fromLocal8Bit(server_.readAll());
  return false;
}

X11Session::~X11Session() {
  // The window manager ends with its display.
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished();
  }
  if (manager_.state() != QProcess::NotRunning) {
    if (!manager_.waitForFinished(5000)) manager_.kill();
    manager_.waitForFinished();
  }
}

int WindowManagerChild(int& argc, char** argv, const QString& display,
                       const std::function<std::unique_ptr<QWidget>()>& create) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("DISPLAY", display.toUtf8());
  DemoApplication app(argc, argv, "demo");
  ApplyApplicationDefaults();
  const std::unique_ptr<QWidget> created = create();
  auto* window = dynamic_cast<AppWindow*>(created.get());
  QAction* full_screen = window ? window->Action(common::app::kFullScreenItem) : nullptr;
  if (!full_screen) return 2;
  if (QAction* pause = window->Action("Pauza1")) pause->trigger();
  bool faults = false;
  auto fault = [&faults](const char* what) {
    std::printf("FAULT %s\n", what);
    std::fflush(stdout);
    faults = true;
  };
  auto report = [window](const char* when) {
    std::printf("%s %s frame %s\n", when, qPrintable(Text(window->geometry())),
                qPrintable(Text(FrameOnScreen(window))));
    std::fflush(stdout);
  };
  // The window's keys (F11, Escape) reach it.
  auto keyboard = [window] { return WaitFor([window] { return window->isActiveWindow(); }, 3000); };
  // Settled: the same place and size for a tenth of a second.
  auto settle = [window] {
    QRect last = FrameOnScreen(window);
    for (int i = 0; i < 50; ++i) {
      Pause(100);
      const QRect now = FrameOnScreen(window);
      if (now == last) return;
      last = now;
    }
  };

  if (!WaitFor([window] { return window->isVisible() && Framed(window); }, 10000)) {
    fault("the window manager did not frame the window");
    return 1;
  }
  settle();
  if (!keyboard()) fault("the window does not have the keyboard at the start");
  const QRect normal = window->geometry();
  const QRect frame = FrameOnScreen(window);
  const QImage before = Picture(window);
  report("before");

  full_screen->trigger();
  const QRect screen = window->screen()->geometry();
  WaitFor([&] { return window->geometry() == screen; }, 5000);
  settle();
  report("full");
  if (window->geometry() != screen) fault("the window does not have the screen's geometry");
  if (!WaitFor([window] { return ScreenShowsWindow(window); }, 3000))
    fault("the screen shows something other than the window (a frame?) in full screen");
  if (!keyboard()) fault("the window does not have the keyboard in full screen");
  // A message box over it, closed once it is shown: the keyboard comes back.
  QTimer::singleShot(300, window, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  window->MessageDlg(QStringLiteral("Nie można zapisać pliku figure.png"));
  if (!keyboard()) fault("the window does not get the keyboard back after a message box");

  full_screen->trigger();
  WaitFor([&] { return window->geometry() == normal; }, 5000);
  settle();
  report("after");
  if (window->geometry() != normal) fault("the window's size or place is not as before");
  if (FrameOnScreen(window) != frame) fault("the frame's size or place is not as before");
  if (!keyboard()) fault("the window does not have the keyboard after full screen");
  if (Picture(window) != before) fault("the window's picture is not as before");
  return faults ? 1 : 0;
}

}  // namespace common::qt::testing
