// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/image_control.h"

#include <QApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTransform>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "qt/kit/accessibility.h"
#include "qt/kit/qt_bridge.h"

namespace common::qt {

ImageControl::ImageControl(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), design_(width, height) {
  InstallAccessibility();
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
}

void ImageControl::Show(Bitmap* picture) {
  shown_ = picture;
  stale_ = true;
  setAttribute(Qt::WA_OpaquePaintEvent, picture != nullptr);
  update();
}

namespace {

// A rectangle of the design in the control's coordinates at `scale`, with
// the pixels it touches.
QRect Scaled(const Rect& r, double scale) {
  const QRect design(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.Width()),
                     static_cast<int>(r.Height()));
  if (scale == 1.0) return design;
  const QRectF scaled(design.x() * scale, design.y() * scale, design.width() * scale,
                      design.height() * scale);
  return scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The scale near `scale` at which a picture of `design` size rounds to
// `pixels` both ways; when no one scale gives both, the one that gives the
// width.
double FillingScale(QSize design, QSize pixels, double scale) {
  if (design.isEmpty()) return scale;
  const double low =
      std::max((pixels.width() - 0.5) / design.width(), (pixels.height() - 0.5) / design.height());
  const double high =
      std::min((pixels.width() + 0.5) / design.width(), (pixels.height() + 0.5) / design.height());
  if (low < high) return std::clamp(scale, low, (low + high) / 2 + (high - low) / 4);
  return static_cast<double>(pixels.width()) / design.width();
}

}  // namespace

void ImageControl::Repaint(const Rect& drawn) {
  const Rect r = drawn.Intersect(Rect{0, 0, design_.width(), design_.height()});
  if (r.IsEmpty()) return;
  stale_ = true;
  update(Scaled(r, scale_));
}

void ImageControl::SetRenderer(std::function<void(Canvas&)> render) {
  render_ = std::move(render);
  stale_ = true;
  update();
}

void ImageControl::SetScale(double factor) {
  if (factor == scale_) return;
  scale_ = factor;
  setFixedSize(static_cast<int>(design_.width() * factor + 0.5),
               static_cast<int>(design_.height() * factor + 0.5));
  stale_ = true;
  update();
}

Bitmap& ImageControl::Picture() {
  if (shown_) return *shown_;
  if (!picture_) {
    picture_ = std::make_unique<Bitmap>(width(), height());
    canvas_ = std::make_unique<RasterCanvas>(*picture_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
  }
  return *picture_;
}

namespace {

// The controls whose canvases were handed out since the event loop last ran.
// One queued call collects them all: a kinetrak tick draws on three, and
// each queued call costs a wake-up of the event loop (a system call).
std::vector<QPointer<ImageControl>>& DrawnControls() {
  static std::vector<QPointer<ImageControl>> controls;
  return controls;
}

// How many RepaintAtEnd scopes are open.
int open_scopes = 0;

}  // namespace

void ImageControl::RepaintAllDrawn() {
  // Taken first: a repaint may hand out a canvas again.
  for (const QPointer<ImageControl>& control : std::exchange(DrawnControls(), {})) {
    if (control) control->RepaintDrawn();
  }
}

ImageControl::RepaintAtEnd::RepaintAtEnd() { ++open_scopes; }

ImageControl::RepaintAtEnd::~RepaintAtEnd() {
  if (--open_scopes == 0) RepaintAllDrawn();
}

RasterCanvas& ImageControl::GetCanvas() {
  Picture();
  if (!canvas_) canvas_ = std::make_unique<RasterCanvas>(*shown_);
  // What the caller draws is known only once it has drawn: the rectangle is
  // collected when the open RepaintAtEnd scope ends, or else when the event
  // loop next runs, before Qt paints.
  if (!repaint_pending_) {
    repaint_pending_ = true;
    std::vector<QPointer<ImageControl>>& drawn = DrawnControls();
    if (drawn.empty() && open_scopes == 0) {
      QMetaObject::invokeMethod(qApp, &ImageControl::RepaintAllDrawn, Qt::QueuedConnection);
    }
    drawn.emplace_back(this);
  }
  return *canvas_;
}

void ImageControl::RepaintDrawn() {
  repaint_pending_ = false;
  const Rect drawn = canvas_->TakeDirtyRect().Intersect(Picture().Bounds());
  if (drawn.IsEmpty()) return;
  stale_ = true;
  update(Scaled(drawn, scale_));
}

void ImageControl::paintEvent(QPaintEvent* event) {
  const Bitmap* picture = shown_ ? shown_ : picture_.get();
  if (!picture) return;
  QPainter painter(this);
  const double ratio = devicePixelRatioF();
  const double scale = scale_ * ratio;
  if (scale == 1.0 || (!render_ && scale_ == 1.0)) {
    const QImage image = AsQImage(*picture);
    for (const QRect& exposed : event->region()) painter.drawImage(exposed, image, exposed);
    return;
  }
  if (!render_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), AsQImage(*picture));
    return;
  }
  // Where the control lies in device pixels, as Qt clips it: its edges
  // scaled and rounded. At a ratio that is not whole the rounded width can
  // be a pixel less than the width times the scale, so the drawing is
  // played back at the scale that fills exactly those pixels, and put on
  // them without any further scaling.
  const QTransform to_device = painter.deviceTransform();
  const QRectF on_device = to_device.mapRect(QRectF(rect()));
  const QRect pixels(QPoint(qRound(on_device.left()), qRound(on_device.top())),
                     QPoint(qRound(on_device.right()) - 1, qRound(on_device.bottom()) - 1));
  if (stale_ || drawn_scale_ != scale || scaled_.Width() != pixels.width() ||
      scaled_.Height() != pixels.height()) {
    RecordingCanvas recording(design_.width(), design_.height());
    render_(recording);
    scaled_ = PlayBack(recording.Recorded(),
                       std::min(FillingScale(design_, pixels.size(), scale), kMaxPlayBackScale));
    drawn_scale_ = scale;
    stale_ = false;
  }
  painter.setWorldTransform(QTransform::fromTranslate(pixels.left(), pixels.top()) *
                            to_device.inverted());
  painter.drawImage(QPointF(0, 0), AsQImage(scaled_));
}

}  // namespace common::qt
