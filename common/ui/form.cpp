#include "common/ui/form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "common/colors.h"
#include "common/ui/qt_bridge.h"

namespace common::ui {

void ApplyFormLook(QWidget* form) {
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
  form->setPalette(palette);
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
