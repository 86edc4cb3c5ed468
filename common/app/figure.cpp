// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/figure.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "common/app/program.h"
#include "common/base/file_write.h"
#include "common/base/numbers.h"
#include "common/gfx/playback.h"
#include "common/gfx/svg.h"
#include "common/i18n/kit_texts.h"
#include "common/raster/png.h"

namespace common::app {

namespace {

// Produces a figure file from command-line options, without a window. The options fill a
// FigureRequest, and RunFigure checks it, lets the caller's prepare record the drawing, encodes
// the recording as PNG or SVG and writes it to a file or the standard output. ApplySettings turns
// the request's NAME=VALUE texts into bar moves on a Program. Checks report failure as a text to
// show, with an empty string for success; RunFigure returns 2 for a refused request, 1 for a
// failure after that and 0 when the figure is written.
bool StandardOutputIsTerminal() {
#if defined(_WIN32)
  return _isatty(_fileno(stdout)) != 0;
#else
  return isatty(fileno(stdout)) != 0;
#endif
}

// A figure's option (Scope::kFigure): never with a window's.
CommandLineOption Option(std::string_view name, std::string_view value_name, std::string_view help,
                         std::function<std::string(std::string_view value)> apply) {
  CommandLineOption option = SettingOption(name, value_name, "", help, std::move(apply));
  option.scope = CommandLineOption::Scope::kFigure;
  return option;
}

}  // namespace

// The returned options hold a reference to request, so it must outlive them.
std::vector<CommandLineOption> FigureOptions(FigureRequest& request, bool with_time,
                                             std::string_view set_example) {
  const KitTexts& t = KitText();
  std::vector<CommandLineOption> options;
  options.push_back(Option("--set", "NAME=VALUE", FillText(t.set_option, {set_example}),
                           [&request](std::string_view v) {
                             // Kept as text and in order, because the bars that could check it are
                             // not known here; ApplySettings judges it later.
                             request.settings.emplace_back(v);
                             return std::string();
                           }));
  if (with_time) {
    options.push_back(Option("--time", "SECONDS", t.time_option, [&request](std::string_view v) {
      request.time = std::string(v);
      return std::string();
    }));
  }
  options.push_back(Option("--export", "FILE", t.export_option, [&request](std::string_view v) {
    if (v.empty()) return std::string(KitText().export_empty);
    request.file = std::string(v);
    return std::string();
  }));
  options.push_back(Option("--format", "png|svg", t.format_option, [&request](std::string_view v) {
    if (v != "png" && v != "svg") return std::string(KitText().format_unknown);
    request.format = std::string(v);
    return std::string();
  }));
  options.push_back(Option("--scale", "N", t.scale_option, [&request](std::string_view v) {
    // Accepts one digit from 1 to kMaxFigureScale, which works only while that limit is at most 9.
    if (v.size() != 1 || v[0] < '1' || v[0] > '0' + kMaxFigureScale)
      return std::string(KitText().scale_out_of_range);
    request.scale = v[0] - '0';
    // Remembered apart from the number, so that even --scale 1 can be refused for an SVG.
    request.scale_given = true;
    return std::string();
  }));
  return options;
}

// Sets svg only once a format is settled. On an earlier return it keeps the caller's value, so the
// caller must initialize it.
std::string CheckFigureRequest(const FigureRequest& request, bool& svg) {
  if (request.file.empty()) {
    // Without --export the other options would have no effect, so they are refused rather than
    // ignored.
    if (!request.settings.empty() || request.time || !request.format.empty() || request.scale_given)
      return std::string(KitText().figure_needs_export);
    return {};
  }
  // An explicit --format wins over the extension: "a.svg" with --format png is written as PNG.
  std::string format = request.format;
  if (format.empty()) {
    if (HasExtension(request.file, ".png")) format = "png";
    if (HasExtension(request.file, ".svg")) format = "svg";
    // The standard output without --format: PNG.
    if (request.file == "-") format = "png";
  }
  if (format.empty()) return FillText(KitText().format_unclear, {QuotedArgument(request.file)});
  svg = format == "svg";
  // An SVG has no pixels to multiply.
  if (svg && request.scale_given) return std::string(KitText().scale_without_png);
  return {};
}

// Only the file's letters are folded, so extension must be given in lower case: "A.PNG" matches
// ".png". The folding covers ASCII alone and does not depend on the locale.
bool HasExtension(std::string_view file, std::string_view extension) {
  if (file.size() < extension.size()) return false;
  const std::string_view end = file.substr(file.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    char c = end[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != extension[i]) return false;
  }
  return true;
}

// The whole text must be a number, so "12x" fails. Use value only when the result is true, since a
// failed parse may or may not have written to it.
bool ParseDecimal(std::string_view text, double& value) {
#if defined(__EMSCRIPTEN__)
  // Emscripten's C++ library has no floating-point from_chars: strtod in the
  // C locale, without what from_chars refuses (leading space or '+', hex).
  if (text.empty() || text.find_first_of(" \t\n\v\f\r+xXpP") != std::string_view::npos)
    return false;
  const std::string copy(text);
  char* stop = nullptr;
  value = std::strtod(copy.c_str(), &stop);
  return stop == copy.c_str() + copy.size();
#else
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && rest == end;
#endif
}

// Finds the position whose value is the one typed. With first = 30, step = 0.1 and min = 0, "50.3"
// or "50,3" gives position 203, while "50.35" lies between two positions and gives none.
std::optional<int> PositionFor(const SettingBar& bar, std::string_view value) {
  std::string text(value);
  for (char& c : text)
    if (c == ',') c = '.';
  double number = 0;
  // The parser also accepts "inf" and "nan", which have no position.
  if (!ParseDecimal(text, number) || !std::isfinite(number)) return std::nullopt;
  const double steps = (number - bar.first) / bar.step;
  const double nearest = std::round(steps);
  // The tolerance is in steps, not in the bar's unit. It absorbs binary rounding, as when 20.3 /
  // 0.1 comes out slightly off 203.
  if (std::abs(steps - nearest) > 1e-6) return std::nullopt;
  // Checked while still a double, so the conversion to int below cannot overflow, whatever number
  // was typed.
  if (nearest < 0 || nearest > bar.max - bar.min) return std::nullopt;
  return bar.min + static_cast<int>(nearest);
}

// Applies the settings in order and stops at the first bad one; bars moved before it stay moved.
// When a name is given twice, the later value stands.
std::string ApplySettings(Program& program, std::span<const SettingBar> bars,
                          const std::vector<std::string>& settings) {
  const KitTexts& t = KitText();
  for (const std::string& setting : settings) {
    const auto split = SplitSetting(setting);
    if (!split) return FillText(t.setting_malformed, {QuotedArgument(setting)});
    const SettingBar* bar = nullptr;
    std::string names;
    // Runs on after a match because it also collects all the names for the message about an
    // unknown one.
    for (const SettingBar& b : bars) {
      if (b.setting == split->first) bar = &b;
      names += (names.empty() ? "" : ", ") + std::string(b.setting);
    }
    if (!bar) return FillText(t.setting_unknown, {QuotedArgument(split->first), names});
    const std::optional<int> position = PositionFor(*bar, split->second);
    if (!position) {
      const std::string& point = DecimalSeparator();
      return FillText(
          t.setting_unreachable,
          {QuotedArgument(setting), bar->setting, bar->unit, PlainNumber(bar->first, 3, point),
           PlainNumber(bar->first + bar->step * (bar->max - bar->min), 3, point),
           PlainNumber(bar->step, 3, point)});
    }
    program.BarMoved(bar->bar, *position);
  }
  return {};
}

std::optional<std::pair<std::string, std::string>> SplitSetting(std::string_view setting) {
  // Splits at the first '=', so "a=b=c" gives "a" and "b=c". An empty name or value is refused,
  // and spaces are kept.
  const std::size_t equals = setting.find('=');
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == setting.size())
    return std::nullopt;
  return std::pair{std::string(setting.substr(0, equals)), std::string(setting.substr(equals + 1))};
}

