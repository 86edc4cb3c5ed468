// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace common {
namespace {

std::string g_decimal_separator = ".";

// A finite non-negative value as significant digits d1 d2 ... (no leading or
// trailing zeros) and an exponent e: value = 0.d1d2... x 10^e. No digits
// means zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Decimal digits of |x|, rounded half up (on the first dropped digit) to at
// most `max_significant` significant digits and at most `max_decimals` digits
// after the decimal point.
Decimal ToDecimal(Extended x, int max_significant, int max_decimals) {
  // 60 significant digits, correctly rounded by the C library: far more than
  // the 64-bit significand needs for the first 18 digits to be exact.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.59Le", std::fabs(x));
  Decimal d;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  d.exponent = std::atoi(p + 1) + 1;
  if (d.digits.find_first_not_of('0') == std::string::npos) return {};

  const long keep_by_decimals = static_cast<long>(d.exponent) + max_decimals;
  const long keep = std::min<long>(max_significant, keep_by_decimals);
  if (keep < 0) return {};
  const bool round_up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (round_up) {
    // Carry from the last kept digit; a carry out of the first digit makes
    // the value 10^exponent.
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
      ++d.digits[i - 1];
    } else {
      d.digits.assign(1, '1');
      ++d.exponent;
    }
  }
  const std::size_t last = d.digits.find_last_not_of('0');
  if (last == std::string::npos) return {};
  d.digits.resize(last + 1);
  return d;
}

std::string Special(Extended x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// General format of rounded digits: positional when -3 <= exponent <= limit,
// scientific otherwise.
std::string General(bool negative, const Decimal& d, int limit) {
  if (d.digits.empty()) return "0";
  std::string out = negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent > limit || d.exponent < -3) {
    out += d.digits[0];
    if (n > 1) {
      out += g_decimal_separator;
      out.append(d.digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(d.exponent - 1);
    return out;
  }
  if (d.exponent <= 0) {
    out += '0';
    out += g_decimal_separator;
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += d.digits;
    return out;
  }
  if (n <= d.exponent) {
    out += d.digits;
    out.append(static_cast<std::size_t>(d.exponent - n), '0');
    return out;
  }
  out.append(d.digits, 0, static_cast<std::size_t>(d.exponent));
  out += g_decimal_separator;
  out.append(d.digits, static_cast<std::size_t>(d.exponent), std::string::npos);
  return out;
}

constexpr int kMaxDigits = 18;  // what a 64-bit significand carries

}  // namespace

std::int64_t Round(Extended x) {
  // llrint rounds in the current mode, which the programs never change from
  // the default: to nearest, ties to even. (nearbyint would give the same
  // result but saves and restores the floating-point state on every call.)
  return static_cast<std::int64_t>(std::llrint(x));
}

std::string FloatToStr(Extended x) {
  if (!std::isfinite(x)) return Special(x);
  return General(std::signbit(x), ToDecimal(x, 15, 1 << 20), 15);
}

std::string FloatToStrF(Extended x, int precision, int digits) {
  if (!std::isfinite(x)) return Special(x);
  precision = std::clamp(precision, 1, kMaxDigits);
  digits = std::clamp(digits, 0, kMaxDigits);
  const bool negative = std::signbit(x);
  const Decimal d = ToDecimal(x, precision, digits);
  if (d.exponent > precision) {
    return General(negative, ToDecimal(x, precision, 1 << 20), precision);
  }
  std::string out = negative && !d.digits.empty() ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  auto digit_at = [&](int i) {
    return i >= 0 && i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
  };
  if (d.exponent <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.exponent; ++i) out += digit_at(i);
  }
  if (digits > 0) {
    out += g_decimal_separator;
    for (int i = 0; i < digits; ++i) out += digit_at(d.exponent + i);
  }
  return out;
}

std::string IntToStr(std::int32_t n) { return std::to_string(n); }

const std::string& DecimalSeparator() { return g_decimal_separator; }

void SetDecimalSeparator(std::string_view utf8) {
  g_decimal_separator = utf8.empty() ? std::string(".") : std::string(utf8);
}

}  // namespace common
