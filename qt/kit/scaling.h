// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaling a window built at fixed places by any factor, for full screen on
// a projector: its controls stand at their places times the factor and are
// that much larger, every font of the window (its menus' included) is that
// much higher, text boxes' formatted text too, and the drawings are drawn
// afresh at the factor (ImageControl::SetScale). The factor-1 places and
// fonts are kept the first time the window is scaled; factor 1 puts every
// one of them back, so the window is again exactly as it was.
#include <QWidget>

namespace common::qt {

// Scales `window`; `content` is the widget whose direct children stand at
// fixed places (a main window's client area, or a dialog itself), and which
// becomes its own size (fixed, minimum, maximum) times the factor.
void ScaleContent(QWidget* window, QWidget* content, double factor);

// The factor the window was last scaled by (1 when never).
double ContentScale(const QWidget* window);

// For a window opened from another (an information window): the factor of
// the window it was opened from, or the largest smaller one at which the
// dialog with a frame fits its screen's work area, applied to the dialog.
// Nothing happens when the other window is not scaled.
void ScaleLikeOwner(QWidget* dialog);

// For a dialog Qt lays out itself (the file dialog, a message box) opened
// from `owner`: at the factor of the owner's window, or the largest smaller
// one at which the dialog with a frame fits the screen. Its font is that
// much larger, and so are the lengths its style gives (margins, spacing,
// scroll bars, check boxes, a button's least width), its icons (enlarged
// smoothly) and its columns, through a style kept with the owner's window;
// the dialog takes the size its larger content asks for. Returns the
// factor; nothing happens at 1 (the owner is not scaled). Call it once the
// dialog has its controls, before it is shown.
double ScaleDialog(QWidget* dialog, const QWidget* owner);

}  // namespace common::qt
