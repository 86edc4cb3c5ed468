// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look both programs give the platform's style: the dialog face colour
// and the window text colour in the application's palette, and a menu-bar
// item selected with the keyboard drawn like a pressed one (the style alone
// highlights only the item whose menu is open).
//
// The colours come in through the style's palette polish rather than through
// palettes set on windows or on the application: any palette set that way
// makes every widget created later resolve a palette of its own, and the
// style caches its pictures of buttons and frames per palette, so a window
// opened again and again would fill the cache with copies.
#include <QProxyStyle>

namespace common::qt {

class DemoStyle : public QProxyStyle {
 public:
  using QProxyStyle::polish;
  void polish(QPalette& palette) override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace common::qt
