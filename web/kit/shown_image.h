// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a canvas on the page shows of a drawing area, kept as the canvas's own
// RGBA bytes, so that a repaint hands the page only the rows and columns
// whose pixels changed.
//
// Update(bitmap, rect) compares the rectangle of the bitmap (0xFFRRGGBB
// pixels) with the shown copy, writes what differs into the copy and gives
// the changed parts as bands: runs of rows that changed (with at most
// kBandGap unchanged rows inside a run), each with the columns that changed
// on any of its rows. A fresh copy (or one whose size differs from the
// bitmap's, or one Forget cleared) stands for a blank canvas: its first
// update sends the whole bitmap, whatever rectangle was repainted. The copy is Width() x Height()
// RGBA bytes at Rgba(), the layout of the canvas's ImageData; a pointer to it stays valid until the
// next Update or Forget.
#include <cstdint>
#include <vector>

#include "common/base/geometry.h"
#include "common/raster/bitmap.h"

namespace web {

class ShownImage {
 public:
  // Unchanged rows a band may span before it ends: a putImageData call costs
  // more than a few rows copied again.
  static constexpr int kBandGap = 4;
  // At most this many bands; further changes join the last one.
  static constexpr int kMaxBands = 8;

  // The changed bands of `rect` (clipped to the bitmap), top to bottom.
  const std::vector<common::Rect>& Update(const common::Bitmap& bitmap, common::Rect rect);
  // The page's canvas was cleared: the next update covers its whole rectangle.
  void Forget();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<common::TColor> pixels_;  // the bitmap's pixels as last shown
  std::vector<std::uint32_t> rgba_;     // the same as RGBA bytes (little-endian words)
  std::vector<common::Rect> bands_;
  bool known_ = false;  // the copies hold what the canvas shows
};

// A pixel 0xFFRRGGBB as the word whose little-endian bytes are R, G, B, 255.
constexpr std::uint32_t RgbaWord(std::uint32_t pixel) {
  return 0xFF000000u | (pixel & 0x0000FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

}  // namespace web
