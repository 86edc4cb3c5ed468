// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 / UTF-16 / UTF-32 conversions. A malformed UTF-8 byte becomes
// U+FFFD and decoding goes on with the next byte; nothing throws.
#include <string>
#include <string_view>

namespace common::utf {

// The code point starting at s[i]; i moves past it.
char32_t NextCodePoint(std::string_view s, std::size_t& i);
// Appends c as UTF-8 (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t c);

std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace common::utf
