// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/bitmap.h"

#include <algorithm>
#include <cstring>

namespace common {

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

void Bitmap::SetWidth(int width) { SetSize(width, height_); }

void Bitmap::SetHeight(int height) { SetSize(width_, height); }

void Bitmap::SetSize(int width, int height) {
  // A negative size is taken as 0. The pixel count is computed in size_t, so
  // an absurd size ends in std::bad_alloc / length_error rather than in a
  // wrapped-around small buffer.
  const int w = std::max(width, 0);
  const int h = std::max(height, 0);
  // White is 0xFFFFFFFF, every byte 0xFF, so the fill is one memset, which
  // is also one instruction in WebAssembly (a loop storing the colour is
  // several times slower there). Growing leaves the new pixels unwritten
  // until then.
  static_assert(clWhite == 0xFFFFFFFFu);
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  pixels_.resize(count);
  if (count > 0) std::memset(pixels_.data(), 0xFF, count * sizeof(TColor));
  width_ = w;
  height_ = h;
  uniform_ = true;
  uniform_color_ = clWhite;
}

TColor Bitmap::Pixel(int x, int y) const { return Contains(x, y) ? Row(y)[x] : clWhite; }

void Bitmap::SetPixel(int x, int y, TColor color) {
  if (Contains(x, y)) Row(y)[x] = color;
}

void Bitmap::Fill(TColor color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
  uniform_ = true;
  uniform_color_ = color;
}

}  // namespace common
