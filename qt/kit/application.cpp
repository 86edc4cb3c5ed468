// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "common/base/log.h"
#include "common/base/numbers.h"
#include "common/cli/language_option.h"
#include "common/i18n/kit_texts.h"
#include "common/text/face_names.h"
#include "common/text/font.h"
#include "common/text/text.h"
#include "qt/kit/notice.h"
#include "qt/kit/qt_bridge.h"
#include "qt/kit/scaling.h"
#include "qt/kit/style.h"

namespace common::qt {
namespace {

const char* g_program = "program";

// One line on stderr, at once.
void PrintLine(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

// Whether Qt has a Wayland platform plugin in any of its plugin folders; read
// before the application object exists.
bool HasWaylandPlugin() {
  for (const QString& folder : QCoreApplication::libraryPaths()) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    if (!platforms.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

bool g_wayland_plugin = false;

// While the application object is being created: a platform that cannot be
// initialised ends the program with one line of ours instead of Qt's advice
// ("Reinstalling the application may fix this problem.") and an abort, and
// the platform's own chatter is kept off the terminal (QT_LOGGING_RULES or
// QT_DEBUG_PLUGINS, set by someone looking into it, lets it through).
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const KitTexts& t = KitText();
    if (!platform.isEmpty()) {
      PrintLine(FillText(t.no_platform, {g_program, platform.constData()}));
    } else if (!display.isEmpty()) {
      PrintLine(FillText(t.no_display_named, {g_program, display.constData()}));
    } else if (!wayland.isEmpty()) {
      PrintLine(FillText(g_wayland_plugin ? t.no_wayland_display : t.no_wayland_support,
                         {g_program, wayland.constData()}));
    } else {
      PrintLine(FillText(t.no_display, {g_program}));
    }
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") ||
      qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

DemoApplication::DemoApplication(int& argc, char** argv, QString program_name)
    : QApplication(argc, argv), program_name_(std::move(program_name)) {
  setStyle(new DemoStyle);
}

bool DemoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    if (event->type() == QEvent::LocaleChange && receiver == this) ReadDecimalSeparator();
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, program_name_, QString::fromUtf8(error.what()),
                    QMessageBox::Ok);
    ScaleDialog(&box, activeWindow());
    box.exec();
  } catch (...) {
    QMessageBox box(QMessageBox::Critical, program_name_, FromText(KitText().unknown_error),
                    QMessageBox::Ok);
    ScaleDialog(&box, activeWindow());
    box.exec();
  }
  return false;
}

void ReadDecimalSeparator() { SetDecimalSeparator(QLocale::system().decimalPoint().toStdString()); }

void ApplyApplicationDefaults() {
  ReadDecimalSeparator();
  QApplication::setFont(ToQFont(TFont{}));
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtTexts(common::Language language, const QString& folder) {
  // One catalog at a time, owned by the application object.
  static QPointer<QTranslator> loaded;
  if (loaded) {
    QCoreApplication::removeTranslator(loaded);
    delete loaded;
  }
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  const std::string_view code = common::LanguageCode(language);
  const QString name = QStringLiteral("qtbase_") +
                       QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  if (!translator->load(name, folder)) return false;
  // English's catalog is empty (Qt's texts are English), and installing an
  // empty one answers false: loaded all the same.
  QCoreApplication::installTranslator(translator.get());
  loaded = translator.release();
  return true;
}

bool DisplayAvailable(const char* program) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    PrintLine(FillText(KitText().no_display_set, {program}));
    return false;
  }
#else
  (void)program;
#endif
  return true;
}

namespace {

// The window manager's frame around the window, about as large as any, in
// device pixels (a frame does not grow with Qt's scale).
constexpr common::SizeF kFrame{16, 40};

}  // namespace

double FittingScale(const Zoom& zoom, double screen_scale, QSize area) {
  const double asked =
      screen_scale *
      (zoom.requested.fit ? kMaxZoom : std::clamp(zoom.requested.factor, 1.0, kMaxZoom));
  if (!zoom.window_size.isValid() || area.isEmpty()) return asked;
  const common::SizeF window{static_cast<double>(zoom.window_size.width()),
                             static_cast<double>(zoom.window_size.height())};
  const common::SizeF work{static_cast<double>(area.width()), static_cast<double>(area.height())};
  const double fitting =
      common::FittingFactor(window, kFrame, work, asked, std::min(1.0, screen_scale));
  // A scale within a thousandth of the one asked for is the one asked for.
  return fitting >= asked - 0.001 ? asked : fitting;
}

namespace {

// Creates the application object with Qt scaling every window by `factor`
// times the user's own scale factor. The variable is removed again once Qt
// has read it, so programs this one starts (a web browser) are not scaled.
std::unique_ptr<DemoApplication> CreateApplication(int& argc, char** argv,
                                                   const QString& program_name, double factor) {
  const QByteArray own = qgetenv("QT_SCALE_FACTOR");
  if (factor != 1.0) {
    const double base = own.isEmpty() ? 1.0 : own.toDouble();
    qputenv("QT_SCALE_FACTOR", QByteArray::number((base > 0 ? base : 1.0) * factor, 'g', 10));
  }
  g_wayland_plugin = qEnvironmentVariableIsEmpty("DISPLAY") &&
                     !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && HasWaylandPlugin();
  const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  auto app = std::make_unique<DemoApplication>(argc, argv, program_name);
  qInstallMessageHandler(previous);
  if (own.isEmpty()) {
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_SCALE_FACTOR", own);
  }
  return app;
}

}  // namespace

int RunDemo(int& argc, char** argv, const QString& program_name,
            const std::function<std::unique_ptr<QWidget>()>& create_main, Zoom zoom) {
  common::SetLogSink(common::StderrLogSink());
  static QByteArray program = program_name.toUtf8();
  g_program = program.constData();
  if (!DisplayAvailable(g_program)) return 1;

  // A desktop scale of 150 % stays 1.5: the controls are scaled by Qt and
  // the drawings drawn afresh at it, so nothing needs a whole number.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  std::unique_ptr<DemoApplication> app_object = CreateApplication(argc, argv, program_name, 1.0);
  // The screen's own scale (the desktop's, QT_SCALE_FACTOR's and
  // QT_SCREEN_SCALE_FACTORS') and its work area in device pixels decide
  // the scale to run at: the zoom asked for on top of the screen's, fitted.
  double asked_scale = 1;
  double used_scale = 1;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const double screen_scale = screen->devicePixelRatio();
    const QSize area = screen->availableGeometry().size() * screen_scale;
    const double scale = FittingScale(zoom, screen_scale, area);
    const double asked = screen_scale * (zoom.requested.fit ? kMaxZoom : zoom.requested.factor);
    if (!zoom.requested.fit && scale < asked) {
      PrintLine(FillText(KitText().zoom_not_fitting,
                         {g_program, FactorText(asked, "."), FactorText(scale, ".")}));
      asked_scale = asked;
      used_scale = scale;
    }
    if (std::abs(scale - screen_scale) > 1e-9) {
      app_object.reset();
      app_object = CreateApplication(argc, argv, program_name, scale / screen_scale);
    }
  }
  DemoApplication& app = *app_object;

