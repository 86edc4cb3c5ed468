// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over a Bitmap with a pen, a brush, a font and a current
// position, following these pixel rules:
//   LineTo excludes its end point; Rectangle and Ellipse exclude the right and
//   bottom edge and fill with the brush; Polygon closes, outlines and fills;
//   pens wider than 1 are centred on the path with round ends; TextOut fills
//   the text cell with the brush colour and moves the current position to the
//   end of the text; Draw copies a bitmap, clipped.
// Wide pens stamp their footprint on every pixel of the path, both ends
// included: width 2 is the 2x2 block {x-1, x} x {y-1, y}, width 3 the 3x3
// block around (x, y), wider ones a disc of that diameter (common/detail/raster.h
// has the exact rules).
// Everything outside the bitmap is cut off, whatever the coordinates.
// The canvas keeps the box of what its operations drew (TakeDirtyRect), so an
// owner that shows the bitmap can refresh only that part.
#include <initializer_list>
#include <span>
#include <string_view>

#include "common/bitmap.h"
#include "common/colors.h"
#include "common/font.h"
#include "common/geometry.h"

namespace common {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

class Canvas {
 public:
  // A fresh canvas: black 1-pixel pen, solid white brush, position (0, 0),
  // the default font ("Tahoma", Height -11, clWindowText, no style).
  explicit Canvas(Bitmap& target) : target_(&target) {}

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }

  void MoveTo(int x, int y) { PenPos = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(std::span<const TPoint> points);
  void Polygon(std::initializer_list<TPoint> points) {
    Polygon(std::span<const TPoint>(points.begin(), points.size()));
  }
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8) const;
  int TextHeight(std::string_view utf8) const;
  void Draw(int x, int y, const Bitmap& picture);

  // The union of the clipped boxes drawn into since the last call (empty when
  // nothing was): every pixel an operation may have changed lies inside it,
  // and it is no wider than what the operations reached (a line its path and
  // pen, a rectangle or ellipse its box and pen, TextOut its cell and glyphs,
  // Draw the picture's place), cut to the bitmap. Starts a new union.
  Rect TakeDirtyRect();

 private:
  void Touch(const Rect& drawn) { dirty_ = dirty_.Union(drawn); }

  Bitmap* target_;
  Rect dirty_;
};

}  // namespace common