std::string PlainNumber(double value, int decimals, std::string_view separator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  const std::size_t point = text.find('.');
  // Zeros are stripped only after a point, so 100 with no decimals stays "100". With three
  // decimals "0.500" becomes "0.5" and "110.000" becomes "110".
  if (point != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') {
      text.pop_back();
    } else {
      text.replace(point, 1, separator);
    }
  }
  // A small negative number such as -0.0001 at three decimals is cut down to "-0".
  if (text == "-0") text = "0";
  return text;
}

std::pair<std::string, std::string> MissingFaceNames(const std::vector<MissingFace>& missing) {
  std::string families;
  std::string packages;
  std::vector<std::string_view> listed;
  for (const MissingFace& face : missing) {
    families += (families.empty() ? "\"" : ", \"") + face.family + "\"";
    // A face without a known package still has its family listed. Faces that share a package name
    // it once, so the list can serve as one install request.
    if (face.package.empty() ||
        std::find(listed.begin(), listed.end(), face.package) != listed.end())
      continue;
    listed.push_back(face.package);
    packages += (packages.empty() ? "" : ", ") + std::string(face.package);
  }
  return {families, packages};
}

std::vector<std::uint8_t> EncodeFigure(const Recording& recording, bool svg, int scale) {
  if (svg) {
    const std::string text = ToSvg(recording);
    return {text.begin(), text.end()};
  }
  return EncodePng(PlayBack(recording, scale));
}

