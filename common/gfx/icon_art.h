// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Icons described by shapes on a square design grid, so that one description
// gives a crisp picture at every pixel size (drawn with Canvas) and a
// scalable SVG document.
//
// Coordinates are grid units, x to the right, y downwards, on a grid of
// IconArt::grid units a side; shapes are painted in order. At size S a unit
// is S / grid pixels:
//  - a box shape (rectangle, ellipse) from (x1, y1) to (x2, y2) covers the
//    pixels from round(x1 * scale) up to, not including, round(x2 * scale),
//    the same rows likewise;
//  - a polygon is filled through its vertices, rounded the same way;
//  - a line runs through its points with a pen of width * scale pixels (at
//    least 1), round ends and joins.
// What no shape covers is transparent. A shape can be left out of the small
// sizes (IconShape::min_size). Sizes above kSharpUpTo are drawn at
// kSupersample times the size and averaged, so their edges are smooth; the
// small ones keep whole pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/raster/colors.h"

namespace common {

struct IconPoint {
  double x = 0;
  double y = 0;
};

struct IconShape {
  enum class Kind { kRectangle, kEllipse, kPolygon, kLine };
  Kind kind = Kind::kRectangle;
  TColor color = clBlack;
  // Rectangle and ellipse: two opposite corners of the box; polygon: its
  // vertices; line: the points it runs through.
  std::vector<IconPoint> points;
  double width = 1;  // line width in grid units
  // Details that would only blur a small icon are left out below this size
  // in pixels (the SVG has them all).
  int min_size = 0;
};

struct IconArt {
  double grid = 32;
  std::vector<IconShape> shapes;
};

// Shorthands for building descriptions.
IconShape IconRectangle(TColor color, IconPoint a, IconPoint b);
IconShape IconEllipse(TColor color, IconPoint a, IconPoint b);
IconShape IconPolygon(TColor color, std::vector<IconPoint> points);
IconShape IconLine(TColor color, double width, std::vector<IconPoint> points);
// A line through the curve y(x) from x = from to x = to, sampled at steps
// equal intervals.
IconShape IconCurve(TColor color, double width, double from, double to, int steps,
                    const std::function<double(double x)>& y);
// The shape, left out below min_size pixels.
IconShape FromSize(int min_size, IconShape shape);

// A square picture with transparency: pixels 0xAARRGGBB, not premultiplied,
// rows top to bottom (the layout of QImage::Format_ARGB32).
struct IconImage {
  int size = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size + x]; }
};

inline constexpr int kSharpUpTo = 32;
inline constexpr int kSupersample = 4;

// The icon at size x size pixels (size >= 1).
IconImage RenderIcon(const IconArt& art, int size);

// The icon as a standalone SVG document on a viewBox of the grid.
std::string IconSvg(const IconArt& art);

}  // namespace common
