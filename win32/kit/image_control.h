// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing area showing a bitmap that an app layer owns and draws on, at
// its fixed size. The core's pixels 0xFFRRGGBB are, as they lie in memory,
// a 32-bit top-down device-independent bitmap, so a paint hands the rows of
// the exposed part to SetDIBitsToDevice as they are: the window shows the
// core's pixels exactly. Repaint asks for one rectangle to be painted when
// the message loop next paints.
#include "common/base/geometry.h"
#include "common/raster/bitmap.h"
#include "win32/kit/windows_api.h"

namespace win32 {

class ImageControl {
 public:
  // A child window of `parent` at (left, top), width x height, showing
  // `picture` (which must outlive it). The control frees itself with its
  // window.
  static ImageControl* Create(HWND parent, int id, int left, int top, int width, int height,
                              const common::Bitmap* picture);

  HWND Handle() const { return window_; }
  void Repaint(const common::Rect& drawn);

 private:
  ImageControl() = default;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();

  HWND window_ = nullptr;
  const common::Bitmap* picture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Copies the part `area` (in bitmap coordinates) of `bitmap` onto `dc`, its
// top-left corner at (x, y); what lies outside the bitmap is not drawn.
void DrawBitmapPart(HDC dc, int x, int y, const common::Bitmap& bitmap, const common::Rect& area);

}  // namespace win32
