/*
 * Checks the display test and the exception handling of the application object. The display cases
 * change environment variables under a guard and call DisplayAvailable directly. The exception
 * case needs a running application object titled "demo" and pumps its events by hand.
 */
#include "common/ui/application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/numbers.h"

namespace common::ui {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class EnvGuard {
 public:
  // The third value tells an unset variable from an empty one, which qgetenv alone cannot. Names
  // are kept as pointers, so they must outlive the guard.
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
  EXPECT_EQ(err, "demo: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

TEST(DisplayTest, AnExplicitPlatformOrDisplayIsTried) {
  EnvGuard guard({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("DISPLAY");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  EXPECT_TRUE(DisplayAvailable("demo"));
  // Cleared so that DISPLAY alone decides the second check.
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
  // The throwing timer is queued before the one that sets the flag, which shows that events still
  // arrive around the exception.
  QTimer::singleShot(0, &receiver, [] { throw std::runtime_error("Dzielenie przez zero"); });
  QTimer::singleShot(0, &receiver, [&] { later_event_seen = true; });
  QTimer closer;
  // Runs inside the box's own event loop, where exec() would otherwise wait for a user. Title and
  // text are copied before closing, since the box is gone afterwards.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      box_title = box->windowTitle();
      if (auto* message = qobject_cast<QMessageBox*>(box)) box_text = message->text();
      box->close();
    }
  });
  closer.start(10);
  QElapsedTimer clock;
  // Limits the wait to five seconds if the flag is not set.
  clock.start();
  while (!later_event_seen && clock.elapsed() < 5000) QCoreApplication::processEvents();
  EXPECT_TRUE(later_event_seen);
  EXPECT_EQ(box_title, "demo");
  EXPECT_EQ(box_text, "Dzielenie przez zero");
}

}  // namespace
}  // namespace common::ui
