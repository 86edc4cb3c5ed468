#pragma once
// An off-screen picture: 32-bit pixels 0xFFRRGGBB, rows top to bottom, no
// padding (the layout of QImage::Format_RGB32). A freshly sized bitmap is white.
#include <cstdint>
#include <vector>

#include "common/colors.h"
#include "common/geometry.h"

namespace common {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing discards the picture and leaves it all white.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  // Columns 0 .. Width() - 1 and rows 0 .. Height() - 1.
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Out-of-range reads give white; out-of-range writes are ignored.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  TColor* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const TColor* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  TColor* Data() { return pixels_.data(); }
  const TColor* Data() const { return pixels_.data(); }

  void Fill(TColor color);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
};

}  // namespace common
