// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen on a real X server under a real window manager. A test starts
// an Xvfb server of its own and a window manager on it (X11Session), then a
// child process runs the program's window there on Qt's X11 platform
// (WindowManagerChild): it puts the classroom window in full screen and
// back, as "Pełny ekran" does, and reports what the X server shows.
//
// The display: the first free one from DEMOS_XVFB_DISPLAY (a number;
// default 90, as scripts/test.sh's with_xvfb). The window managers: twm
// (no EWMH: the window fills the screen itself) and xfwm4 (which makes
// windows full screen, under a D-Bus session of its own for its settings).
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

namespace common::qt::testing {

class X11Session {
 public:
  // Starts Xvfb with one screen of `screen` pixels and `manager` ("twm" or
  // "xfwm4") on it; Skipped() says why not when a program is missing.
  X11Session(const QString& manager, QSize screen);
  ~X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;

  // Why the session did not start ("twm is not installed"), or empty.
  const QString& Skipped() const { return skipped_; }
  // ":N", once started.
  const QString& Display() const { return display_; }
  // What went wrong starting a program that is installed, or empty.
  const QString& Error() const { return error_; }

 private:
  bool StartServer(QSize screen);
  QString skipped_, error_, display_;
  QTemporaryDir home_;  // the window manager's settings
  QProcess server_, manager_;
};

// The child: on the display `display` (its arg), creates the application on
// Qt's X11 platform and the window with `create`, pauses it (the menu item
// "Pauza1", when there is one: nothing moves between the pictures), waits
// until the window manager frames it and puts it in full screen and back
// with the lesson command, with a message box opened and closed in full
// screen. Prints on stdout
//   "before WxH+X+Y frame WxH+X+Y", "full ...", "after ..."
// (the window's geometry and its frame's on the X server) and "FAULT ..."
// for each of: full screen not the screen's geometry, a frame or anything
// else over the window in full screen (what the screen shows there is the
// window's picture), after leaving a size, place or picture other than
// before, and the window without the keyboard at any of the three or after
// the message box.
// Returns 0 when there is no fault, else 1.
int WindowManagerChild(int& argc, char** argv, const QString& display,
                       const std::function<std::unique_ptr<QWidget>()>& create);

}  // namespace common::qt::testing
