// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/style.h"

#include <QStyleOptionMenuItem>

#include "common/raster/colors.h"
#include "qt/kit/qt_bridge.h"

namespace common::qt {

// Sets three palette colours after the base style has polished the palette, so that these win, and
// passes menu-bar items selected while the bar has the focus on as sunken.
void DemoStyle::polish(QPalette& palette) {
  QProxyStyle::polish(palette);
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
}

void DemoStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
      (option->state & State_Selected)) {
    // The option is const and belongs to the caller, so the extra state goes into a copy; other
    // items are drawn from the option as given.
    QStyleOptionMenuItem selected = *item;
    selected.state |= State_Sunken;
    QProxyStyle::drawControl(element, &selected, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace common::qt
