#include "common/canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/raster.h"
#include "common/text.h"

namespace common {

namespace {

using raster::i64;
using raster::Point64;

int SaturateToInt(i64 v) {
  return static_cast<int>(
      std::clamp<i64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

namespace {

// The pen with its colour as drawn (a system colour resolved).
TPen Drawn(const TPen& pen) { return {ColorToRGB(pen.Color), pen.Width}; }

}  // namespace

void Canvas::LineTo(int x, int y) {
  raster::StrokeLine(*target_, {PenPos.x, PenPos.y}, {x, y}, Drawn(Pen), /*include_end=*/false);
  PenPos = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  raster::DrawRectangle(*target_, x1, y1, x2, y2, Drawn(Pen), ColorToRGB(Brush.Color));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  raster::DrawEllipse(*target_, x1, y1, x2, y2, Drawn(Pen), ColorToRGB(Brush.Color));
}

void Canvas::Polygon(std::span<const TPoint> points) {
  std::vector<Point64> pts;
  pts.reserve(points.size());
  for (const TPoint& p : points) pts.push_back({p.x, p.y});
  raster::FillPolygon(*target_, pts, ColorToRGB(Brush.Color));
  raster::StrokeClosed(*target_, pts, Drawn(Pen));
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  const TColor background = ColorToRGB(Brush.Color);
  const int width = DrawText(*target_, x, y, Font, utf8, &background);
  // The position saturates instead of wrapping when text runs past INT_MAX.
  PenPos = {SaturateToInt(i64{x} + width), y};
}

int Canvas::TextWidth(std::string_view utf8) const { return common::TextWidth(Font, utf8); }

int Canvas::TextHeight(std::string_view /*utf8*/) const { return FontMetrics(Font).cellHeight; }

void Canvas::Draw(int x, int y, const Bitmap& picture) {
  if (&picture == target_) {
    // Drawing a bitmap onto itself reads what it writes: copy it first.
    Draw(x, y, Bitmap(picture));
    return;
  }
  Bitmap& dst = *target_;
  const i64 xl = std::max<i64>(x, 0);
  const i64 xr = std::min<i64>(i64{x} + picture.Width(), dst.Width());
  const i64 yt = std::max<i64>(y, 0);
  const i64 yb = std::min<i64>(i64{y} + picture.Height(), dst.Height());
  if (xl >= xr || yt >= yb) return;
  for (i64 row = yt; row < yb; ++row) {
    const TColor* src = picture.Row(static_cast<int>(row - y)) + (xl - x);
    std::copy(src, src + (xr - xl), dst.Row(static_cast<int>(row)) + xl);
  }
}

}  // namespace common
