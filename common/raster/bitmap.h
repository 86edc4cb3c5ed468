// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An off-screen picture: 32-bit pixels 0xFFRRGGBB, rows top to bottom, no
// padding (the layout of QImage::Format_RGB32). A freshly sized bitmap is white.
//
// The bitmap knows while it is still one colour all over (white when freshly
// sized, the colour of a Fill), so that filling it again with that colour can
// be skipped. Every access that can write (Data, Row, SetPixel) ends that
// knowledge; so a pointer taken from Data or Row must not be written through
// after a later SetSize or Fill.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/base/geometry.h"
#include "common/raster/colors.h"

namespace common {

namespace detail {
// An allocator whose vectors leave new elements unwritten when they grow
// without a value (resize(n)), so that a pixel buffer is written once, by the
// fill that follows, and not first with zeros.
template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnwrittenAllocator<U>;
  };
  UnwrittenAllocator() = default;
  template <typename U>
  UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
}  // namespace detail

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

  TColor* Row(int y) {
    uniform_ = false;
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  const TColor* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  TColor* Data() {
    uniform_ = false;
    return pixels_.data();
  }
  const TColor* Data() const { return pixels_.data(); }

  void Fill(TColor color);
  // True when every pixel is known to be `color`: since the last SetSize (for
  // white) or Fill, nothing was written. False means "not known".
  bool IsUniform(TColor color) const { return uniform_ && color == uniform_color_; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool uniform_ = true;
  TColor uniform_color_ = clWhite;
  std::vector<TColor, detail::UnwrittenAllocator<TColor>> pixels_;
};

}  // namespace common
