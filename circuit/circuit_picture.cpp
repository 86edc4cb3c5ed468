// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/circuit_picture.h"

#include <cmath>
#include <numbers>

#include "common/gfx/canvas.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace circuit {

using common::Canvas;

namespace {

// The loop's corners.
constexpr int kLeft = 36;
constexpr int kRight = 168;
constexpr int kTop = 30;
constexpr int kBottom = 120;

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A coil of `turns` turns along the right wire between rows y1 and y2, each
// turn a half loop bulging to the right.
void Coil(Canvas& c, int x, int y1, int y2, int turns) {
  const double turn_height = static_cast<double>(y2 - y1) / turns;
  c.MoveTo(x, y1);
  for (int turn = 0; turn < turns; ++turn) {
    const double middle = y1 + turn_height * (turn + 0.5);
    for (int k = 1; k <= 12; ++k) {
      const double angle = -std::numbers::pi / 2 + std::numbers::pi * k / 12;
      c.LineTo(static_cast<int>(std::lround(x + 9 * std::cos(angle))),
               static_cast<int>(std::lround(middle + turn_height / 2 * std::sin(angle))));
    }
  }
}

// The tilde inside the source's circle.
void Tilde(Canvas& c, int cx, int cy) {
  c.MoveTo(cx - 6, cy);
  for (int k = 1; k <= 12; ++k) {
    c.LineTo(cx - 6 + k,
             static_cast<int>(std::lround(cy - 3 * std::sin(std::numbers::pi * k / 6))));
  }
}

}  // namespace

common::Bitmap CircuitPicture() {
  common::Bitmap b(kPictureWidth, kPictureHeight);
  common::RasterCanvas c(b);
  c.Pen.Width = 2;

  // Wires: top with the resistor, right with the coil, left with the
  // capacitor, bottom with the source.
  c.Pen.Color = common::clBlack;
  Line(c, kLeft, kTop, 64, kTop);
  Line(c, 140, kTop, kRight, kTop);
  Line(c, kRight, kTop, kRight, 44);
  Line(c, kRight, 101, kRight, kBottom);
  Line(c, kLeft, kTop, kLeft, 66);
  Line(c, kLeft, 81, kLeft, kBottom);
  Line(c, kLeft, kBottom, 91, kBottom);
  Line(c, 113, kBottom, kRight, kBottom);

  // Resistor: an open green rectangle, its letter above.
  c.Pen.Color = common::clGreen;
  c.Brush.Color = common::clWhite;
  c.Rectangle(64, 24, 141, 39);
  c.Font.Style = common::fsBold;
  c.Font.Height = -13;
  c.Font.Color = common::clGreen;
  c.TextOut(97, 5, "R");

  // Coil: six blue turns, its letter to the right.
  c.Pen.Color = common::clBlue;
  Coil(c, kRight, 44, 101, 6);
  c.Font.Color = common::clBlue;
  c.TextOut(182, 64, "L");

  // Capacitor: two red plates, its letter to the left.
  c.Pen.Color = common::clRed;
  c.Pen.Width = 3;
  Line(c, 20, 66, 51, 66);
  Line(c, 20, 81, 51, 81);
  c.Pen.Width = 2;
  c.Font.Color = common::clRed;
  c.TextOut(5, 66, "C");

  // AC source: a black circle around a tilde.
  c.Pen.Color = common::clBlack;
  c.Ellipse(91, 109, 114, 132);
  Tilde(c, 102, kBottom);

  // The supply voltage: U = U0 sin wt, the 0 as a subscript.
  c.Font.Color = common::clBlack;
  c.Font.Style = 0;
  c.Font.Height = -13;
  const int width_u = c.TextWidth("U = U");
  const int width_sin = c.TextWidth(" sin ");
  common::TFont symbol = c.Font;
  symbol.Name = "Symbol";
  common::TFont index_font = c.Font;
  index_font.Height = 10;
  const common::TFont plain = c.Font;
  c.Font = index_font;
  const int width_0 = c.TextWidth("0");
  c.Font = symbol;
  const int width_w = c.TextWidth("w");
  c.Font = plain;
  const int width_t = c.TextWidth("t");
  int x = 102 - (width_u + width_0 + width_sin + width_w + width_t) / 2;
  const int y = 140;
  c.TextOut(x, y, "U = U");
  x += width_u;
  c.Font = index_font;
  c.TextOut(x, y + 7, "0");
  x += width_0;
  c.Font = plain;
  c.TextOut(x, y, " sin ");
  x += width_sin;
  c.Font = symbol;
  c.TextOut(x, y, "w");
  x += width_w;
  c.Font = plain;
  c.TextOut(x, y, "t");
  return b;
}

}  // namespace circuit
