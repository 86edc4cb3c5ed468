#include "common/ui/image_control.h"

#include <QPainter>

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
    canvas_ = std::make_unique<Canvas>(*picture_);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  return *picture_;
}

Canvas& ImageControl::GetCanvas() {
  Picture();
  update();
  return *canvas_;
}

void ImageControl::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, AsQImage(*picture_));
}

}  // namespace common::ui
