#include "common/ui/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "common/colors.h"
#include "common/ui/qt_bridge.h"

namespace common::ui {

void ApplyFormLook(QWidget* form) {
  // The colours come from the application's style (common/ui/style.h).
  form->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* form) {
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = form->frameGeometry().size().expandedTo(form->size());
  form->move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace common::ui
