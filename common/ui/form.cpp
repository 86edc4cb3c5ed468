#include "common/ui/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "common/colors.h"
#include "common/ui/qt_bridge.h"

namespace common::ui {

void ApplyFormLook(QWidget* form) {
  // The colours come from the application's style (common/ui/style.h).
  form->setAutoFillBackground(true);
}

namespace {

void Centre(QWidget* form) {
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = form->frameGeometry().size().expandedTo(form->size());
  form->move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
}

// A window manager adds its frame some time after the window is shown, and
// only then is the whole window's size known; Qt learns it from the window
// system without always telling the window. This looks at the window's
// outer size every 50 ms and centres it again whenever it changed, until
// the frame has come (or two seconds have passed: a window system that adds
// no frame).
class CentreWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "centreWhenFramed";

  explicit CentreWhenFramed(QWidget* form) : QObject(form), form_(form) {
    setObjectName(kName);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start();
  }

 private:
  void Check() {
    if (++checks_ > 40) {
      deleteLater();
      return;
    }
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

}  // namespace common::ui
