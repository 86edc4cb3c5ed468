// SPDX-License-Identifier: GPL-3.0-or-later
// snapshot: drives a program's real main window on Qt's offscreen platform
// and writes PNG pictures of it.
//
//   snapshot <ohmwave|kinetrak> [--out DIR] [--lang CODE] STEP...
//
// The windows speak Polish unless --lang names another language (the
// locale is not read, so that a picture does not depend on it).
// Steps, applied in order:
//   bar:NAME=POS      move the scroll bar / track bar NAME to POS (as the user would)
//   ticks:N           let N timer intervals pass (no ticks while the timer is off)
//   menu:CAPTION      click the menu item CAPTION ("Pauza", "Start", ...)
//   sep:C             use C (any text) as the decimal separator from now on
//   shot:NAME         write NAME.png of the whole window, menu bar included
//   area:NAME[=OBJ]   write NAME.png of the image control OBJ ("rysunek" by default)
//   dialog:CAPTION=NAME  click the menu item CAPTION, which opens a modal window,
//                     write NAME.png of that window and close it
//   pages:CAPTION=NAME   as dialog:, but write NAME_1.png, NAME_2.png, ... with the
//                     window's text box scrolled one page further each time,
//                     down to the end of its text
//   key:NAME=KEY      send KEY (Left, Right, Tab) to the control NAME
//   focus:NAME        make the window active and give the control NAME the focus
//   cycle:CAPTION=N   open the modal window of menu item CAPTION and close it, N times
//   memory:LABEL      print the process's resident memory (now and peak) after LABEL
// Prints the path of every file written. Exit code 0 on success, 2 on a bad
// step or when a named control does not exist.
#include <QAbstractSlider>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "circuit/info/info_settings.h"
#include "common/base/log.h"
#include "common/base/numbers.h"
#include "common/i18n/language.h"
#include "motion/info/info_settings.h"
#include "qt/kinetrak/main_window.h"
#include "qt/kit/application.h"
#include "qt/kit/timer.h"
#include "qt/ohmwave/main_window.h"

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

QAction* FindAction(QWidget* window, const QString& caption) {
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  throw Failure("no menu item \"" + caption.toStdString() + "\"");
}

template <typename T>
T* FindControl(QWidget* window, const QString& name) {
  for (QObject* object : window->findChildren<QObject*>(name)) {
    if (T* control = dynamic_cast<T*>(object)) return control;
  }
  throw Failure("no control named \"" + name.toStdString() + "\"");
}

int ToInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) throw Failure("not a whole number: \"" + text.toStdString() + "\"");
  return value;
}

class Snapshot {
 public:
  Snapshot(QWidget* window, QString out) : window_(window), out_(std::move(out)) {}

  void Apply(const QString& step) {
    const QString kind = step.section(':', 0, 0);
    const QString arg = step.section(':', 1);
    const QString name = arg.section('=', 0, 0);
    const QString value = arg.section('=', 1);
    if (kind == "bar") {
      FindControl<QAbstractSlider>(window_, name)->setValue(ToInt(value));
    } else if (kind == "ticks") {
      auto* timer = FindControl<common::qt::Timer>(window_, "Timer1");
      // As time passing would: a disabled timer does not tick.
      for (int i = ToInt(arg); i > 0 && timer->Enabled(); --i) timer->Fire();
    } else if (kind == "menu") {
      FindAction(window_, arg)->trigger();
    } else if (kind == "sep" && !arg.isEmpty()) {
      common::SetDecimalSeparator(arg.toStdString());
    } else if (kind == "shot" && !arg.isEmpty()) {
      Save(window_->grab(), arg);
    } else if (kind == "area" && !name.isEmpty()) {
      Save(FindControl<QWidget>(window_, value.isEmpty() ? "rysunek" : value)->grab(), name);
    } else if (kind == "dialog" && !value.isEmpty()) {
      Dialog(FindAction(window_, name), [&](QWidget* modal) { Save(modal->grab(), value); });
    } else if (kind == "pages" && !value.isEmpty()) {
      Dialog(FindAction(window_, name), [&](QWidget* modal) { SavePages(modal, value); });
    } else if (kind == "key") {
      SendKey(FindControl<QWidget>(window_, name), value);
    } else if (kind == "cycle" && !value.isEmpty()) {
      QAction* action = FindAction(window_, name);
      for (int i = ToInt(value); i > 0; --i)
        Dialog(
            action, [](QWidget*) {}, 0);
    } else if (kind == "memory") {
      PrintMemory(arg);
    } else if (kind == "focus") {
      window_->activateWindow();
      FindControl<QWidget>(window_, arg)->setFocus(Qt::TabFocusReason);
      QCoreApplication::processEvents();
    } else {
      throw Failure("unknown step \"" + step.toStdString() + "\"");
    }
    QCoreApplication::sendPostedEvents();
  }

