// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures without a window: the command line's --set, --time, --export,
// --format and --scale, the bar positions a value stands for, and a
// program's drawing areas written as PNG (at a whole factor) or SVG.
//
// A program applies the request to its app layer as the window would have
// received it (bar moves, then Start and ticks), records its drawing areas
// (Program::Figure) and writes them with EncodeFigure.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli/command_line.h"
#include "common/gfx/recording.h"
#include "common/text/text.h"

namespace common::app {

struct FigureRequest {
  std::vector<std::string> settings{};  // "NAME=VALUE", in the order given
  std::optional<std::string> time{};    // --time, as given
  std::string file{};                   // --export: empty for none, "-" for stdout
  std::string format{};                 // "png", "svg" or empty (from the file's name)
  int scale = 1;                        // 1 to kMaxFigureScale
  bool scale_given = false;
};

inline constexpr int kMaxFigureScale = 3;

// The options filling `request`; --time only when `with_time`. The usage
// of --set shows `set_example`, the program's own ("f=50.3").
std::vector<CommandLineOption> FigureOptions(FigureRequest& request, bool with_time,
                                             std::string_view set_example);

// What is wrong with the request as a whole (empty when nothing): a setting
// without --export, a format that cannot be told, --scale with SVG. `svg`
// is set to the format.
std::string CheckFigureRequest(const FigureRequest& request, bool& svg);

// A bar a setting may move: the value at position `min` is `first`, each
// position further adds `step`, in `unit`.
struct SettingBar {
  std::string_view setting{};  // "f"
  std::string_view bar{};      // "freqbar"
  int min = 0;
  int max = 0;
  double first = 0;
  double step = 1;
  std::string_view unit{};  // "Hz", the same in every language
};

// The position that stands for `value` (a decimal number with a point or a
// comma) on the bar, or nothing when the bar cannot reach it exactly.
std::optional<int> PositionFor(const SettingBar& bar, std::string_view value);

class Program;

// --set over the bars a program's settings may move: moves the bars the
// settings name, in order, on `program` (its window shown), each to the
// position its value stands for. Returns the first setting's error line
// (malformed, unknown name, a value the bar cannot reach: with the bar's
// unit, range and step in the locale's numbers), or empty.
std::string ApplySettings(Program& program, std::span<const SettingBar> bars,
                          const std::vector<std::string>& settings);

// Splits "NAME=VALUE"; nothing when there is no '=' or either side is empty.
std::optional<std::pair<std::string, std::string>> SplitSetting(std::string_view setting);

// A number without zeros at the end: at most `decimals` decimals, written
// with `separator` (the errors pass the locale's, DecimalSeparator(); file
// names keep the point).
std::string PlainNumber(double value, int decimals = 3, std::string_view separator = ".");

// A number in the whole of `text` as std::from_chars reads it (general
// format, '.' as the point); false when the text is not one.
bool ParseDecimal(std::string_view text, double& value);

// Whether the file's name ends in `extension` (".svg", in lower case),
// in any case.
bool HasExtension(std::string_view file, std::string_view extension);

// The families and the Debian packages of missing faces as the kit's texts
// name them: "\"DejaVu Sans Condensed\", \"Liberation Sans\"" and
// "fonts-dejavu-extra, fonts-liberation" (each package once).
std::pair<std::string, std::string> MissingFaceNames(const std::vector<MissingFace>& missing);

// The figure's file: PNG of PlayBack(recording, scale), or SVG.
std::vector<std::uint8_t> EncodeFigure(const Recording& recording, bool svg, int scale);

// The whole of --export for a program: checks the request, lets `prepare`
// bring an app layer to the state asked for and record its figure (it
// returns an error line, or empty), and writes the file or the standard
// output. Returns the exit status: 0; 2 after a refused request, with its
// line and the hint of RefusalText (common/cli/command_line.h) on stderr; 1
// with one line when the file cannot be written, or when a face the figure
// is written in is missing (the line names it and its package; the figure,
// which would be drawn in another face, is not written). No display is
// needed.
int RunFigure(std::string_view program, const FigureRequest& request,
              const std::function<std::string(Recording& figure)>& prepare);

}  // namespace common::app
