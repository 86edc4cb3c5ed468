// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "common/base/numbers.h"
#include "common/i18n/language.h"
#include "common/text/font_source.h"
#include "qt/kit/testing/gui_test.h"
#include "qt/kit/window_setup.h"

namespace common::qt {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class EnvGuard {
 public:
  explicit EnvGuard(std::initializer_list<const char*> names) {
    for (const char* name : names)
      saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
  }
  ~EnvGuard() {
    for (const auto& [name, value, set] : saved_) {
      if (set) {
        qputenv(name, value);
      } else {
        qunsetenv(name);
      }
    }
  }

 private:
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

TEST(DisplayTest, NoDisplayIsOnePlainLine) {
  EnvGuard guard({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("QT_QPA_PLATFORM");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(DisplayAvailable("demo"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "demo: nie można otworzyć ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY\n");
}

// A Wayland display without an X one, and no platform asked for: whatever
// Qt makes of it, the user reads one line of ours, never Qt's own advice.
int WaylandOnlyChild(int& argc, char** argv, const QString& arg) {
  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("DISPLAY");
  qputenv("WAYLAND_DISPLAY", "wayland-test-0");
  qputenv("XDG_RUNTIME_DIR", arg.toUtf8());
  return RunDemo(argc, argv, "demo", [] { return std::make_unique<QWidget>(); });
}
const bool kWaylandOnlyChild = testing::RegisterChild("wayland", &WaylandOnlyChild);

TEST(DisplayTest, AWaylandDisplayThatCannotBeOpenedIsOneLineOfOurs) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const testing::ChildRun run = testing::RunChild("wayland", runtime.path());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 1);
  const QString line =
      QString::fromUtf8("demo: nie można otworzyć ekranu Wayland \"wayland-test-0\"");
  EXPECT_TRUE(run.err == line + "\n" ||
              run.err ==
                  line + QString::fromUtf8(": brak obsługi Wayland w Qt (pakiet qt6-wayland), a "
                                           "DISPLAY nie jest ustawione\n"))
      << run.err.toStdString();
}

TEST(DisplayTest, AnExplicitPlatformOrDisplayIsTried) {
  EnvGuard guard({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("DISPLAY");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  EXPECT_TRUE(DisplayAvailable("demo"));
  qunsetenv("QT_QPA_PLATFORM");
  qputenv("DISPLAY", ":0");
  EXPECT_TRUE(DisplayAvailable("demo"));
}

TEST(ApplicationTest, AnExceptionInAHandlerIsCaughtAndTheLoopGoesOn) {
  // The error box is modal; close it as soon as it shows.
  auto* app = static_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  QObject receiver;
  bool later_event_seen = false;
  QString box_title, box_text;
  QTimer::singleShot(0, &receiver, [] { throw std::runtime_error("Dzielenie przez zero"); });
  QTimer::singleShot(0, &receiver, [&] { later_event_seen = true; });
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box_title = box->windowTitle();
      if (auto* message = qobject_cast<QMessageBox*>(box)) box_text = message->text();
      box->close();
    }
  });
  closer.start(10);
  QElapsedTimer clock;
  clock.start();
  while (!later_event_seen && clock.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_TRUE(later_event_seen);
  EXPECT_EQ(box_title, "demo");
  EXPECT_EQ(box_text, "Dzielenie przez zero");
}

// Runs a program through RunDemo at the zoom asked for ("ZOOM" or
// "ZOOM@QT_SCALE_FACTOR", a desktop scale); its window (300 x 200 at zoom 1,
// 316 x 240 with a frame) reports the scale it got and the notice it shows
// on stdout and closes.
int ZoomedProgramChild(int& argc, char** argv, const QString& arg) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // its screen is 800 x 600
  const QStringList parts = arg.split('@');
  if (parts.size() > 1) qputenv("QT_SCALE_FACTOR", parts[1].toUtf8());
  return RunDemo(
      argc, argv, "demo",
      [] {
        auto window = std::make_unique<QWidget>();
        window->show();
        std::printf("scale %.3f, QT_SCALE_FACTOR %s\n", window->devicePixelRatioF(),
                    qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? "set" : "unset");
        QTimer::singleShot(0, window.get(), [w = window.get()] {
          const auto* notice = w->findChild<QLabel*>("notice");
          std::printf("notice: %s\n",
                      notice && notice->isVisible() ? qPrintable(notice->text()) : "none");
          std::fflush(stdout);
          QCoreApplication::quit();
        });
        return window;
      },
      Zoom{*common::ParseZoom(parts[0].toStdString()), QSize(300, 200)});
}
const bool kZoomedProgramChild = testing::RegisterChild("zoomed", &ZoomedProgramChild);

// Runs a program through RunDemo with the fonts of the fontconfig file
// `arg` only; its window reports the notice it shows and closes.
int FontlessProgramChild(int& argc, char** argv, const QString& arg) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("FONTCONFIG_FILE", arg.toUtf8());
  return RunDemo(argc, argv, "demo", [] {
    auto window = std::make_unique<QWidget>();
    window->resize(600, 300);
    window->show();
    QTimer::singleShot(0, window.get(), [w = window.get()] {
      const auto* notice = w->findChild<QLabel*>("notice");
      std::printf("notice: %s\n",
                  notice && notice->isVisible() ? qPrintable(notice->text()) : "none");
      std::fflush(stdout);
      QCoreApplication::quit();
    });
    return window;
  });
}
const bool kFontlessProgramChild = testing::RegisterChild("fontless", &FontlessProgramChild);

// With DejaVu Sans only, the window says once in its notice line which
// faces it lacks and which packages bring them; with every face, nothing.
TEST(FacesTest, AWindowWithoutItsFacesSaysSoInItsNoticeLine) {
  const std::optional<FaceFile> face = MakeFontconfigSource()->Find({"DejaVu Sans"});
  if (!face || !face->exact || face->path.empty()) GTEST_SKIP() << "no DejaVu Sans";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::copy(QString::fromStdString(face->path), dir.filePath("face.ttf")));
  QFile conf(dir.filePath("fonts.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write(("<?xml version=\"1.0\"?><fontconfig><dir>" + dir.path() + "</dir><cachedir>" +
              dir.filePath("cache") + "</cachedir></fontconfig>")
                 .toUtf8());
  conf.close();
  const testing::ChildRun run = testing::RunChild("fontless", conf.fileName());
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.out.contains(QString::fromUtf8(
      "notice: Brak kroju pisma \"DejaVu Sans Condensed\", \"Liberation Sans\", \"Liberation "
      "Serif\" (pakiet Debiana fonts-dejavu-extra, fonts-liberation): napisy są w najbliższym "
      "kroju, jaki jest.\n")))
      << run.out.toStdString();
}

