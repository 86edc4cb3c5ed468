// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of showing a window designed at 96 pixels per inch at any
// scale: a screen's own (125 %, 150 %, 200 %), a zoom (--zoom), a full
// screen in classroom mode. A scale is device pixels per design pixel.
// Places are scaled by their edges, so that neighbours stay neighbours;
// the window's scale is the one asked for when the window then fits the
// work area, else the largest that fits.
#include "common/app/form.h"
#include "common/base/zoom.h"
#include "win32/kit/windows_api.h"

namespace win32 {

// A design length times `scale`, rounded to whole pixels.
int Times(int length, double scale);
// A design place times `scale`, by its edges.
RECT Times(const common::app::Place& place, double scale);

// The scale near `scale` at which a picture of design size width x height,
// played back (common::PlayBack rounds its sizes), fills exactly
// pixels_width x pixels_height; when no one scale gives both, the one that
// gives the width.
double FillingScale(int width, int height, int pixels_width, int pixels_height, double scale);

struct WindowScale {
  double scale = 1;  // the scale to run at
  double asked = 1;  // the scale asked for: the screen's times the zoom
  bool Fits() const { return scale >= asked; }
};

// The main window's scale on a screen of `screen_scale` (its dots per inch
// over 96): the zoom asked for (fit: the largest up to common::kMaxZoom) on
// top of the screen's, lowered until a client area of `client` design
// pixels with a `frame` (caption, menu bar and borders, in device pixels)
// fits `work_area`, but never below the screen's scale or 1, whichever is
// less.
WindowScale ChooseWindowScale(const common::ZoomRequest& zoom, double screen_scale,
                              common::SizeF client, common::SizeF frame, common::SizeF work_area);

// The scale of a main window's content filling an area of `area` device
// pixels (full screen or maximised, below the menu bar): the largest at
// which the client area of `client` design pixels fits, at most the
// largest scale a drawing is played back at, and never below `least`.
double FillingContentScale(common::SizeF client, common::SizeF area, double least);

}  // namespace win32
