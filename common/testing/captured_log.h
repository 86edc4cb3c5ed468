// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests: collects the core's log messages while it lives, then puts the
// previous sink back.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/base/log.h"

namespace common::testing {

class CapturedLog {
 public:
  CapturedLog()
      : previous_(SetLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
  ~CapturedLog() { SetLogSink(std::move(previous_)); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace common::testing