  ApplyApplicationDefaults();
  LoadQtTexts(CurrentLanguage());
  std::unique_ptr<QWidget> main_window;
  try {
    main_window = create_main();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, program_name, QString::fromUtf8(error.what()));
    return 1;
  }
  QStringList notices;
  if (used_scale < asked_scale) {
    notices << FromText(FillText(
        KitText().zoom_notice,
        {FactorText(asked_scale, DecimalSeparator()), FactorText(used_scale, DecimalSeparator())}));
  }
  // A face the windows draw with is missing: they draw with the nearest one
  // there is, and say so once.
  if (const std::vector<MissingFace> missing = CheckFaces(FreeFamilies()); !missing.empty()) {
    const auto [families, packages] = common::app::MissingFaceNames(missing);
    notices << FromText(FillText(KitText().faces_notice, {families, packages}));
  }
  if (!notices.isEmpty() && main_window) ShowNotice(main_window.get(), notices.join('\n'));
  return app.exec();
}

int RunProgram(int argc, char** argv, const DemoProgram& program,
               const std::function<std::unique_ptr<QWidget>(bool classroom)>& create_main) {
  common::ZoomRequest zoom;
  bool classroom = false;
  common::app::FigureRequest figure;
  std::vector<CommandLineOption> options = StandardOptions();
  options.push_back(ZoomOption(zoom));
  options.push_back(ClassroomOption(classroom));
  // main() chose the language before this; the option checks the value.
  Language language = CurrentLanguage();
  options.push_back(LanguageOption(language));
  if (program.export_figure) {
    for (CommandLineOption& option :
         common::app::FigureOptions(figure, program.figure_time, program.set_example))
      options.push_back(std::move(option));
  }
  // The errors write numbers as the locale does (no application object is
  // needed to read it); so does a figure's readout, as the window's does.
  ReadDecimalSeparator();
  if (const auto exit_code = HandleCommandLine(program.identity, options, argc, argv)) {
    return *exit_code;
  }
  if (program.export_figure && (!figure.file.empty() || !figure.settings.empty() || figure.time ||
                                !figure.format.empty() || figure.scale_given)) {
    // No application object: a figure needs no display.
    common::SetLogSink(common::StderrLogSink());
    return program.export_figure(program.identity.name, figure);
  }
  QGuiApplication::setDesktopFileName(QString::fromUtf8(program.desktop_id));
  return RunDemo(
      argc, argv,
      QString::fromUtf8(program.identity.name.data(),
                        static_cast<qsizetype>(program.identity.name.size())),
      [&create_main, classroom] { return create_main(classroom); },
      Zoom{zoom, program.window_size});
}

void HaltProcess(int exit_code) {
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace common::qt
