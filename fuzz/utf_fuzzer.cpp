// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 / UTF-16 / UTF-32 conversions with any bytes. Checks, per input:
//  - NextCodePoint always moves on by 1 to 4 bytes and gives a code point
//    (never a surrogate or a value past U+10FFFF);
//  - decoding gives as many code points as NextCodePoint steps;
//  - valid UTF-8 (by a strict check of our own) comes back unchanged through
//    UTF-32 and UTF-16; any input comes back as valid UTF-8, and converting
//    that again changes nothing;
//  - any UTF-16 (lone surrogates included) and any UTF-32 value encode as
//    valid UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/base/utf.h"
#include "fuzz/check.h"

namespace {

using namespace common::utf;

bool IsCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Whether `s` is well-formed UTF-8 (shortest forms, no surrogates, at most
// U+10FFFF), checked byte by byte.
bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, c = b & 0x07;
    } else {
      return false;
    }
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || !IsCodePoint(c)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::size_t steps = 0;
  for (std::size_t i = 0; i < bytes.size(); ++steps) {
    const std::size_t before = i;
    const char32_t c = NextCodePoint(bytes, i);
    FUZZ_CHECK(i > before && i - before <= 4 && i <= bytes.size(), "step");
    FUZZ_CHECK(IsCodePoint(c), "code point");
  }

  const std::u32string utf32 = Utf8ToUtf32(bytes);
  FUZZ_CHECK(utf32.size() == steps, "one code point per step");
  const std::string again = Utf32ToUtf8(utf32);
  FUZZ_CHECK(IsValidUtf8(again), "re-encoded text is valid");
  FUZZ_CHECK(Utf32ToUtf8(Utf8ToUtf32(again)) == again, "valid text is kept through UTF-32");
  FUZZ_CHECK(Utf16ToUtf8(Utf8ToUtf16(again)) == again, "valid text is kept through UTF-16");
  if (IsValidUtf8(bytes)) FUZZ_CHECK(again == bytes, "valid input is kept");

  // The same bytes as UTF-16 and UTF-32 units, whatever they hold.
  std::u16string units16(size / 2, u'\0');
  for (std::size_t k = 0; k < units16.size(); ++k)
    units16[k] = static_cast<char16_t>(data[2 * k] | data[2 * k + 1] << 8);
  FUZZ_CHECK(IsValidUtf8(Utf16ToUtf8(units16)), "any UTF-16 encodes as valid UTF-8");
  std::u32string units32(size / 4, U'\0');
  for (std::size_t k = 0; k < units32.size(); ++k) {
    units32[k] = static_cast<char32_t>(data[4 * k] | data[4 * k + 1] << 8 | data[4 * k + 2] << 16 |
                                       static_cast<std::uint32_t>(data[4 * k + 3]) << 24);
  }
  FUZZ_CHECK(IsValidUtf8(Utf32ToUtf8(units32)), "any UTF-32 encodes as valid UTF-8");
  return 0;
}
