// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/window_icon.h"

#include <QImage>
#include <QPixmap>

namespace common::qt {

// Draws the art separately for each size, so no size is scaled from another.
QIcon WindowIcon(const IconArt& art) {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64}) {
    const IconImage image = RenderIcon(art, size);
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), size, size, size * 4,
                      QImage::Format_ARGB32);
    // The view only borrows the buffer of image, which ends with this pass.
    icon.addPixmap(QPixmap::fromImage(view.copy()));
  }
  return icon;
}

}  // namespace common::qt
