// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the core's pictures, fonts and texts and Qt's.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace common::qt {

// A QImage sharing the bitmap's pixels (valid while the bitmap is unchanged).
QImage AsQImage(const Bitmap& bitmap);
// A QFont for the face mapping and height rules of the core's text engine.
// Symbol-face texts must be passed through SymbolToUnicode by the caller.
QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);
// A UTF-8 text (a table's text) as a QString.
QString FromText(std::string_view utf8);

}  // namespace common::qt
