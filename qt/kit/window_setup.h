// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of both programs sets up the same way.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace common::qt {

// The window fills its background with the dialog face colour, which the
// application's style puts in the palette (qt/kit/style.h).
void ApplyFormLook(QWidget* form);

// Centres the whole window, frame included, on the work area of its screen
// (the primary screen when it has none yet). Until the window manager has
// added its frame (some time after the window is shown) the client area
// stands for the window; the window is centred again once the frame is
// known.
void CentreOnScreen(QWidget* form);

// Where a window of outer size `outer` stands centred in `area` (a screen's
// work area); a window larger than the area keeps its top-left corner, with
// its title and menu bar, on the area.
QPoint CentredPosition(const QRect& area, const QSize& outer);

}  // namespace common::qt
