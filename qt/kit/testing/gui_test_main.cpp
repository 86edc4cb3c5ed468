// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QProcessEnvironment>
#include <cstring>
#include <map>
#include <string>

#include "qt/kit/accessibility.h"
#include "qt/kit/application.h"
#include "qt/kit/testing/gui_test.h"

namespace common::qt::testing {
namespace {

constexpr char kChildFlag[] = "--child=";

std::map<std::string, ChildMain>& Children() {
  static std::map<std::string, ChildMain> children;
  return children;
}

}  // namespace

bool RegisterChild(const char* name, ChildMain main) {
  return Children().emplace(name, main).second;
}

ChildRun RunChild(const char* name, const QString& arg) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QString(kChildFlag) + QString::fromUtf8(name) + ':' + arg});
  ChildRun run;
  run.finished = child.waitForFinished(60000);
  if (!run.finished) {
    child.kill();
    child.waitForFinished();
  }
  run.status = child.exitStatus();
  run.exit_code = child.exitCode();
  run.out = QString::fromUtf8(child.readAllStandardOutput());
  run.err = QString::fromUtf8(child.readAllStandardError());
  return run;
}

AccessibleEventLog::AccessibleEventLog() {
  SetAccessibleObserver(
      [this](QObject* object, QAccessible::Event type) { events_.emplace_back(object, type); });
}

AccessibleEventLog::~AccessibleEventLog() { SetAccessibleObserver({}); }

PaintLog::PaintLog(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }

PaintLog::~PaintLog() { widget_->removeEventFilter(this); }

bool PaintLog::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
  return false;
}

void PaintNextFrame(QWidget* window, Frame frame) {
  if (frame == Frame::Queued) QCoreApplication::processEvents();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window, &request);
}

int AccessibleEventLog::Count(const QObject* object, QAccessible::Event type) const {
  int n = 0;
  for (const auto& [o, t] : events_) n += o == object && t == type;
  return n;
}

}  // namespace common::qt::testing

int main(int argc, char** argv) {
  using common::qt::testing::Children;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], common::qt::testing::kChildFlag,
                     std::strlen(common::qt::testing::kChildFlag)) != 0) {
      continue;
    }
    const std::string request = argv[i] + std::strlen(common::qt::testing::kChildFlag);
    const std::size_t colon = request.find(':');
    const auto child = Children().find(request.substr(0, colon));
    if (child == Children().end()) return 3;
    const QString arg =
        colon == std::string::npos ? QString() : QString::fromStdString(request.substr(colon + 1));
    return child->second(argc, argv, arg);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  common::qt::DemoApplication app(argc, argv, "demo");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
