// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/canvas.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "common/raster/primitives.h"
#include "common/text/text.h"

namespace common {

int Canvas::TextWidth(std::string_view utf8) const { return common::TextWidth(Font, utf8); }

int Canvas::TextHeight() const { return FontMetrics(Font).cellHeight; }

namespace {

// The pen with its colour as drawn (a system colour resolved).
detail::Stroke Drawn(const TPen& pen) { return {ColorToRGB(pen.Color), pen.Width}; }

// The bitmap of a panel that is not made in its area's own bitmap. A base
// class, so that it is built before the RasterCanvas that paints it.
struct OwnBitmap {
  Bitmap bitmap;
};

// A panel of a RasterCanvas: where it goes, and the bitmap it paints (its
// own, or the area's made fresh).
class RasterPanel : private OwnBitmap, public RasterCanvas {
 public:
  // A panel in a bitmap of its own.
  RasterPanel(const RasterCanvas* area, int x, int y, int width, int height)
      : OwnBitmap{Bitmap(width, height)}, RasterCanvas(bitmap), area_(area), x_(x), y_(y) {}
  // A panel in the area's own bitmap, made fresh.
  RasterPanel(const RasterCanvas* area, Bitmap& in_place)
      : RasterCanvas(in_place), area_(area), in_place_(true) {}

  const RasterCanvas* area_;
  int x_ = 0;
  int y_ = 0;
  bool in_place_ = false;
};

}  // namespace

void RasterCanvas::LineTo(int x, int y) {
  Touch(detail::StrokeLine(*target_, {PenPos.x, PenPos.y}, {x, y}, Drawn(Pen),
                           /*include_end=*/false));
  PenPos = {x, y};
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Touch(detail::DrawRectangle(*target_, Rect::FromCorners(x1, y1, x2, y2), Drawn(Pen),
                              ColorToRGB(Brush.Color)));
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Touch(detail::DrawEllipse(*target_, Rect::FromCorners(x1, y1, x2, y2), Drawn(Pen),
                            ColorToRGB(Brush.Color)));
}

void RasterCanvas::Polygon(std::span<const TPoint> points) {
  std::vector<detail::Point64> pts;
  pts.reserve(points.size());
  for (const TPoint& p : points) pts.push_back({p.x, p.y});
  Touch(detail::FillPolygon(*target_, pts, ColorToRGB(Brush.Color)));
  Touch(detail::StrokeClosed(*target_, pts, Drawn(Pen)));
}

void RasterCanvas::SetPixel(int x, int y, TColor color) {
  if (!target_->Contains(x, y)) return;
  target_->SetPixel(x, y, ColorToRGB(color));
  Touch({x, y, i64{x} + 1, i64{y} + 1});
}

void RasterCanvas::TextOut(int x, int y, std::string_view utf8) {
  const TColor background = ColorToRGB(Brush.Color);
  Rect drawn;
  const int width = DrawText(*target_, x, y, Font, utf8, &background, &drawn);
  Touch(drawn);
  // The position saturates instead of wrapping when text runs past INT_MAX.
  PenPos = {ClampToInt(i64{x} + width), y};
}

void RasterCanvas::Draw(int x, int y, const Bitmap& picture) {
  Touch(detail::CopyBitmap(*target_, x, y, picture));
}

std::unique_ptr<Canvas> RasterCanvas::BeginPanel(int x, int y, int width, int height) {
  if (x == 0 && y == 0 && width == target_->Width() && height == target_->Height()) {
    // Nothing reads the area while its panel is drawn, so making the panel
    // in the area's bitmap gives the pixels of a separate panel copied over
    // it, without allocating and copying one.
    target_->SetSize(width, height);
    return std::make_unique<RasterPanel>(this, *target_);
  }
  return std::make_unique<RasterPanel>(this, x, y, width, height);
}

void RasterCanvas::EndPanel(std::unique_ptr<Canvas> panel) {
  const auto* p = dynamic_cast<const RasterPanel*>(panel.get());
  if (!p || p->area_ != this) throw std::invalid_argument("EndPanel: not a panel of this canvas");
  if (p->in_place_) {
    Touch(target_->Bounds());
  } else {
    Draw(p->x_, p->y_, p->Target());
  }
}

Rect RasterCanvas::TakeDirtyRect() { return std::exchange(dirty_, Rect{}); }

}  // namespace common
