// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QProcess>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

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

// The child is started with fork and exec rather than QProcess: a
// cross-built test runs under qemu-user, whose clone() refuses the
// CLONE_PIDFD that QProcess uses wherever the kernel answers pidfd waits
// (qemu passes those through), so QProcess cannot start anything there.
ChildRun RunChild(const char* name, const QString& arg) {
  // A test binary built for another machine runs under an emulator, and its
  // child has to be started through the same one: nothing else would run it.
#ifdef DEMOS_CHILD_EMULATOR
  std::vector<std::string> words = {DEMOS_CHILD_EMULATOR};
#else
  std::vector<std::string> words;
#endif
  words.push_back(QCoreApplication::applicationFilePath().toStdString());
  words.push_back(std::string(kChildFlag) + name + ':' + arg.toStdString());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // This environment with the offscreen platform, made before the fork.
  std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) settings.emplace_back(*entry);
  }
  std::vector<char*> envp;
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);

  ChildRun run;
  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0) return run;
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return run;
  }
  // Both outputs are read as they come (a full pipe would stop the child)
  // until both close, for up to 60 s.
  std::string out;
  std::string err;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int open = 2;
  bool in_time = true;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      in_time = false;
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  // A child that closed both outputs may still be running: it has what is
  // left of the 60 s to end.
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) {
      in_time = false;
      break;
    }
    if (!in_time || std::chrono::steady_clock::now() >= deadline) {
      in_time = false;
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.finished = in_time;
  run.status = WIFEXITED(status) ? QProcess::NormalExit : QProcess::CrashExit;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = QString::fromStdString(out);
  run.err = QString::fromStdString(err);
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
