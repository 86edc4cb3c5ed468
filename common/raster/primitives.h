// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel-level primitives behind Canvas and the text renderer; private to
// common/ (namespace common::detail; no header outside common/ includes it).
// Coordinates are 64-bit so that no int input can overflow.
//
// One clip step per elementary primitive (a line, a fill of a rectangle, a
// polygon's fill, an ellipse, a mask, a copy): each starts from the box its
// pixels can reach (the shape's extent grown by the pen), intersects it once
// with the bitmap's bounds, and then walks only the rows, spans and path
// positions inside that clipped box, so the cost follows what is visible, not
// the size of the shape. A line solves the visible range of its walk from the
// clipped box (a 1-pixel line straight from the bounds). The composite calls
// are made of elementary ones and clip once for each: StrokeClosed once per
// edge, DrawRectangle with a pen wider than 1 once for the fill and once per
// side (a 1-pixel frame is elementary), and the canvas's Polygon once for the
// fill plus once per edge. Each call returns the box it clipped to, for lines
// and capsules the part actually drawn: every pixel the call may have changed
// lies inside it, and it is empty when nothing was drawn.
//
// Pixel rules (GDI-like):
//  - A line is the Bresenham path from a to b: the major axis advances one
//    pixel per step and the minor coordinate is the exact one rounded, a half
//    rounding back towards the start. A 1-pixel pen leaves out the end point.
//  - Pens wider than 1 stamp their footprint on every pixel of the path, both
//    ends included (round caps). The footprint of width w is the w x w disc:
//    the pixels whose centres lie within w/2 of the pen centre, which is the
//    pixel centre for odd w and its top-left corner for even w. So width 2 is
//    the 2x2 block {x-1, x} x {y-1, y} and width 3 the full 3x3 block around
//    (x, y). Pens wider than kMaxStampWidth are drawn as exact capsules.
//  - An ellipse in the half-open box [x1, x2) x [y1, y2) covers the pixels
//    whose centres lie inside the inscribed ellipse, widened so that it always
//    touches all four sides of the box; its 1-pixel outline is the region's
//    border (8-connected). It is symmetric in both axes by construction.
//  - A polygon is filled with the alternate (even-odd) rule: pixel (x, y) is
//    filled when the point (x, y) lies inside, left and top edges included.
#include <cstdint>
#include <span>

#include "common/base/geometry.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace common::detail {

struct Point64 {
  i64 x = 0;
  i64 y = 0;
};

// A pen as the primitives take it: the colour as drawn (no system colour)
// and the width in pixels, values below 1 meaning 1.
struct Stroke {
  TColor color = clBlack;
  int width = 1;
};

inline constexpr int kMaxStampWidth = 16;

// Fills the pixels of r.
Rect FillRect(Bitmap& bmp, const Rect& r, TColor color);

// A line from a to b. With a 1-pixel pen, b is drawn only when include_end
// is set; wider pens always draw both ends.
Rect StrokeLine(Bitmap& bmp, Point64 a, Point64 b, const Stroke& pen, bool include_end);
// The closed outline through the points (nothing for fewer than 2 points).
Rect StrokeClosed(Bitmap& bmp, std::span<const Point64> points, const Stroke& pen);
// Even-odd fill of the polygon through the points (nothing for fewer than 3).
Rect FillPolygon(Bitmap& bmp, std::span<const Point64> points, TColor color);

// The box filled with the brush and outlined with the pen; an empty box
// draws nothing.
Rect DrawRectangle(Bitmap& bmp, const Rect& box, const Stroke& pen, TColor brush);
Rect DrawEllipse(Bitmap& bmp, const Rect& box, const Stroke& pen, TColor brush);

// Sets the pixels under the set bytes of a mask (width x rows bytes, row
// after row, nonzero = set) whose top-left corner lies at (x, y).
Rect PaintMask(Bitmap& bmp, i64 x, i64 y, const std::uint8_t* mask, int width, int rows,
               TColor color);

// Copies picture at its own size with its top-left corner at (x, y),
// replacing the pixels (also when picture is bmp itself).
Rect CopyBitmap(Bitmap& bmp, i64 x, i64 y, const Bitmap& picture);

}  // namespace common::detail
