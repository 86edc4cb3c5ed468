// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing area showing a bitmap that an app layer owns and draws on. The
// core's pixels 0xFFRRGGBB are, as they lie in memory, a 32-bit top-down
// device-independent bitmap, so at scale 1 a paint hands the rows of the
// exposed part to SetDIBitsToDevice as they are: the window shows the core's
// pixels exactly. Repaint asks for one rectangle to be painted when the
// message loop next paints.
//
// At another scale (a screen of 150 %, a zoom, a full screen) a control
// with a renderer draws its picture afresh: the renderer records the
// drawing at its design size and the recording is played back at the scale
// (common::PlayBack), so lines and text are as crisp as at 1 and never
// stretched. One without a renderer (the banner, a photograph) is enlarged
// smoothly. The control has no focus of its own and no background: what the
// picture does not cover is white.
#include <functional>

#include "common/base/geometry.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "win32/kit/windows_api.h"

namespace win32 {

class ImageControl {
 public:
  // A child window of `parent` at (left, top), width x height design
  // pixels, showing `picture` (which must outlive it). The control frees
  // itself with its window.
  static ImageControl* Create(HWND parent, int id, int left, int top, int width, int height,
                              const common::Bitmap* picture);

  HWND Handle() const { return window_; }
  // A rectangle of the design (the picture's pixels) drawn on.
  void Repaint(const common::Rect& drawn);

  // Draws the whole picture as it stands, at its design size, onto any
  // canvas (for the scaled drawing).
  void SetRenderer(std::function<void(common::Canvas&)> render);
  // Places the control on `place` (parent's client pixels) at `scale`
  // device pixels per design pixel; 1 with the design place shows the
  // picture's own pixels.
  void SetScale(double scale, const RECT& place);
  double Scale() const { return scale_; }

  // The pixels as the control shows them: the picture at scale 1, the
  // picture played back at the scale otherwise (drawn again first when it
  // is stale); null for a control without a renderer at another scale.
  const common::Bitmap* Shown();

 private:
  ImageControl() = default;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  int PixelWidth() const;
  int PixelHeight() const;

  HWND window_ = nullptr;
  const common::Bitmap* picture_ = nullptr;
  int width_ = 0;  // the design size
  int height_ = 0;
  double scale_ = 1;
  RECT place_ = {};
  std::function<void(common::Canvas&)> render_;
  common::Bitmap scaled_;
  bool stale_ = true;
};

// Copies the part `area` (in bitmap coordinates) of `bitmap` onto `dc`, its
// top-left corner at (x, y); what lies outside the bitmap is not drawn.
void DrawBitmapPart(HDC dc, int x, int y, const common::Bitmap& bitmap, const common::Rect& area);

// `bitmap` enlarged or reduced smoothly onto `target` of `dc` (a
// photograph at a scale).
void DrawBitmapStretched(HDC dc, const RECT& target, const common::Bitmap& bitmap);

}  // namespace win32
