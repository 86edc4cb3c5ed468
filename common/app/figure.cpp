// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/figure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "common/gfx/playback.h"
#include "common/gfx/svg.h"
#include "common/i18n/kit_texts.h"
#include "common/raster/png.h"

namespace common::app {

std::vector<CommandLineOption> FigureOptions(FigureRequest& request, bool with_time) {
  const KitTexts& t = KitText();
  std::vector<CommandLineOption> options;
  CommandLineOption set;
  set.long_name = "--set";
  set.value_name = "NAME=VALUE";
  set.help = t.set_option;
  set.apply = [&request](std::string_view value) -> std::string {
    request.settings.emplace_back(value);
    return {};
  };
  options.push_back(set);
  if (with_time) {
    CommandLineOption time;
    time.long_name = "--time";
    time.value_name = "SECONDS";
    time.help = t.time_option;
    time.apply = [&request](std::string_view value) -> std::string {
      request.time = std::string(value);
      return {};
    };
    options.push_back(time);
  }
  CommandLineOption file;
  file.long_name = "--export";
  file.value_name = "FILE";
  file.help = t.export_option;
  file.apply = [&request](std::string_view value) -> std::string {
    request.file = std::string(value);
    return {};
  };
  options.push_back(file);
  CommandLineOption format;
  format.long_name = "--format";
  format.value_name = "png|svg";
  format.help = t.format_option;
  format.apply = [&request](std::string_view value) -> std::string {
    if (value != "png" && value != "svg") return std::string(KitText().format_unknown);
    request.format = std::string(value);
    return {};
  };
  options.push_back(format);
  CommandLineOption scale;
  scale.long_name = "--scale";
  scale.value_name = "N";
  scale.help = t.scale_option;
  scale.apply = [&request](std::string_view value) -> std::string {
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kMaxFigureScale)
      return std::string(KitText().scale_out_of_range);
    request.scale = value[0] - '0';
    request.scale_given = true;
    return {};
  };
  options.push_back(scale);
  return options;
}

std::string CheckFigureRequest(const FigureRequest& request, bool& svg) {
  if (request.file.empty()) {
    if (!request.settings.empty() || request.time || !request.format.empty() || request.scale_given)
      return std::string(KitText().figure_needs_export);
    return {};
  }
  std::string format = request.format;
  if (format.empty()) {
    if (HasExtension(request.file, ".png")) format = "png";
    if (HasExtension(request.file, ".svg")) format = "svg";
    // The standard output without --format: PNG.
    if (request.file == "-") format = "png";
  }
  if (format.empty()) return FillText(KitText().format_unclear, {request.file});
  svg = format == "svg";
  return {};
}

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

std::optional<int> PositionFor(const SettingBar& bar, std::string_view value) {
  std::string text(value);
  for (char& c : text)
    if (c == ',') c = '.';
  double number = 0;
  if (!ParseDecimal(text, number) || !std::isfinite(number)) return std::nullopt;
  const double steps = (number - bar.first) / bar.step;
  const double nearest = std::round(steps);
  if (std::abs(steps - nearest) > 1e-6) return std::nullopt;
  if (nearest < 0 || nearest > bar.max - bar.min) return std::nullopt;
  return bar.min + static_cast<int>(nearest);
}

std::optional<std::pair<std::string, std::string>> SplitSetting(std::string_view setting) {
  const std::size_t equals = setting.find('=');
  if (equals == std::string_view::npos || equals == 0 || equals + 1 == setting.size())
    return std::nullopt;
  return std::pair{std::string(setting.substr(0, equals)), std::string(setting.substr(equals + 1))};
}

std::string PlainNumber(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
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
  Recording figure;
  if (error.empty()) error = prepare(figure);
  if (!error.empty()) {
    std::cerr << name << ": " << error << "\n";
    return 2;
  }
  const std::vector<std::uint8_t> bytes = EncodeFigure(figure, svg, svg ? 1 : request.scale);
  const auto size = static_cast<std::streamsize>(bytes.size());
  bool written = false;
  if (request.file == "-") {
    std::cout.write(reinterpret_cast<const char*>(bytes.data()), size);
    std::cout.flush();
    written = static_cast<bool>(std::cout);
  } else {
    std::ofstream out(request.file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), size);
    out.close();
    written = static_cast<bool>(out);
  }
  if (!written) {
    std::cerr << FillText(KitText().cannot_write_file, {name, QuotedArgument(request.file)})
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace common::app