// A window larger than the screen stands at the work area's top-left corner
// in that direction (its title and menu bar, with "Koniec", stay on the
// screen); one that fits is centred.
TEST(CentreTest, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  struct Case {
    QRect area;
    QSize outer;
    QPoint expected;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {794, 573}, {563, 253}}, {{0, 0, 640, 480}, {794, 573}, {0, 0}},
      {{0, 24, 640, 456}, {794, 573}, {0, 24}},      // a panel at the top
      {{0, 0, 800, 480}, {794, 573}, {3, 0}},        // too high only
      {{100, 0, 1280, 800}, {1191, 860}, {144, 0}},  // second screen, zoomed
      {{0, 0, 794, 573}, {794, 573}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredPosition(c.area, c.outer), c.expected)
        << c.area.width() << "x" << c.area.height();
  }
}

// The scale is the zoom times the desktop's, or the largest that fits the
// 800 x 600 screen with a frame: 2.613 (784 / 300). Whatever does not fit
// is said once on stderr and in a line in the window.
TEST(ZoomTest, TheProgramAsksAndTheScreenDecides) {
  struct Case {
    const char* zoom;
    const char* out;
    const char* err;     // empty: nothing on stderr
    const char* notice;  // in the window
  };
  const Case cases[] = {
      {"1", "scale 1.000, QT_SCALE_FACTOR unset", "", "none"},
      {"2", "scale 2.000, QT_SCALE_FACTOR unset", "", "none"},
      {"1.5", "scale 1.500, QT_SCALE_FACTOR unset", "", "none"},
      {"fit", "scale 2.613, QT_SCALE_FACTOR unset", "", "none"},
      {"3", "scale 2.613, QT_SCALE_FACTOR unset",
       "demo: okno nie mieści się na ekranie w skali 3; użyta skala: 2.61",
       "Okno nie mieści się na ekranie w skali 3×; pokazano je w skali 2"},
      // A desktop scale the window does not fit at is fitted the same way,
      // and the user's own variable is left as it was.
      {"1@2.5", "scale 2.500, QT_SCALE_FACTOR set", "", "none"},
      {"2@2.5", "scale 2.613, QT_SCALE_FACTOR set",
       "demo: okno nie mieści się na ekranie w skali 5; użyta skala: 2.61",
       "Okno nie mieści się na ekranie w skali 5×; pokazano je w skali 2"},
      {"1.5@1.25", "scale 1.875, QT_SCALE_FACTOR set", "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    const testing::ChildRun run = testing::RunChild("zoomed", c.zoom);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out.contains(c.out)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("notice: ") + QString::fromUtf8(c.notice)))
        << run.out.toStdString();
    if (*c.err) {
      EXPECT_EQ(run.err.count(QString::fromUtf8(c.err)), 1) << run.err.toStdString();
    } else {
      EXPECT_FALSE(run.err.contains("skal")) << run.err.toStdString();
    }
  }
}

// Runs a program through RunDemo in the language given; its window prints
// how Qt's message boxes name their button "Cancel" and closes.
int QtTextsChild(int& argc, char** argv, const QString& code) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  common::SetLanguage(*common::ParseLanguageCode(code.toStdString()));
  return RunDemo(argc, argv, "demo", [] {
    auto window = std::make_unique<QWidget>();
    window->show();
    QTimer::singleShot(0, window.get(), [] {
      std::printf("cancel: %s\n",
                  qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
      std::fflush(stdout);
      QCoreApplication::quit();
    });
    return window;
  });
}
const bool kQtTextsChild = testing::RegisterChild("qt_texts", &QtTextsChild);

// A program's Qt texts speak its language from the start.
TEST(QtTextsTest, TheProgramLoadsQtsCatalogOfItsLanguage) {
  if (!QFile::exists(QtTranslationsFolder() + "/qtbase_uk.qm"))
    GTEST_SKIP() << "Qt's catalogs (qt6-translations-l10n) are not installed";
  for (const auto& [code, cancel] :
       {std::pair{"pl", "Anuluj"}, std::pair{"uk", "Скасувати"}, std::pair{"en", "Cancel"}}) {
    SCOPED_TRACE(code);
    const testing::ChildRun run = testing::RunChild("qt_texts", code);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("cancel: ") + QString::fromUtf8(cancel)))
        << run.out.toStdString();
  }
}

}  // namespace
}  // namespace common::qt
