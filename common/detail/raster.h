#pragma once
// Pixel-level primitives behind Canvas and the text renderer; private to
// common/ (namespace common::detail, no header outside common/ includes it). Coordinates are 64-bit
// so that no int input can overflow, and every primitive clips its rows and spans to the bitmap
// before it walks over pixels, so the cost follows what is visible, not the size of the shape.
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

#include "common/bitmap.h"
#include "common/colors.h"

namespace common::detail {

using i64 = std::int64_t;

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

// Fills columns [x1, x2) of rows [y1, y2) (half-open), clipped.
void FillRect(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, TColor color);
// Fills columns x1 .. x2 (inclusive) of row y, clipped.
void FillSpan(Bitmap& bmp, i64 y, i64 x1, i64 x2, TColor color);

// A line from a to b. With a 1-pixel pen, b is drawn only when include_end
// is set; wider pens always draw both ends.
void StrokeLine(Bitmap& bmp, Point64 a, Point64 b, const Stroke& pen, bool include_end);
// The closed outline through the points (nothing for fewer than 2 points).
void StrokeClosed(Bitmap& bmp, std::span<const Point64> points, const Stroke& pen);
// Even-odd fill of the polygon through the points (nothing for fewer than 3).
void FillPolygon(Bitmap& bmp, std::span<const Point64> points, TColor color);

// Corners may come in any order; an empty box draws nothing.
void DrawRectangle(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, const Stroke& pen, TColor brush);
void DrawEllipse(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, const Stroke& pen, TColor brush);

}  // namespace common::detail
