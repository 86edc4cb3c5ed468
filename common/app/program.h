// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a front end needs of a program's app layer: the main window as data,
// the inputs it forwards (the window shown, a bar moved, a menu command, a
// timer tick), each answered with what changed, the bitmaps its drawing
// areas show, and how a bar's position reads for assistive technology.
//
// Every input returns its changes instead of calling the front end back:
// a front end applies them in order, a test reads them, and the app layer
// never waits on a toolkit.
#include <string>
#include <string_view>

#include "common/app/changes.h"
#include "common/app/form.h"
#include "common/gfx/canvas.h"
#include "common/gfx/recording.h"
#include "common/raster/bitmap.h"

namespace common::app {

class Program {
 public:
  virtual ~Program() = default;

  virtual const Form& MainForm() const = 0;

  // The window has been shown: the start state and the first drawing.
  virtual Changes Shown() = 0;
  // A bar (scroll bar or track bar) stands at `position`, moved by the user
  // or by assistive technology. A move of a disabled bar is refused.
  virtual Changes BarMoved(std::string_view bar, int position) = 0;
  // A menu item was chosen.
  virtual Changes Command(std::string_view item) = 0;
  // The timer's interval has passed.
  virtual Changes Tick() = 0;

  // The bitmap an image control of the form shows (null for another name).
  // It changes only inside the inputs above.
  virtual Bitmap* Picture(std::string_view image) = 0;

  // A bar's value as assistive technology reads it: the quantity a position
  // stands for in the units of its label, and the present value with its unit.
  virtual double BarQuantity(std::string_view bar, int position) const = 0;
  virtual std::string BarText(std::string_view bar) const = 0;

  // Draws the drawing area `image` of the present state, as its bitmap
  // shows it, onto a canvas of its size (a recording, to draw it afresh at
  // another scale). Nothing for another name.
  virtual void Render(std::string_view image, Canvas& canvas) const = 0;

  // The drawing areas of the present state as one figure, drawn afresh
  // (for "Zapisz rysunek…" and --export).
  virtual Recording Figure() const = 0;
};

}  // namespace common::app
