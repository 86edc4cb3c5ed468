// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen for a main window on any desktop. Where the window manager
// offers full screen (on X11: it announces _NET_WM_STATE_FULLSCREEN among
// the _NET_SUPPORTED of its EWMH check window; every other platform), the
// window asks it. Where it does not (twm, kiosk setups, no window manager
// at all), the window takes its screen's geometry itself, without a frame
// and out of the window manager's hands. Leaving full screen either way
// gives back the window's exact size and place.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace common::qt {

// Whether the window manager of `window`'s display makes windows full
// screen (asked anew at every call: a window manager may be replaced).
bool WindowManagerOffersFullScreen(const QWidget* window);

class FullScreen {
 public:
  explicit FullScreen(QWidget* window) : window_(window) {}

  // Full screen on, or off; either way round.
  void Toggle();
  void Enter();
  void Leave();
  bool Active() const;

 private:
  QPointer<QWidget> window_;
  QRect normal_;  // the window's place and size (its geometry) before
  bool was_maximized_ = false;
  bool own_ = false;
  Qt::WindowFlags flags_;     // the window's own, while it fills the screen by itself
  QPointer<QObject> keeper_;  // keeps the keyboard with it meanwhile
};

}  // namespace common::qt
