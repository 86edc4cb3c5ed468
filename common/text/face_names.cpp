// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/face_names.h"

#include "common/base/utf.h"

namespace common {
namespace {

// Answers questions about font names from constant tables. A Windows face name is lowered in its
// ASCII letters and looked up to give a free family; from a family come its package and, through
// the same substitution, its generic CSS kind. The Symbol face is handled apart, by swapping Latin
// letters for Greek code points. The table keys must be in lower case, because only the name asked
// for is lowered before comparing.
struct FaceAlias {
  std::string_view name;  // lower case
  std::string_view family;
};

constexpr FaceAlias kAliases[] = {
    {"tahoma", "DejaVu Sans Condensed"},
    {"ms sans serif", "DejaVu Sans Condensed"},
    {"verdana", "DejaVu Sans"},
    {"arial", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"symbol", "DejaVu Sans Condensed"},
};

constexpr std::string_view kFreeFamilies[] = {"DejaVu Sans", "DejaVu Sans Condensed",
                                              "Liberation Sans", "Liberation Serif"};

struct FamilyPackage {
  std::string_view family;  // lower case
  std::string_view package;
};

// Debian 12's packages: the condensed faces are DejaVu's "extra" ones.
constexpr FamilyPackage kPackages[] = {
    {"dejavu sans", "fonts-dejavu-core"},
    {"dejavu sans condensed", "fonts-dejavu-extra"},
    {"liberation sans", "fonts-liberation"},
    {"liberation serif", "fonts-liberation"},
};

// The Greek letters the Symbol face shows for the Latin letters A..Z, a..z.
constexpr char32_t kSymbolUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                       0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                       0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                       0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
// Indexed by the letter's distance from 'a': 'm' is entry 12, the micro sign U+00B5 rather than
// the Greek mu.
constexpr char32_t kSymbolLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                       0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x00B5, 0x03BD,
                                       0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                       0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

}  // namespace

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  // Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters stay
  // intact.
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string SubstituteFace(std::string_view name) {
  const std::string lower = LowerAscii(name);
  for (const FaceAlias& alias : kAliases) {
    if (alias.name == lower) return std::string(alias.family);
  }
  return std::string(name);
}

std::span<const std::string_view> FreeFamilies() { return kFreeFamilies; }

// The view returned points into the constant table, so it stays valid after the call.
std::string_view FontPackage(std::string_view family) {
  const std::string lower = LowerAscii(family);
  for (const FamilyPackage& p : kPackages) {
    if (p.family == lower) return p.package;
  }
  return {};
}

bool IsSymbolFace(std::string_view name) { return LowerAscii(name) == "symbol"; }

std::string_view GenericFamily(std::string_view name) {
  const std::string family = LowerAscii(SubstituteFace(name));
  // "sans" has to be ruled out because a name passed through unchanged may hold both words, as in
  // "Some Sans Serif". "Times New Roman" becomes "liberation serif" and counts as serif.
  const bool serif =
      family.find("serif") != std::string::npos && family.find("sans") == std::string::npos;
  return serif ? "serif" : "sans-serif";
}

char32_t SymbolLetter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return kSymbolUpper[c - 'A'];
  if (c >= 'a' && c <= 'z') return kSymbolLower[c - 'a'];
  return c;
}

std::string SymbolToUnicode(std::string_view latin) {
  std::string out;
  // Each Greek letter in the tables takes two bytes in UTF-8 where the Latin one took one, so
  // doubling covers a text made only of letters.
  out.reserve(latin.size() * 2);
  for (std::size_t i = 0; i < latin.size();) {
    const std::size_t start = i;
    const char32_t cp = utf::NextCodePoint(latin, i);
    // A genuine U+FFFD in the text comes this way too, and is copied unchanged like the unreadable
    // bytes.
    if (cp == 0xFFFD) {
      out.append(latin.substr(start, i - start));  // keep bytes we cannot read
    } else {
      utf::AppendUtf8(out, SymbolLetter(cp));
    }
  }
  return out;
}

}  // namespace common