 private:
  void Save(const QPixmap& picture, const QString& name) {
    const QString path = QDir(out_).absoluteFilePath(name + ".png");
    if (!picture.save(path, "PNG")) throw Failure("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
  }

  // The menu handler shows its window modally; a queued check inside that
  // modal loop hands the open window to `on_open` and closes it. A failure
  // in `on_open` is reported once the window has closed, not thrown through
  // the modal loop.
  void Dialog(QAction* action, const std::function<void(QWidget*)>& on_open,
              int first_check_ms = 50) {
    QObject guard;  // cancels the queued checks once this step is over
    bool opened = false;
    std::string failure;
    std::function<void(int)> capture = [&](int tries_left) {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) {
        if (tries_left > 0)
          QTimer::singleShot(20, &guard, [&, tries_left] { capture(tries_left - 1); });
        return;
      }
      opened = true;
      try {
        on_open(modal);
      } catch (const Failure& error) {
        failure = error.what();
      }
      modal->close();
    };
    QTimer::singleShot(first_check_ms, &guard, [&] { capture(100); });
    action->trigger();
    if (!opened) throw Failure("\"" + action->text().toStdString() + "\" opened no window");
    if (!failure.empty()) throw Failure(failure);
  }

  // Pictures of the window (painted as on screen) with its text box at
  // each page of its text, from the top down to the end.
  void SavePages(QWidget* window, const QString& name) {
    auto* box = window->findChild<QTextEdit*>();
    if (!box) throw Failure("the window has no text box");
    QScrollBar* bar = box->verticalScrollBar();
    int page = 1;
    for (int position = bar->minimum();; position += bar->pageStep(), ++page) {
      bar->setValue(std::min(position, bar->maximum()));
      QCoreApplication::sendPostedEvents();
      Save(window->grab(), name + "_" + QString::number(page));
      if (position >= bar->maximum()) break;
    }
  }

  // The process's resident memory now and at its peak, from /proc.
  static void PrintMemory(const QString& label) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) throw Failure("cannot read /proc/self/status");
    QString rss, peak;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) rss = QString::fromLatin1(line.mid(6)).simplified();
      if (line.startsWith("VmHWM:")) peak = QString::fromLatin1(line.mid(6)).simplified();
    }
    std::printf("%s: resident %s, peak %s\n", qPrintable(label), qPrintable(rss), qPrintable(peak));
  }

  static void SendKey(QWidget* target, const QString& key) {
    static const std::map<QString, Qt::Key> keys = {
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Tab", Qt::Key_Tab}};
    const auto it = keys.find(key);
    if (it == keys.end()) throw Failure("unknown key \"" + key.toStdString() + "\"");
    QKeyEvent press(QEvent::KeyPress, it->second, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, it->second, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
  }

  QWidget* window_;
  QString out_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: snapshot <ohmwave|kinetrak> [--out DIR] [--lang CODE] STEP...\n"
               "steps: bar:NAME=POS ticks:N menu:CAPTION sep:C shot:NAME area:NAME[=OBJ]\n"
               "       dialog:CAPTION=NAME pages:CAPTION=NAME key:NAME=Left|Right|Tab focus:NAME\n"
               "       cycle:CAPTION=N memory:LABEL\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 2) return Usage();
  common::SetLogSink(common::StderrLogSink());
  const std::string program = argv[1];
  std::function<std::unique_ptr<QWidget>()> create;
  if (program == "ohmwave") {
    create = [] { return circuit::CreateMainWindow(); };
  } else if (program == "kinetrak") {
    create = [] { return motion::CreateMainWindow(); };
  } else {
    return Usage();
  }

  common::qt::DemoApplication app(argc, argv, QString::fromStdString(program));
  common::qt::ApplyApplicationDefaults();

  QString out = QDir::currentPath();
  QStringList steps;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 2; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i] == "--lang" && i + 1 < args.size()) {
      const auto language = common::ParseLanguageCode(args[++i].toStdString());
      if (!language) return Usage();
      common::SetLanguage(*language);
    } else {
      steps << args[i];
    }
  }
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "snapshot: cannot create %s\n", qPrintable(out));
    return 2;
  }

  try {
    std::unique_ptr<QWidget> window = create();
    QCoreApplication::sendPostedEvents();
    Snapshot snapshot(window.get(), out);
    for (const QString& step : steps) snapshot.Apply(step);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "snapshot: %s\n", failure.what());
    return 2;
  }
  return 0;
}
