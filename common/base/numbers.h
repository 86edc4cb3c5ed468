// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding and the three number formatters every label and readout uses.
// All formatters write the current decimal separator, never a thousands
// separator, and never a minus sign on a value that rounds to zero.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/extended.h"

namespace common {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, -2.5 -> -2).
std::int64_t Round(Extended x);

// General format, 15 significant digits; positional when the decimal exponent
// lies in -3 .. 15 digits before the point, otherwise "d.dddE[-]x".
std::string FloatToStr(Extended x);

// Fixed format with at most `precision` significant digits and exactly
// `digits` decimals; falls back to general format with `precision` digits
// when the integer part needs more than `precision` digits.
std::string FloatToStrF(Extended x, int precision, int digits);

std::string IntToStr(std::int32_t n);

// The regional decimal separator used by the formatters, in UTF-8 ("." until
// set): any the locale defines, multi-byte ones included (U+066B of Arabic
// locales). The Qt shell sets it from the system locale at start and on
// locale changes. An empty separator is taken as ".".
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string_view utf8);

}  // namespace common