int RunFigure(std::string_view program, const FigureRequest& request,
              const std::function<std::string(Recording& figure)>& prepare) {
  const std::string name(program);
  bool svg = false;
  std::string error = CheckFigureRequest(request, svg);
  // A PNG is binary: never onto a terminal (an SVG is text).
  if (error.empty() && request.file == "-" && !svg && StandardOutputIsTerminal())
    error = std::string(KitText().export_to_terminal);
  Recording figure;
  // Skipped after an earlier error, so a refused request costs no drawing and the first message is
  // the one shown.
  if (error.empty()) error = prepare(figure);
  if (!error.empty()) {
    std::cerr << RefusalText(name, error);
    return 2;
  }
  // The encoded bytes are complete before anything is written, so the missing-face check below can
  // still stop without leaving any output.
  const std::vector<std::uint8_t> bytes = EncodeFigure(figure, svg, svg ? 1 : request.scale);
  // A face the figure is written in is missing: the file would not be the
  // figure the window shows.
  if (const std::vector<MissingFace> missing = MissingFaces(); !missing.empty()) {
    const auto [families, packages] = MissingFaceNames(missing);
    std::cerr << FillText(KitText().faces_missing, {name, families, packages}) << "\n";
    return 1;
  }
  if (request.file == "-") {
    // Cleared first because a failed fwrite need not set errno; an old value would then name the
    // wrong reason, and EIO stands in when none is given. The flush belongs to the check, since a
    // full disk may show only when the buffer is written out.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      const int code = errno != 0 ? errno : EIO;
      std::cerr << FillText(KitText().cannot_write_output, {name, ErrorReasonText(code)}) << "\n";
      return 1;
    }
    return 0;
  }
  // Beside the file and renamed over it when whole: a failure keeps the old
  // file. The name is UTF-8 (on Windows too).
  if (const int code = WriteFileSafely(request.file, bytes); code != 0) {
    // The reason comes from the function's result, not from errno, so nothing has to be cleared
    // beforehand as it is for the standard output.
    std::cerr << FillText(KitText().cannot_write_file,
                          {name, QuotedArgument(request.file), ErrorReasonText(code)})
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace common::app
