#include "common/ui/form.h"

#include <QApplication>
#include <QEvent>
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
// only then is the whole window's size known. This centres the window again
// whenever its outer size changes, until the frame has come (or a few
// seconds have passed: a window system that adds no frame).
class CentreWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "centreWhenFramed";

  explicit CentreWhenFramed(QWidget* form) : QObject(form), form_(form) {
    setObjectName(kName);
    form->installEventFilter(this);
    QTimer::singleShot(5000, this, [this] { deleteLater(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == form_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
      const QSize outer = form_->frameGeometry().size();
      if (outer != centred_for_) {
        centred_for_ = outer;
        Centre(form_);
        if (outer != form_->size()) deleteLater();  // the frame is there
      }
    }
    return false;
  }

 private:
  QWidget* form_;
  QSize centred_for_;
};

}  // namespace

void CentreOnScreen(QWidget* form) {
  Centre(form);
  if (!form->findChild<QObject*>(CentreWhenFramed::kName, Qt::FindDirectChildrenOnly)) {
    new CentreWhenFramed(form);
  }
}

}  // namespace common::ui
