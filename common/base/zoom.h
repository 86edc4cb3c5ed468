// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zoom factors for projectors, without a toolkit: what --zoom asks for, and
// the largest factor at which a window (or a window's content) fits an
// area. A factor is any real number; the front end scales its controls and
// draws its drawings afresh at it.
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr double kMaxZoom = 4;

struct ZoomRequest {
  double factor = 1;  // 1 to kMaxZoom
  bool fit = false;   // "fit": the largest factor that fits the screen
};

// "fit", or a number from 1 to kMaxZoom written with a point or a comma
// ("2", "1.5", "1,25"); nothing for anything else.
std::optional<ZoomRequest> ParseZoom(std::string_view text);

struct SizeF {
  double width = 0;
  double height = 0;
};

// The largest factor f, at most `most`, at which `content` times f plus a
// `frame` that does not grow fits `area`, rounded down to a thousandth so
// that sizes rounded to whole pixels still fit. Never below `least`: a
// content that does not fit even at `least` keeps `least`. An empty content
// fits at `most`.
double FittingFactor(SizeF content, SizeF frame, SizeF area, double most, double least = 1);

// A factor as a person reads it: at most two decimals, no zeros at the end,
// `separator` before the decimals ("1,5", "2").
std::string FactorText(double factor, std::string_view separator);

}  // namespace common
