// SPDX-License-Identifier: GPL-3.0-or-later
// pngdiff: compares two pictures pixel for pixel.
//
//   pngdiff A.png B.png
//
// Prints "same" and exits 0 when both have the same size and every pixel the
// same colour; otherwise prints the size difference or the number of
// differing pixels with the box around them, and exits 1. Exit 2 when a
// file cannot be read.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pngdiff A.png B.png\n");
    return 2;
  }
  QImage a(QString::fromLocal8Bit(argv[1]));
  QImage b(QString::fromLocal8Bit(argv[2]));
  for (const auto& [image, name] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}}) {
    if (image->isNull()) {
      std::fprintf(stderr, "pngdiff: cannot read %s\n", name);
      return 2;
    }
  }
  if (a.size() != b.size()) {
    std::printf("size differs: %dx%d against %dx%d\n", a.width(), a.height(), b.width(),
                b.height());
    return 1;
  }
  a = a.convertToFormat(QImage::Format_ARGB32);
  b = b.convertToFormat(QImage::Format_ARGB32);
  long differing = 0;
  int left = a.width(), top = a.height(), right = -1, bottom = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (pa[x] == pb[x]) continue;
      ++differing;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (differing == 0) {
    std::printf("same\n");
    return 0;
  }
  std::printf("%ld pixels differ, within columns %d-%d, rows %d-%d\n", differing, left, right, top,
              bottom);
  return 1;
}
