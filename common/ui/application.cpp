/*
 * Starts a Qt program and handles its failures. RunDemo checks for a display, builds the
 * application under a temporary message handler, sets separator and font, then creates the window
 * and enters the event loop. Failures before the loop end with exit code 1; exceptions thrown
 * while an event is delivered are shown in a box by notify, and the loop goes on.
 */
#include "common/ui/application.h"

#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/font.h"
#include "common/numbers.h"
#include "common/ui/qt_bridge.h"
#include "common/ui/style.h"

namespace common::ui {
namespace {

// A global because Qt's message handler takes no user data. RunDemo points it at a static buffer.
const char* g_program = "program";

// While the application object is being created: a platform that cannot be
// initialised ends the program with one plain line instead of an abort, and
// the platform plugin's own chatter is kept off the terminal.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtFatalMsg) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
      std::fprintf(stderr,
                   "%s: cannot open a display: the Qt platform \"%s\" could not be started\n",
                   g_program, platform.constData());
    } else if (!display.isEmpty()) {
      std::fprintf(stderr, "%s: cannot open the display \"%s\"\n", g_program, display.constData());
    } else {
      std::fprintf(stderr, "%s: cannot open a display (%s)\n", g_program,
                   qPrintable(message.section('\n', 0, 0)));
    }
    std::fflush(stderr);
    // Ends here because Qt aborts the process once a handler returns from a fatal message.
    std::_Exit(1);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

DemoApplication::DemoApplication(int& argc, char** argv, QString program_name)
    : QApplication(argc, argv), program_name_(std::move(program_name)) {
  setStyle(new DemoStyle);
}

bool DemoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    // Checked against the application itself, so the separator is not read again for each widget
    // told of the change.
    if (event->type() == QEvent::LocaleChange && receiver == this) ReadDecimalSeparator();
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, program_name_, QString::fromUtf8(error.what()),
                    QMessageBox::Ok);
    box.exec();
  } catch (...) {
    QMessageBox box(QMessageBox::Critical, program_name_, QStringLiteral("Nieznany błąd"),
                    QMessageBox::Ok);
    box.exec();
  }
  // Reached after an exception: the event counts as not handled.
  return false;
}

void ReadDecimalSeparator() {
  SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void ApplyApplicationDefaults() {
  ReadDecimalSeparator();
  QApplication::setFont(ToQFont(TFont{}));
}

bool DisplayAvailable(const char* program) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                 program);
    return false;
  }
#else
  (void)program;
#endif
  return true;
}

int RunDemo(int& argc, char** argv, const QString& program_name,
            const std::function<std::unique_ptr<QWidget>()>& create_main) {
  // Static, so g_program stays valid after this function returns.
  static QByteArray program = program_name.toUtf8();
  g_program = program.constData();
  if (!DisplayAvailable(g_program)) return 1;

  // Installed only around construction; later messages go to the previous handler.
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  DemoApplication app(argc, argv, program_name);
  qInstallMessageHandler(previous);

  ApplyApplicationDefaults();
  // Declared after app, so the window is destroyed before the application it needs.
  std::unique_ptr<QWidget> main_window;
  try {
    main_window = create_main();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, program_name, QString::fromUtf8(error.what()));
    return 1;
  }
  return app.exec();
}

void HaltProcess(int exit_code) {
  // _Exit does not flush stdio buffers, so pending output is written first.
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace common::ui
