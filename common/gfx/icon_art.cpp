// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/icon_art.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"

namespace common {
namespace {

// Pixel edges: a box edge or polygon vertex at v lies on the pixel boundary
// nearest to v * scale.
int Edge(double v, double scale) { return static_cast<int>(std::lround(v * scale)); }

// The pen centre of a line point: an odd pen is centred on a pixel (the one
// v * scale falls in), an even pen on a pixel corner (the nearest one).
int Centre(double v, double scale, int pen_width) {
  // At v * scale = 2.5 an odd pen is centred on pixel 2, while an even pen goes to corner 3, since
  // lround takes halves away from zero.
  return pen_width % 2 == 1 ? static_cast<int>(std::floor(v * scale)) : Edge(v, scale);
}

// Paints the shapes of an icon of icon_size pixels at size x size pixels (a
// multiple of icon_size) on a white bitmap, each in its own colour, or all in
// black when as_mask is set.
Bitmap Paint(const IconArt& art, int icon_size, int size, bool as_mask) {
  Bitmap bitmap(size, size);
  RasterCanvas canvas(bitmap);
  const double scale = size / art.grid;
  for (const IconShape& shape : art.shapes) {
    // The test uses the final icon size, not the enlarged bitmap size: a shape with min_size 64
    // stays out of a 48-pixel icon even though that is painted at 192 pixels.
    if (icon_size < shape.min_size) continue;
    const TColor color = as_mask ? clBlack : shape.color;
    // Set anew for each shape, because a line changes the pen width. Pen and brush share one
    // colour, so outline and filling merge into a single area.
    canvas.Pen = {color, 1};
    canvas.Brush = {color};
    switch (shape.kind) {
      case IconShape::Kind::kRectangle:
      case IconShape::Kind::kEllipse: {
        // A box needs exactly two corners; with any other count nothing is painted, and IconSvg
        // skips the shape likewise.
        if (shape.points.size() != 2) break;
        // The corners are sorted before rounding, so they may come in any order. From 3 to 4 at
        // scale 0.5 both edges round to 2, and the far edge is then pushed to 3.
        int x1 = Edge(std::min(shape.points[0].x, shape.points[1].x), scale);
        int y1 = Edge(std::min(shape.points[0].y, shape.points[1].y), scale);
        // A box thinner than a pixel still shows as one pixel.
        const int x2 =
            std::max(Edge(std::max(shape.points[0].x, shape.points[1].x), scale), x1 + 1);
        const int y2 =
            std::max(Edge(std::max(shape.points[0].y, shape.points[1].y), scale), y1 + 1);
        if (shape.kind == IconShape::Kind::kRectangle) {
          canvas.Rectangle(x1, y1, x2, y2);
        } else {
          canvas.Ellipse(x1, y1, x2, y2);
        }
        break;
      }
      case IconShape::Kind::kPolygon: {
        std::vector<TPoint> points;
        for (const IconPoint& p : shape.points)
          points.push_back({Edge(p.x, scale), Edge(p.y, scale)});
        // The outline is stroked after the filling, so border pixels that the fill rule leaves out
        // are painted as well.
        canvas.Polygon(points);
        break;
      }
      case IconShape::Kind::kLine: {
        if (shape.points.empty()) break;
        const int pen = std::max(1, static_cast<int>(std::lround(shape.width * scale)));
        canvas.Pen.Width = pen;
        auto at = [&](const IconPoint& p) {
          return TPoint{Centre(p.x, scale, pen), Centre(p.y, scale, pen)};
        };
        const TPoint first = at(shape.points.front());
        canvas.MoveTo(first.x, first.y);
        // The first point is visited again on purpose: that step has no length, but a wide pen
        // still stamps its footprint there, so a line of one point shows as a dot. With a 1-pixel
        // pen each segment leaves out its end, which the next one paints as its start.
        for (const IconPoint& p : shape.points) {
          const TPoint q = at(p);
          canvas.LineTo(q.x, q.y);
        }
        // A 1-pixel pen leaves out the end point: one more step puts it in.
        if (pen == 1) canvas.LineTo(canvas.PenPos.x + 1, canvas.PenPos.y);
        break;
      }
    }
  }
  return bitmap;
}

// Formats with at most three decimals and no trailing zeros: 12.5 gives "12.500" and then "12.5",
// while -0.0004 gives "-0.000", then "-0", and finally "0".
std::string Number(double v) {
  char buffer[32];
#if defined(__EMSCRIPTEN__)
  // Emscripten's C++ library has no floating-point to_chars; the C locale's
  // printf writes the same digits.
  std::string text(buffer,
                   static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.3f", v)));
#else
  // to_chars ignores the locale, so the decimal separator is a point, as SVG requires.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
  std::string text(buffer, result.ptr);
#endif
  while (text.back() == '0') text.pop_back();
  // The fixed format always has a point, which stops the loop above before it reaches the integer
  // digits: "10.000" becomes "10." and then "10", not "1".
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string Hex(TColor color) {
  // Holds the hash sign, six hex digits and the terminating zero.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", RedOf(color), GreenOf(color),
                BlueOf(color));
  return buffer;
}

std::string Points(const std::vector<IconPoint>& points) {
  std::string text;
  for (const IconPoint& p : points) {
    if (!text.empty()) text += ' ';
    text += Number(p.x) + "," + Number(p.y);
  }
  return text;
}

}  // namespace

IconShape IconRectangle(TColor color, IconPoint a, IconPoint b) {
  return {IconShape::Kind::kRectangle, color, {a, b}, 0, 0};
}

IconShape IconEllipse(TColor color, IconPoint a, IconPoint b) {
  return {IconShape::Kind::kEllipse, color, {a, b}, 0, 0};
}

IconShape IconPolygon(TColor color, std::vector<IconPoint> points) {
  return {IconShape::Kind::kPolygon, color, std::move(points), 0, 0};
}

IconShape IconLine(TColor color, double width, std::vector<IconPoint> points) {
  return {IconShape::Kind::kLine, color, std::move(points), width, 0};
}

// Both ends are sampled, so there are steps + 1 points: from 0 to 8 in 4 steps gives x = 0, 2, 4,
// 6, 8. steps must be at least 1, since it is the divisor.
IconShape IconCurve(TColor color, double width, double from, double to, int steps,
                    const std::function<double(double x)>& y) {
  std::vector<IconPoint> points;
  for (int i = 0; i <= steps; ++i) {
    const double x = from + (to - from) * i / steps;
    points.push_back({x, y(x)});
  }
  return IconLine(color, width, std::move(points));
}

// Works on its own copy of the shape, so it can wrap any of the shorthands above directly.
IconShape FromSize(int min_size, IconShape shape) {
  shape.min_size = min_size;
  return shape;
}

// Paints the art twice with the same geometry, once in its colours and once as a black mask, then
// reduces each factor x factor block to one pixel. Size 32 is painted as it is, size 33 on a
// 132-pixel bitmap.
IconImage RenderIcon(const IconArt& art, int size) {
  const int factor = size > kSharpUpTo ? kSupersample : 1;
  const Bitmap colors = Paint(art, size, size * factor, false);
  // The mask tells a white shape from the white ground, which the colour bitmap alone cannot do.
  const Bitmap mask = Paint(art, size, size * factor, true);
  IconImage image;
  image.size = size;
  image.pixels.resize(static_cast<std::size_t>(size) * size);
  const int samples = factor * factor;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int covered = 0;
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int sy = y * factor; sy < (y + 1) * factor; ++sy) {
        for (int sx = x * factor; sx < (x + 1) * factor; ++sx) {
          // Uncovered samples are left out of the sums, or the white ground would lighten the
          // colour along the edges.
          if (mask.Pixel(sx, sy) != clBlack) continue;
          const TColor c = colors.Pixel(sx, sy);
          ++covered;
          red += RedOf(c);
          green += GreenOf(c);
          blue += BlueOf(c);
        }
      }
      // A block that no shape touches stays fully transparent, and the division by covered is
      // never reached with zero.
      std::uint32_t pixel = 0;
      if (covered > 0) {
        // The colour is averaged over the covered samples only, rounded to nearest, because the
        // pixels are not premultiplied; partial coverage shows in alpha alone.
        const auto mean = [covered](int sum) {
          return static_cast<std::uint32_t>((sum + covered / 2) / covered);
        };
        // With 4 of 16 samples covered, alpha is (1020 + 8) / 16 = 64; full coverage gives exactly
        // 255.
        const auto alpha = static_cast<std::uint32_t>((255 * covered + samples / 2) / samples);
        pixel = alpha << 24 | mean(red) << 16 | mean(green) << 8 | mean(blue);
      }
      image.pixels[static_cast<std::size_t>(y) * size + x] = pixel;
    }
  }
  return image;
}

