// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// <windows.h> and the common controls as the kit includes them: Unicode
// entry points, no min and max macros, and without the macros that would
// rename the core's own names (RGB of <wingdi.h> turns every common::RGB
// into a macro call; TextOut and DrawText rename the canvas's methods to
// TextOutW and DrawTextW): the kit calls the wide functions by name. Every
// file of the kit includes the system headers through this one, after the
// core's headers or before them; a COLORREF is made with ColorRef.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first.
#include <commctrl.h>
#include <shellapi.h>
#undef RGB
#undef TextOut
#undef DrawText

#include "common/raster/colors.h"

namespace win32 {

// A core colour (system colours resolved as ColorToRGB resolves them) as GDI
// takes it: 0x00BBGGRR.
inline COLORREF ColorRef(common::TColor color) {
  const common::TColor rgb = common::ColorToRGB(color);
  return static_cast<COLORREF>(common::RedOf(rgb) | (common::GreenOf(rgb) << 8) |
                               (common::BlueOf(rgb) << 16));
}

}  // namespace win32
