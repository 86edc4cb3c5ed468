// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/canvas.h"

#include <utility>
#include <vector>

#include "common/detail/raster.h"
#include "common/text.h"

namespace common {

namespace {

// The pen with its colour as drawn (a system colour resolved).
detail::Stroke Drawn(const TPen& pen) { return {ColorToRGB(pen.Color), pen.Width}; }

}  // namespace

void Canvas::LineTo(int x, int y) {
  // The end pixel is left to the next segment: PenPos moves there although a 1-pixel pen did not
  // paint it, so a chain of LineTo calls draws each shared corner as the start of the following
  // line.
  Touch(detail::StrokeLine(*target_, {PenPos.x, PenPos.y}, {x, y}, Drawn(Pen),
                           /*include_end=*/false));
  PenPos = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Touch(detail::DrawRectangle(*target_, Rect::FromCorners(x1, y1, x2, y2), Drawn(Pen),
                              ColorToRGB(Brush.Color)));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Touch(detail::DrawEllipse(*target_, Rect::FromCorners(x1, y1, x2, y2), Drawn(Pen),
                            ColorToRGB(Brush.Color)));
}

void Canvas::Polygon(std::span<const TPoint> points) {
  std::vector<detail::Point64> pts;
  pts.reserve(points.size());
  for (const TPoint& p : points) pts.push_back({p.x, p.y});
  // Filling comes before stroking so that the outline lies on top of the brush colour; swapped,
  // the fill could cover the part of the pen that reaches inwards.
  Touch(detail::FillPolygon(*target_, pts, ColorToRGB(Brush.Color)));
  Touch(detail::StrokeClosed(*target_, pts, Drawn(Pen)));
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  const TColor background = ColorToRGB(Brush.Color);
  Rect drawn;
  // DrawText reports the box it painted through `drawn`, which goes into the dirty box, while the
  // returned width moves only the pen position.
  const int width = DrawText(*target_, x, y, Font, utf8, &background, &drawn);
  Touch(drawn);
  // The position saturates instead of wrapping when text runs past INT_MAX.
  PenPos = {ClampToInt(i64{x} + width), y};
}

int Canvas::TextWidth(std::string_view utf8) const { return common::TextWidth(Font, utf8); }

// The height comes from the font alone, so an empty text is as tall as any other.
int Canvas::TextHeight(std::string_view /*utf8*/) const { return FontMetrics(Font).cellHeight; }

void Canvas::Draw(int x, int y, const Bitmap& picture) {
  Touch(detail::CopyBitmap(*target_, x, y, picture));
}

Rect Canvas::TakeDirtyRect() { return std::exchange(dirty_, Rect{}); }

}  // namespace common
