// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rich text of the Description window in our own terms: the format of a
// run (face, character set, height and offset in twips, automatic or fixed
// colour, four effects), a mask naming some of its attributes, and the
// finished text as paragraphs of runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/raster/colors.h"
#include "common/text/font.h"

namespace infowin {

// Longest face name a format keeps, in UTF-16 code units.
inline constexpr int kFaceNameMax = 31;

// Character sets the texts use.
inline constexpr std::uint8_t kSymbolCharset = 2;
inline constexpr std::uint8_t kEastEuropeCharset = 238;

// Attributes of a run format, as bits. The four effect bits equal the font
// style bits (fsBold ... fsStrikeOut), so a style set is also their mask.
enum class FormatMask : std::uint16_t {
  kNone = 0,
  kBold = common::fsBold,
  kItalic = common::fsItalic,
  kUnderline = common::fsUnderline,
  kStrikeOut = common::fsStrikeOut,
  kFace = 1 << 4,
  kCharset = 1 << 5,
  kHeight = 1 << 6,
  kOffset = 1 << 7,
  kColor = 1 << 8,
  kEffects = kBold | kItalic | kUnderline | kStrikeOut,
  kAll = kEffects | kFace | kCharset | kHeight | kOffset | kColor,
};

constexpr FormatMask operator|(FormatMask a, FormatMask b) {
  return static_cast<FormatMask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr FormatMask operator&(FormatMask a, FormatMask b) {
  return static_cast<FormatMask>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr FormatMask operator~(FormatMask a) { return FormatMask::kAll & FormatMask(~unsigned(a)); }
constexpr FormatMask& operator&=(FormatMask& a, FormatMask b) { return a = a & b; }
constexpr FormatMask& operator|=(FormatMask& a, FormatMask b) { return a = a | b; }
// Whether the mask holds every bit of `bits`.
constexpr bool Has(FormatMask mask, FormatMask bits) { return (mask & bits) == bits; }
// The effect bits of a style set.
constexpr FormatMask EffectsOf(common::TFontStyles style) {
  return FormatMask(style) & FormatMask::kEffects;
}

// The format of a run. The colour common::clWindowText stands for automatic
// colour (the system's window-text colour); any other colour is fixed.
struct RunFormat {
  std::string face;                             // UTF-8, at most kFaceNameMax UTF-16 code units
  std::uint8_t charset = 0;                     // kEastEuropeCharset, kSymbolCharset, ...
  int height = 0;                               // twips (1/20 point)
  int offset = 0;                               // twips above the baseline (negative: below)
  common::TColor color = common::clWindowText;  // a real colour, or automatic
  common::TFontStyles effects = 0;              // fsBold | fsItalic | fsUnderline | fsStrikeOut

  bool IsAutoColor() const { return color == common::clWindowText; }
  bool operator==(const RunFormat&) const = default;
};

// A UTF-8 face name up to its first zero, cut to its first kFaceNameMax
// UTF-16 code units, never in the middle of a surrogate pair.
std::string CutFaceName(std::string_view utf8);

struct TextRun {
  std::string text;  // UTF-8, never empty, no paragraph break inside
  RunFormat format;
  bool operator==(const TextRun&) const = default;
};

struct Paragraph {
  std::vector<TextRun> runs;
  std::string Text() const;
};

struct Document {
  std::vector<Paragraph> paragraphs;  // at least one (possibly empty) paragraph
  // The text with paragraphs separated by '\n'.
  std::string PlainText() const;
  std::size_t RunCount() const;
};

}  // namespace infowin
