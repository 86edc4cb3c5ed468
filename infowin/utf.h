#pragma once
// Small UTF-8 / UTF-16 / UTF-32 conversions used by the rich-text box.
// Malformed UTF-8 bytes become U+FFFD; nothing throws.
#include <string>
#include <string_view>

namespace infowin::utf {

std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace infowin::utf
