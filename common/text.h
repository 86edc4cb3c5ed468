// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text through FreeType, with faces found by fontconfig. The Windows face
// names the programs use are mapped onto free faces:
//   "Tahoma", "MS Sans Serif"            -> DejaVu Sans Condensed
//   "Verdana"                            -> DejaVu Sans
//   "Arial"                              -> Liberation Sans
//   "Times New Roman"                    -> Liberation Serif
//   "Symbol": its Latin letters become the Greek letters they show
//             (W -> Ω, m -> µ, w -> ω, j -> ϕ, ...) in the default face.
// A face that cannot be found gives one warning in the log (common/log.h) and
// a fallback face; with no usable face at all, text is measured as empty and
// draws nothing.
#include <string>
#include <string_view>

#include "common/bitmap.h"
#include "common/font.h"
#include "common/geometry.h"

namespace common {

// The free family that stands for a face name; unknown names pass through.
std::string SubstituteFace(std::string_view name);
bool IsSymbolFace(std::string_view name);
// UTF-8 text with every Latin letter replaced by the Greek letter the Symbol
// face shows in its place; other characters are kept.
std::string SymbolToUnicode(std::string_view latin);

struct TextMetrics {
  int ascent = 0;      // pixels above the baseline in the cell
  int descent = 0;     // pixels below the baseline in the cell
  int cellHeight = 0;  // ascent + descent
  int emPixels = 0;    // the character height without internal leading
};

// Cell metrics of a font (the same for every text in that font).
TextMetrics FontMetrics(const TFont& font);
// Advance width in pixels of a UTF-8 text.
int TextWidth(const TFont& font, std::string_view utf8);
// Draws the text with the cell's top-left at (x, y). When `background` is
// set, the cell (text width x cell height) is filled with it first. Clipped
// to the bitmap. Returns the text width. When `drawn` is set, it receives a
// box holding every pixel changed: the cell, and glyph parts that reach out
// of it (clipped to the bitmap; empty when nothing was drawn).
int DrawText(Bitmap& target, int x, int y, const TFont& font, std::string_view utf8,
             const TColor* background, Rect* drawn = nullptr);

}  // namespace common
