// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's diagnostics (a font that is missing, a banner that cannot be
// decoded) go through one hook instead of a stream: the front end decides
// where they end up. Without a sink the core is silent. A message is one
// line without its line break.
//
//   common::SetLogSink([](std::string_view line) { std::cerr << line << '\n'; });
#include <functional>
#include <string_view>

namespace common {

using LogSink = std::function<void(std::string_view)>;

// Installs `sink` (an empty one silences the log) and returns the one it
// replaces. Safe to call from any thread.
LogSink SetLogSink(LogSink sink);

// Hands `message` to the sink, if there is one.
void Log(std::string_view message);

// A sink writing each message as a line on stderr, flushed at once.
LogSink StderrLogSink();

}  // namespace common
