// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace common {
namespace {

// Keeps one process-wide sink behind a mutex, both created on first use so that logging works even
// during static initialisation.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  return std::exchange(Sink(), std::move(sink));
}

void Log(std::string_view message) {
  LogSink sink;
  {
    std::lock_guard lock(SinkMutex());
    // Copied so that the sink runs unlocked and may itself call Log or SetLogSink without
    // deadlock.
    sink = Sink();
  }
  if (sink) sink(message);
}

LogSink StderrLogSink() {
  return [](std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
  };
}

}  // namespace common
