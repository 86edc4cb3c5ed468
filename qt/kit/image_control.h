// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control over a Bitmap, shown at its fixed size. Its canvas is
// created on first use over a white bitmap of the control's size and keeps
// its pen, brush, font and drawing between calls. After the canvas is used,
// only the rectangle it drew on is repainted, and a paint copies only the
// exposed part of the picture.
//
// Scaled (a content factor, a device pixel ratio other than 1, or both), a
// control with a renderer draws its picture afresh at the scale, through a
// recording played back at it, so lines and text are as crisp as at 1; one
// without a renderer (a photograph) is enlarged smoothly. At factor 1 and
// device pixel ratio 1 nothing of this runs.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace common::qt {

class ImageControl : public QWidget {
 public:
  ImageControl(QWidget* parent, int left, int top, int width, int height);

  RasterCanvas& GetCanvas();

  // Shows a bitmap that someone else owns and draws on (an app layer)
  // instead of a picture of its own; Repaint asks Qt to repaint a rectangle
  // of it once drawn on. The bitmap must outlive the control.
  void Show(Bitmap* picture);
  void Repaint(const Rect& drawn);

  // Draws the whole picture, as it stands, at factor 1 onto any canvas.
  void SetRenderer(std::function<void(Canvas&)> render);
  // The control's size becomes its design size times `factor` (1: as
  // designed); its picture is drawn at the factor times the device pixel
  // ratio.
  void SetScale(double factor);
  double Scale() const { return scale_; }
  QSize DesignSize() const { return design_; }

  // While one lives, what is drawn on the canvases handed out is asked to be
  // repainted when the last one ends, instead of by a queued call when the
  // event loop next runs. A timer's handler runs inside one, so a tick wakes
  // the event loop once (for Qt's repaint request), not twice. (A handler
  // that opened a modal window inside one would show its drawing only after
  // it returns; no handler of ours does.)
  class RepaintAtEnd {
   public:
    RepaintAtEnd();
    ~RepaintAtEnd();
    RepaintAtEnd(const RepaintAtEnd&) = delete;
    RepaintAtEnd& operator=(const RepaintAtEnd&) = delete;
  };
  bool HasPicture() const { return picture_ != nullptr || shown_ != nullptr; }
  // The persistent picture (created white on first use), or the bitmap shown.
  Bitmap& Picture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Asks Qt to repaint what the canvas drew since the last time.
  void RepaintDrawn();
  // The same for every control whose canvas was handed out since.
  static void RepaintAllDrawn();

  std::unique_ptr<Bitmap> picture_;
  Bitmap* shown_ = nullptr;
  std::unique_ptr<RasterCanvas> canvas_;
  bool repaint_pending_ = false;

  // Scaled drawing: the design size, the content factor, the renderer, and
  // the picture drawn at drawn_scale_ (device pixels per design pixel),
  // drawn again once stale.
  QSize design_;
  double scale_ = 1;
  std::function<void(Canvas&)> render_;
  Bitmap scaled_;
  double drawn_scale_ = 0;
  bool stale_ = true;
};

}  // namespace common::qt
