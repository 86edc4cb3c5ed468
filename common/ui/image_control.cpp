// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/image_control.h"

#include <QApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <utility>
#include <vector>

#include "common/ui/accessibility.h"
#include "common/ui/qt_bridge.h"

namespace common::ui {

ImageControl::ImageControl(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent) {
  InstallAccessibility();
  setGeometry(left, top, width, height);
  setFixedSize(width, height);
}

Bitmap& ImageControl::Picture() {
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
  const Rect drawn = canvas_->TakeDirtyRect().Intersect(picture_->Bounds());
  if (drawn.IsEmpty()) return;
  update(QRect(static_cast<int>(drawn.left), static_cast<int>(drawn.top),
               static_cast<int>(drawn.Width()), static_cast<int>(drawn.Height())));
}

void ImageControl::paintEvent(QPaintEvent* event) {
  if (!picture_) return;
  QPainter painter(this);
  const QImage image = AsQImage(*picture_);
  for (const QRect& exposed : event->region()) painter.drawImage(exposed, image, exposed);
}

}  // namespace common::ui
