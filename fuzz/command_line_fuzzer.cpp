// SPDX-License-Identifier: GPL-3.0-or-later
// The command line with any argument vector and any DEMOS_ZOOM. The input is
// the variable's value (its first byte says whether it is set) and the
// arguments, separated by zero bytes. Checks, per input:
//  - running: nothing printed and a zoom of 1 to 4;
//  - exit 0: the usage or the version on stdout, nothing on stderr;
//  - exit 2: nothing on stdout; on stderr one line "demo: ..." of valid UTF-8
//    with no control character, at most a few hundred bytes whatever the
//    argument's length, then the hint to --help and nothing more.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/utf.h"
#include "common/base/version.h"
#include "common/cli/command_line.h"
#include "fuzz/check.h"

namespace {

constexpr common::ProgramIdentity kDemo = {"demo", "Shows a demonstration."};

// Valid UTF-8 without C0, DEL or C1 control characters.
bool IsPrintable(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t c = common::utf::NextCodePoint(line, i);
    if (c == 0xFFFD && i - start == 1) return false;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find('\0', start);
    parts.push_back(input.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // parts[0]: "" leaves DEMOS_ZOOM unset, otherwise it holds what follows
  // the first byte.
  std::optional<std::string> zoom_variable;
  if (!parts[0].empty()) zoom_variable = std::string(parts[0].substr(1));
  const std::vector<std::string_view> args(parts.begin() + 1, parts.end());

  common::ZoomRequest zoom;
  std::vector<common::CommandLineOption> options = common::StandardOptions();
  options.push_back(common::ZoomOption(zoom));
  const common::CommandLineOutcome outcome =
      common::ParseCommandLine(kDemo, options, args, [&](std::string_view name) {
        return name == common::kZoomVariable ? zoom_variable : std::nullopt;
      });

  const std::string usage = common::Usage(kDemo, options);
  if (outcome.run) {
    FUZZ_CHECK(outcome.output.empty() && outcome.errors.empty(), "a run prints nothing");
    FUZZ_CHECK(zoom.factor >= 1 && zoom.factor <= common::kMaxZoom, "zoom");
  } else if (outcome.exit_code == 0) {
    const std::string version = "demo " + std::string(common::Version()) + "\n";
    FUZZ_CHECK(outcome.output == usage || outcome.output == version, "help or version");
    FUZZ_CHECK(outcome.errors.empty(), "help or version prints no error");
  } else {
    FUZZ_CHECK(outcome.exit_code == 2, "a refusal ends with 2");
    FUZZ_CHECK(outcome.output.empty(), "a refusal prints nothing on stdout");
    const std::size_t newline = outcome.errors.find('\n');
    FUZZ_CHECK(newline != std::string::npos, "one line");
    const std::string_view line = std::string_view(outcome.errors).substr(0, newline);
    FUZZ_CHECK(line.starts_with("demo: "), "the line names the program");
    FUZZ_CHECK(line.size() <= 600, "the line is cut");
    FUZZ_CHECK(IsPrintable(line), "the line is printable UTF-8");
    FUZZ_CHECK(outcome.errors.substr(newline + 1) == "Spróbuj 'demo --help'.\n",
               "the hint follows, and nothing more");
  }
  return 0;
}
