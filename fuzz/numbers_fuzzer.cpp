// SPDX-License-Identifier: GPL-3.0-or-later
// The number formatters with any value, any precision and digits, and any
// decimal separator (any bytes, empty included). Checks, per input:
//  - the text with a separator is the text with "." where that separator
//    stands (an empty one counts as "."), and nothing else changes;
//  - no minus sign on a value that rounds to zero;
//  - read back, the text lies within what its digits allow of the value;
//  - Round is within a half, halves to the even neighbour.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/base/numbers.h"
#include "fuzz/check.h"

namespace {

using common::Extended;

// A value from the input: a whole number times a power of two (every finite
// long double is one), or one of the special values.
Extended ValueFrom(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 15)) {
    case 0:
      return std::numeric_limits<Extended>::quiet_NaN();
    case 1:
      return std::numeric_limits<Extended>::infinity();
    case 2:
      return -std::numeric_limits<Extended>::infinity();
    case 3:
      return -0.0L;
    default:
      break;
  }
  const auto mantissa = in.ConsumeIntegral<std::int64_t>();
  const int exponent = in.ConsumeIntegralInRange(-16500, 16400);
  return std::ldexp(static_cast<Extended>(mantissa), exponent);
}

// `text` with its "." (at most one) replaced by `separator`.
std::string WithSeparator(std::string text, const std::string& separator) {
  const std::size_t dot = text.find('.');
  FUZZ_CHECK(dot == std::string::npos || text.find('.', dot + 1) == std::string::npos,
             text.c_str());
  if (dot != std::string::npos) text.replace(dot, 1, separator);
  return text;
}

// A minus sign only before a digit other than 0 (or INF).
void CheckSign(const std::string& text) {
  if (text.empty() || text[0] != '-') return;
  const std::size_t end = std::min(text.find('E'), text.size());
  const bool nonzero = text.find_first_of("123456789I") < end;
  FUZZ_CHECK(nonzero, text.c_str());
}

// The text read back lies within `tolerance` of x.
void CheckValue(const std::string& text, Extended x, Extended tolerance) {
  if (!std::isfinite(x)) {
    FUZZ_CHECK(text == (std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF"), text.c_str());
    return;
  }
  char* end = nullptr;
  const Extended back = std::strtold(text.c_str(), &end);
  FUZZ_CHECK(end == text.c_str() + text.size(), text.c_str());
  // Values too small for full precision, or rounded past the largest one.
  if (std::fabs(x) < LDBL_MIN || !std::isfinite(back)) return;
  FUZZ_CHECK(std::fabs(back - x) <= tolerance, text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string separator = in.ConsumeRandomLengthString(8);
  const Extended x = ValueFrom(in);
  const int precision = in.ConsumeIntegral<int>();
  const int digits = in.ConsumeIntegral<int>();
  const auto n = in.ConsumeIntegral<std::int32_t>();

  common::SetDecimalSeparator(".");
  const std::string general = common::FloatToStr(x);
  const std::string fixed = common::FloatToStrF(x, precision, digits);
  const std::string whole = common::IntToStr(n);

  common::SetDecimalSeparator(separator);
  const std::string shown = separator.empty() ? "." : separator;
  FUZZ_CHECK(common::DecimalSeparator() == shown, "separator kept");
  FUZZ_CHECK(common::FloatToStr(x) == WithSeparator(general, shown), general.c_str());
  FUZZ_CHECK(common::FloatToStrF(x, precision, digits) == WithSeparator(fixed, shown),
             fixed.c_str());
  FUZZ_CHECK(common::IntToStr(n) == whole, whole.c_str());
  common::SetDecimalSeparator(".");

  CheckSign(general);
  CheckSign(fixed);
  // 15 significant digits.
  CheckValue(general, x, std::fabs(x) * 1e-14L);
  // At most p significant digits and exactly d decimals (clamped to 1 .. 18
  // and 0 .. 18); in general format p significant digits.
  const int p = std::clamp(precision, 1, 18);
  const int d = std::clamp(digits, 0, 18);
  const Extended by_digits = fixed.find('E') == std::string::npos ? std::pow(10.0L, -d) / 2 : 0;
  CheckValue(fixed, x, (by_digits + std::fabs(x) * 5 * std::pow(10.0L, -p)) * 1.001L);
  FUZZ_CHECK(std::strtol(whole.c_str(), nullptr, 10) == n, whole.c_str());

  if (std::fabs(x) < 0x1p62L) {
    const Extended r = static_cast<Extended>(common::Round(x));
    FUZZ_CHECK(std::fabs(r - x) <= 0.5L, general.c_str());
    if (std::fabs(r - x) == 0.5L) FUZZ_CHECK(std::fmod(r, 2) == 0, general.c_str());
  }
  return 0;
}
