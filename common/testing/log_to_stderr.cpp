// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program sends the core's log to stderr, as the programs do, so
// tests can read the messages from there.
#include "common/base/log.h"

namespace {

const bool kLogToStderr = [] {
  common::SetLogSink(common::StderrLogSink());
  return true;
}();

}  // namespace
