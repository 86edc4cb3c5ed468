// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/qt_bridge.h"

#include "common/text/text.h"

namespace common::qt {

QImage AsQImage(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

QFont ToQFont(const TFont& font) {
  QFont q(QString::fromStdString(SubstituteFace(font.Name)));
  // Qt's pixel size is the em: a negative height is the em itself, a
  // positive one the whole cell, whose em the text engine knows.
  const int em = font.Height < 0 ? -font.Height : FontMetrics(font).emPixels;
  q.setPixelSize(em > 0 ? em : 1);
  q.setBold((font.Style & fsBold) != 0);
  q.setItalic((font.Style & fsItalic) != 0);
  q.setUnderline((font.Style & fsUnderline) != 0);
  q.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return q;
}

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

QString FromText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace common::qt
