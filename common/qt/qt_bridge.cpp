// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/qt_bridge.h"

#include <QPixmap>

#include "common/text.h"

namespace common::qt {

QImage AsQImage(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

Bitmap FromQImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* src = reinterpret_cast<const TColor*>(rgb.constScanLine(y));
    TColor* dst = bitmap.Row(y);
    for (int x = 0; x < rgb.width(); ++x) dst[x] = src[x] | 0xFF000000u;
  }
  return bitmap;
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

QIcon ToQIcon(const Bitmap& bitmap) { return QIcon(QPixmap::fromImage(AsQImage(bitmap).copy())); }

}  // namespace common::qt
