// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/window_setup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace common::qt {

void ApplyFormLook(QWidget* form) {
  // The colours come from the application's style (qt/kit/style.h).
  form->setAutoFillBackground(true);
}

QPoint CentredPosition(const QRect& area, const QSize& outer) {
  // Larger than the area: the top-left corner (title and menu) stays on it.
  return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
          area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

namespace {

void Centre(QWidget* form) {
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize outer = form->frameGeometry().size().expandedTo(form->size());
  form->move(CentredPosition(screen->availableGeometry(), outer));
}

// A window manager adds its frame some time after the window is shown, and
// only then is the whole window's size known; Qt learns it from the window
// system without always telling the window. This looks at the window's
// outer size when it is shown, moved or resized and every 50 ms, and
// centres it again whenever that size changed, until the frame has come (or
// two seconds have passed: a window system that adds no frame).
class CentreWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "centreWhenFramed";

  explicit CentreWhenFramed(QWidget* form) : QObject(form), form_(form) {
    setObjectName(kName);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (++checks_ > 40) {
        deleteLater();
      } else {
        Check();
      }
    });
    timer_.start();
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == form_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
      Check();
    }
    return false;
  }

 private:
  void Check() {
    if (!form_->isVisible()) return;
    const QSize outer = form_->frameGeometry().size();
    if (outer == centred_for_) return;
    centred_for_ = outer;
    Centre(form_);
    if (outer != form_->size()) deleteLater();  // the frame is there
  }

  QWidget* form_;
  QTimer timer_;
  QSize centred_for_;
  int checks_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget* form) {
  Centre(form);
  if (!form->findChild<QObject*>(CentreWhenFramed::kName, Qt::FindDirectChildrenOnly)) {
    new CentreWhenFramed(form);
  }
}

}  // namespace common::qt
