// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the programs draw and write in. The font files built into the
// program (common::EmbeddedFaces) are registered twice: with the core's text
// engine (common::BuiltInFonts), which draws the drawing areas, and with GDI
// as private fonts of the process (AddFontMemResourceEx), which the
// controls are written in. So the controls look the same on every machine,
// wine's included, which has no fonts of its own.
#include "common/text/font.h"
#include "win32/kit/windows_api.h"

namespace win32 {

// Once, before the first text is drawn or a control is made. Safe to call
// again.
void RegisterFaces();

// A GDI font for a core font description at `scale` times its size: the
// free face that stands for its name (common::SubstituteFace), its height in
// pixels (negative: the em) times the scale, rounded toward zero, its
// style. The caller deletes it.
HFONT CreateFontFor(const common::TFont& font, double scale = 1.0);

}  // namespace win32
