// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/image_control.h"

#include <QApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <utility>
#include <vector>

#include "common/qt/accessibility.h"
#include "common/qt/qt_bridge.h"

namespace common::qt {

ImageControl::ImageControl(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent) {
  InstallAccessibility();
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
}

void ImageControl::Show(Bitmap* picture) {
  shown_ = picture;
  setAttribute(Qt::WA_OpaquePaintEvent, picture != nullptr);
  update();
}

void ImageControl::Repaint(const Rect& drawn) {
  const Rect r = drawn.Intersect(Rect{0, 0, width(), height()});
  if (r.IsEmpty()) return;
  update(QRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.Width()),
               static_cast<int>(r.Height())));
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
  update(QRect(static_cast<int>(drawn.left), static_cast<int>(drawn.top),
               static_cast<int>(drawn.Width()), static_cast<int>(drawn.Height())));
}

void ImageControl::paintEvent(QPaintEvent* event) {
  const Bitmap* picture = shown_ ? shown_ : picture_.get();
  if (!picture) return;
  QPainter painter(this);
  const QImage image = AsQImage(*picture);
  for (const QRect& exposed : event->region()) painter.drawImage(exposed, image, exposed);
}

}  // namespace common::qt
