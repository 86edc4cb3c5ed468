// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text through FreeType, with faces from the system's font source (fontconfig,
// font_source.h). The Windows face names the programs use are mapped onto
// free faces (face_names.h).
// A face that cannot be found gives one warning in the log (common/base/log.h) and
// a fallback face; with no usable face at all, text is measured as empty and
// draws nothing. MissingFaces tells which were missing, for a figure that
// must not be written in another face and a window that says so.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A glyph's outline as the raster fills it (the same face, size, hinting and
// synthetic style), in 1/64 pixel from the glyph's origin (its pen position
// on the baseline), y downwards: contours, each a move and then lines and
// quadratic or cubic Bézier curves back to its start; filled by the
// non-zero winding rule.
struct OutlineStep {
  enum class Kind : std::uint8_t { kMove, kLine, kQuadratic, kCubic };
  Kind kind = Kind::kMove;
  // The control points and then the end point (kMove and kLine: p[0];
  // kQuadratic: p[0], p[1]; kCubic: p[0] to p[2]), each {x, y}.
  std::array<std::array<long, 2>, 3> p{};
  friend bool operator==(const OutlineStep&, const OutlineStep&) = default;
};

struct OutlinedGlyph {
  int pen = 0;                       // whole pixels from the text's left to the glyph's origin
  std::vector<OutlineStep> outline;  // empty for a glyph without ink (a space)
};

// A text as DrawText sets it, with its cell's top-left at (0, 0): the
// glyphs' outlines at their pen positions (their origins on the baseline,
// `metrics.ascent` down), and the rows of underline and strike-out (as
// wide as the text) when the font has them. Empty (no glyphs, width 0)
// where DrawText draws nothing.
struct TextOutline {
  int width = 0;
  TextMetrics metrics;
  std::vector<OutlinedGlyph> glyphs;
  std::vector<Rect> rules;  // underline and strike-out, in the cell
};
TextOutline OutlineText(const TFont& font, std::string_view utf8);

// A free family (face_names.h) that a text asked for and the font source
// does not have: the text is drawn in the nearest face there is instead
// (the default family, or whatever the source offers).
struct MissingFace {
  std::string family;        // "DejaVu Sans Condensed"
  std::string_view package;  // the Debian package that installs it (FontPackage), or empty
  friend bool operator==(const MissingFace&, const MissingFace&) = default;
};

// The families missing among those the texts measured, drawn or outlined so
// far asked for, in the order of their names, each once.
std::vector<MissingFace> MissingFaces();
// Looks up the families the face names stand for (in their regular style)
// and returns those missing, in the order of their names, each once.
std::vector<MissingFace> CheckFaces(std::span<const std::string_view> names);

}  // namespace common
