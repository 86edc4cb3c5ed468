/*
 * Converts between the encodings by way of single code points: UTF-8 to UTF-16 decodes through
 * Utf8ToUtf32, and both routes back to UTF-8 end in Append. Malformed input becomes U+FFFD at the
 * point where it is found, so the results are always well formed.
 */
#include "infowin/utf.h"

namespace infowin::utf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Picks the shortest form for the value. U+20AC falls in the three-byte branch and gives E2 82 AC.
// Surrogates and values above U+10FFFF are replaced first, as UTF-8 has no form for them.
void Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u32string Utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  // Enough for the whole result, since every code point uses up at least one byte.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs a sequence of this length. It exposes overlong forms: C0 80
    // decodes to 0, which is below 0x80, and is replaced.
    char32_t min = 0;
    if (b < 0x80) {
      out += b;
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, min = 0x10000;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      // Stops on the offending byte without consuming it. In E2 82 41 the first two bytes give one
      // U+FFFD and 41 is then read as "A".
      if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += kReplacement;
      i = j;  // resume after the bytes examined (always at least one)
      continue;
    }
    out += c;
    i = j;
  }
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (char32_t c : Utf8ToUtf32(utf8)) {
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here: the upper ten bits give D83D, the lower ten DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner is replaced alone; the unit after it is still read in its
      // own right.
      c = kReplacement;
    }
    Append(out, c);
  }
  return out;
}

}  // namespace infowin::utf