std::string IconSvg(const IconArt& art) {
  const std::string grid = Number(art.grid);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox spans the design grid, so the coordinates below are written in grid units without
  // scaling; 256 is only the nominal display size.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " +
         grid + " " + grid + "\">\n";
  for (const IconShape& shape : art.shapes) {
    const std::string color = Hex(shape.color);
    switch (shape.kind) {
      case IconShape::Kind::kRectangle:
      case IconShape::Kind::kEllipse: {
        if (shape.points.size() != 2) break;
        const double x1 = std::min(shape.points[0].x, shape.points[1].x);
        const double y1 = std::min(shape.points[0].y, shape.points[1].y);
        // The absolute difference keeps the size positive when the corners are given in reverse,
        // as SVG does not accept a negative width or height.
        const double w = std::abs(shape.points[1].x - shape.points[0].x);
        const double h = std::abs(shape.points[1].y - shape.points[0].y);
        if (shape.kind == IconShape::Kind::kRectangle) {
          svg += "  <rect x=\"" + Number(x1) + "\" y=\"" + Number(y1) + "\" width=\"" + Number(w) +
                 "\" height=\"" + Number(h) + "\" fill=\"" + color + "\"/>\n";
        } else {
          // SVG wants centre and radii instead of a box: x from 4 to 12 gives cx 8 and rx 4.
          svg += "  <ellipse cx=\"" + Number(x1 + w / 2) + "\" cy=\"" + Number(y1 + h / 2) +
                 "\" rx=\"" + Number(w / 2) + "\" ry=\"" + Number(h / 2) + "\" fill=\"" + color +
                 "\"/>\n";
        }
        break;
      }
      case IconShape::Kind::kPolygon:
        svg += "  <polygon points=\"" + Points(shape.points) + "\" fill=\"" + color + "\"/>\n";
        break;
      case IconShape::Kind::kLine:
        // Without fill "none" a viewer would fill the area enclosed by the polyline in black. The
        // round caps and joins correspond to the round pen used in Paint.
        svg += "  <polyline points=\"" + Points(shape.points) + "\" fill=\"none\" stroke=\"" +
               color + "\" stroke-width=\"" + Number(shape.width) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        break;
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace common
