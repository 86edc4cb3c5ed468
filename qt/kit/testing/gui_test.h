// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The support every GUI test program shares. Its main() runs the tests on
// Qt's offscreen platform (unless another platform is set) in the
// application object the programs use. A test program can also play a child
// process: registered under a name, a child main runs instead of the tests
// when the binary is started with --child=NAME:ARG, so a test can watch a
// whole process (its exit code, its output) without a second binary.
#include <QAccessible>
#include <QProcess>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

namespace common::qt::testing {

// Creates whatever it needs (the application object included) and returns
// the process's exit code.
using ChildMain = int (*)(int& argc, char** argv, const QString& arg);

// Registers a child; call it from a static initializer:
//   const bool kRegistered = RegisterChild("koniec", &KoniecChild);
bool RegisterChild(const char* name, ChildMain main);

struct ChildRun {
  bool finished = false;  // false: it did not end within the time allowed and was killed
  QProcess::ExitStatus status = QProcess::NormalExit;
  int exit_code = -1;
  QString out;
  QString err;
};

// Starts this test binary as the child `name` with `arg` on the offscreen
// platform (a cross-built one under the build's emulator) and waits up to
// 60 s for it to end.
ChildRun RunChild(const char* name, const QString& arg = {});

// Records what the kit tells assistive technology while it lives.
class AccessibleEventLog {
 public:
  AccessibleEventLog();
  ~AccessibleEventLog();
  AccessibleEventLog(const AccessibleEventLog&) = delete;
  AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

  // How many events of the type were sent about the object.
  int Count(const QObject* object, QAccessible::Event type) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<std::pair<const QObject*, QAccessible::Event>> events_;
};

// Records the region Qt paints of a widget while it lives.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* widget);
  ~PaintLog() override;
  PaintLog(const PaintLog&) = delete;
  PaintLog& operator=(const PaintLog&) = delete;

  const QRegion& Painted() const { return painted_; }
  void Clear() { painted_ = QRegion(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  QRegion painted_;
};

// What Qt does on a window's next frame: paints what is due. Frame::Queued
// first runs what the event loop has queued; Frame::DueOnly sends only the
// repaint request, as when nothing else was queued.
enum class Frame { Queued, DueOnly };
void PaintNextFrame(QWidget* window, Frame frame = Frame::Queued);

}  // namespace common::qt::testing
