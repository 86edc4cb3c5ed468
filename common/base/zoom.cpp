// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/zoom.h"

#include <algorithm>
#include <cmath>

namespace common {

// Reads a zoom setting, computes the largest zoom that fits an area, and writes a factor as text.
// Parsing accepts "fit" or a plain decimal from 1 to kMaxZoom with point or comma, and returns
// nullopt for the rest. The functions keep no state and don't call each other.
std::optional<ZoomRequest> ParseZoom(std::string_view text) {
  if (text == "fit") return ZoomRequest{.factor = kMaxZoom, .fit = true};
  // Digits, at most one separator, at most three decimals: no exponents,
  // signs, spaces or locale-dependent parsing.
  if (text.empty() || text.size() > 8) return std::nullopt;
  double whole = 0;
  double fraction = 0;
  double unit = 1;
  bool after_separator = false;
  bool digits = false;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      if (after_separator || !digits) return std::nullopt;
      after_separator = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    if (after_separator) {
      unit /= 10;
      fraction += (c - '0') * unit;
    } else {
      whole = whole * 10 + (c - '0');
    }
  }
  if (text.back() == '.' || text.back() == ',' || unit < 0.001) return std::nullopt;
  const double factor = whole + fraction;
  if (factor < 1 || factor > kMaxZoom) return std::nullopt;
  return ZoomRequest{.factor = factor, .fit = false};
}

double FittingFactor(SizeF content, SizeF frame, SizeF area, double most, double least) {
  double factor = most;
  // A content side of zero or less sets no limit, which also avoids dividing by zero.
  if (content.width > 0) factor = std::min(factor, (area.width - frame.width) / content.width);
  if (content.height > 0) factor = std::min(factor, (area.height - frame.height) / content.height);
  // Rounds down so the content still fits: 1040 / 569 = 1.8278 becomes 1.827. The tiny addition
  // keeps a product just under a whole thousandth from losing a step.
  factor = std::floor(factor * 1000 + 1e-9) / 1000;
  // The lower bound wins even when the content then overflows the area.
  return std::max(factor, least);
}

std::string FactorText(double factor, std::string_view separator) {
  // Whole numbers, not printf: its decimal point follows the C locale.
  const long long hundredths = std::llround(factor * 100);
  std::string text = std::to_string(hundredths / 100);
  long long decimals = hundredths % 100;
  if (decimals == 0) return text;
  std::string digits = {static_cast<char>('0' + decimals / 10),
                        static_cast<char>('0' + decimals % 10)};
  // 1.5 gives "50" and is cut to "5", while 1.05 keeps "05".
  if (digits.back() == '0') digits.pop_back();
  return text + std::string(separator) + digits;
}

}  // namespace common
