// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text through FreeType, with faces from the system's font source (fontconfig,
// font_source.h). The Windows face names the programs use are mapped onto
// free faces (face_names.h).
// A face that cannot be found gives one warning in the log (common/base/log.h) and
// a fallback face; with no usable face at all, text is measured as empty and
// draws nothing.
#include <string>
#include <string_view>

#include "common/base/geometry.h"
#include "common/raster/bitmap.h"
#include "common/text/face_names.h"
#include "common/text/font.h"

namespace common {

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
