// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FreeType renderer behind text.h; private to common/ (namespace
// common::detail). It asks a FontSource (font_source.h) for the face files.
// The free functions of text.h use one engine over SystemFontSource(); tests
// can build engines over chosen font folders (or none) to see the fallbacks,
// or over registered font files.
//
// Sizes: Height < 0 asks for an em of -Height pixels; Height > 0 for a cell
// (ascent + descent) of Height pixels, the em being scaled to fit; Height 0
// is taken as the default -11. Ascent and descent come from the face's
// Windows metrics (OS/2 usWinAscent / usWinDescent, else hhea), rounded to
// whole pixels. Sizes are limited to kMaxPixels.
//
// Caches: one FT_Face per font file, the resolved face per (name, bold,
// italic), and the rendered glyphs per (face, em size, synthetic style, code
// point), so repeated texts rasterise nothing new.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/text/font.h"
#include "common/text/font_source.h"
#include "common/text/text.h"

namespace common::detail {

inline constexpr int kMaxPixels = 1000;

class TextEngine {
 public:
  // Faces from SystemFontSource().
  TextEngine();
  // Faces only from the font files in these folders (not their subfolders),
  // through fontconfig.
  explicit TextEngine(const std::vector<std::string>& font_dirs);
  // Faces from `source` (none when it is null).
  explicit TextEngine(std::unique_ptr<FontSource> source);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  TextMetrics Metrics(const TFont& font);
  int Width(const TFont& font, std::string_view utf8);
  // DrawText of text.h.
  int Draw(Bitmap& target, int x, int y, const TFont& font, std::string_view utf8,
           const TColor* background, Rect* drawn = nullptr);
  // OutlineText of text.h.
  TextOutline Outline(const TFont& font, std::string_view utf8);

  // MissingFaces and CheckFaces of text.h.
  std::vector<MissingFace> MissingFaces() const;
  std::vector<MissingFace> CheckFaces(std::span<const std::string_view> names);

  // How many glyph images have been rasterised so far (the cache's misses).
  std::size_t RenderedGlyphs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The engine over the system's fonts, created on first use and kept to the
// end of the process.
TextEngine& SystemTextEngine();

}  // namespace common::detail
