// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/playback.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/base/utf.h"
#include "common/gfx/line_end.h"
#include "common/raster/png.h"
#include "common/raster/primitives.h"
#include "common/text/text.h"

namespace common {

// ---- Playback ---------------------------------------------------------------
//
// At factor 1 every operation is handed to a RasterCanvas as it was made, so
// the pixels are the raster's. At other factors a coordinate v of a panel
// whose top-left corner lies at o (on the drawing area, unscaled) goes to
// round((o + v) s) - round(o s): the same whole-pixel grid for every panel,
// so panels, their frames and their contents stay aligned. Pixel v of the
// unscaled picture becomes the pixels from S(v) to S(v + 1), and a shape of
// pen width w is drawn with the pen width W = round(w s) (at least 1), its
// footprint starting where the unscaled footprint's first pixel goes. A
// 1-pixel line ends at its last drawn pixel, not at the point it leaves out.

namespace {

class Player {
 public:
  explicit Player(double scale) : scale_(scale) {}

  // Plays ops from `at` on c, in a panel whose unscaled top-left corner on
  // the area is (ox, oy), up to the end of that panel (or of the ops).
  // Returns the index past the last op played.
  std::size_t Play(std::span<const RecordedOp> ops, std::size_t at, RasterCanvas& c, i64 ox,
                   i64 oy) {
    origin_x_ = ox;
    origin_y_ = oy;
    while (at < ops.size()) {
      const RecordedOp& op = ops[at++];
      if (std::holds_alternative<RecordedPanelEnd>(op)) break;
      if (const auto* panel = std::get_if<RecordedPanel>(&op)) {
        at = PlayPanel(*panel, ops, at, c, ox, oy);
        origin_x_ = ox;
        origin_y_ = oy;
        continue;
      }
      std::visit([&](const auto& o) { Do(o, c); }, op);
    }
    return at;
  }

 private:
  bool Exact() const { return scale_ == 1.0; }
  // An unscaled area coordinate scaled.
  i64 Map(i64 v) const { return std::llround(static_cast<double>(v) * scale_); }
  // A coordinate of the present panel scaled, in the scaled panel.
  i64 X(i64 v) const { return Map(origin_x_ + v) - Map(origin_x_); }
  i64 Y(i64 v) const { return Map(origin_y_ + v) - Map(origin_y_); }
  int Width(int w) const {
    return static_cast<int>(std::max<i64>(1, std::llround(std::max(w, 1) * scale_)));
  }

  std::size_t PlayPanel(const RecordedPanel& p, std::span<const RecordedOp> ops, std::size_t at,
                        RasterCanvas& c, i64 ox, i64 oy) {
    const i64 x = X(p.x);
    const i64 y = Y(p.y);
    auto panel = c.BeginPanel(ClampToInt(x), ClampToInt(y), ClampToInt(X(i64{p.x} + p.width) - x),
                              ClampToInt(Y(i64{p.y} + p.height) - y));
    at = Play(ops, at, static_cast<RasterCanvas&>(*panel), ox + p.x, oy + p.y);
    c.EndPanel(std::move(panel));
    return at;
  }

  // A line of the present panel from a to b (b drawn for wide pens or when
  // include_end is set) at the scaled place.
  void Line(Bitmap& bmp, TPoint a, TPoint b, const TPen& pen, bool include_end) {
    const int w = std::max(pen.Width, 1);
    if (w == 1 && !include_end) {
      if (a == b) return;
      b = LastPixel(a, b);
    }
    const int wide = Width(w);
    auto place = [&](TPoint p) {
      return detail::Point64{X(i64{p.x} - w / 2) + wide / 2, Y(i64{p.y} - w / 2) + wide / 2};
    };
    detail::StrokeLine(bmp, place(a), place(b), {pen.Color, wide}, /*include_end=*/true);
  }

  Rect Box(const Rect& r) const { return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }

  void Do(const RecordedLine& o, RasterCanvas& c) {
    if (Exact()) {
      c.Pen = o.pen;
      c.MoveTo(o.from.x, o.from.y);
      c.LineTo(o.to.x, o.to.y);
      return;
    }
    Line(c.Target(), o.from, o.to, o.pen, false);
  }

  void Do(const RecordedRectangle& o, RasterCanvas& c) {
    if (Exact()) {
      c.Pen = o.pen;
      c.Brush.Color = o.brush;
      c.Rectangle(ClampToInt(o.box.left), ClampToInt(o.box.top), ClampToInt(o.box.right),
                  ClampToInt(o.box.bottom));
      return;
    }
    const Rect box = Box(o.box);
    if (box.IsEmpty()) return;
    Bitmap& bmp = c.Target();
    const int wide = Width(o.pen.Width);
    if (o.pen.Width > 1) {
      detail::DrawRectangle(bmp, box, {o.pen.Color, wide}, o.brush);
      return;
    }
    // The 1-pixel frame becomes a frame `wide` pixels thick inside the box.
    detail::FillRect(bmp, box, o.brush);
    const i64 t = wide;
    const TColor pen = o.pen.Color;
    detail::FillRect(bmp, {box.left, box.top, box.right, std::min(box.top + t, box.bottom)}, pen);
    detail::FillRect(bmp, {box.left, std::max(box.bottom - t, box.top), box.right, box.bottom},
                     pen);
    detail::FillRect(bmp, {box.left, box.top, std::min(box.left + t, box.right), box.bottom}, pen);
    detail::FillRect(bmp, {std::max(box.right - t, box.left), box.top, box.right, box.bottom}, pen);
  }

  void Do(const RecordedEllipse& o, RasterCanvas& c) {
    if (Exact()) {
      c.Pen = o.pen;
      c.Brush.Color = o.brush;
      c.Ellipse(ClampToInt(o.box.left), ClampToInt(o.box.top), ClampToInt(o.box.right),
                ClampToInt(o.box.bottom));
      return;
    }
    detail::DrawEllipse(c.Target(), Box(o.box), {o.pen.Color, Width(o.pen.Width)}, o.brush);
  }

  void Do(const RecordedPolygon& o, RasterCanvas& c) {
    if (Exact()) {
      c.Pen = o.pen;
      c.Brush.Color = o.brush;
      c.Polygon(o.points);
      return;
    }
    std::vector<detail::Point64> scaled;
    scaled.reserve(o.points.size());
    for (const TPoint& p : o.points) scaled.push_back({X(p.x), Y(p.y)});
    detail::FillPolygon(c.Target(), scaled, o.brush);
    if (o.points.size() < 2) return;
    for (std::size_t i = 0; i < o.points.size(); ++i) {
      Line(c.Target(), o.points[i], o.points[(i + 1) % o.points.size()], o.pen, false);
    }
  }

  void Do(const RecordedPixel& o, RasterCanvas& c) {
    if (Exact()) {
      c.SetPixel(o.at.x, o.at.y, o.color);
      return;
    }
    detail::FillRect(c.Target(), Box({o.at.x, o.at.y, i64{o.at.x} + 1, i64{o.at.y} + 1}), o.color);
  }

  void Do(const RecordedText& o, RasterCanvas& c) {
    c.Font = o.font;
    c.Brush.Color = o.background;
    if (Exact()) {
      c.TextOut(o.at.x, o.at.y, o.text);
      return;
    }
    const i64 height = o.font.Height == 0 ? -11 : o.font.Height;
    i64 scaled = std::llround(static_cast<double>(height) * scale_);
    if (scaled == 0) scaled = height < 0 ? -1 : 1;
    c.Font.Height = ClampToInt(scaled);
    c.TextOut(ClampToInt(X(o.at.x)), ClampToInt(Y(o.at.y)), o.text);
  }

  void Do(const RecordedPicture& o, RasterCanvas& c) {
    if (Exact()) {
      c.Draw(o.at.x, o.at.y, o.picture);
      return;
    }
    const Bitmap& from = o.picture;
    if (from.Width() == 0 || from.Height() == 0) return;
    Bitmap& bmp = c.Target();
    const Rect box = Box({o.at.x, o.at.y, i64{o.at.x} + from.Width(), i64{o.at.y} + from.Height()})
                         .Intersect(bmp.Bounds());
    if (box.IsEmpty()) return;
    // The unscaled pixel whose scaled cell holds the scaled one (the estimate
    // from its centre corrected where rounding moved a cell's edge).
    auto source = [&](i64 scaled, i64 origin, int at, int size) {
      const i64 p = Map(origin) + scaled;
      i64 v = static_cast<i64>(std::floor((static_cast<double>(p) + 0.5) / scale_));
      while (Map(v) > p) --v;
      while (Map(v + 1) <= p) ++v;
      return static_cast<int>(std::clamp<i64>(v - origin - at, 0, size - 1));
    };
    std::vector<int> columns;
    columns.reserve(static_cast<std::size_t>(box.Width()));
    for (i64 x = box.left; x < box.right; ++x) {
      columns.push_back(source(x, origin_x_, o.at.x, from.Width()));
    }
    for (i64 y = box.top; y < box.bottom; ++y) {
      const TColor* src = from.Row(source(y, origin_y_, o.at.y, from.Height()));
      TColor* dst = bmp.Row(static_cast<int>(y)) + box.left;
      for (std::size_t k = 0; k < columns.size(); ++k) dst[k] = src[columns[k]];
    }
  }

  void Do(const RecordedPanel&, RasterCanvas&) {}
  void Do(const RecordedPanelEnd&, RasterCanvas&) {}

  double scale_;
  i64 origin_x_ = 0;
  i64 origin_y_ = 0;
};

}  // namespace

Bitmap PlayBack(const Recording& recording, double scale) {
  if (!(scale > 0 && scale <= kMaxPlayBackScale)) {
    throw std::invalid_argument("PlayBack: the scale factor must lie in (0, 16]");
  }
  Player player(scale);
  const auto size = [&](int v) { return ClampToInt(std::llround(static_cast<double>(v) * scale)); };
  Bitmap picture(size(recording.width), size(recording.height));
  RasterCanvas canvas(picture);
  for (std::size_t at = 0; at < recording.ops.size();) {
    // A panel end without its beginning ends nothing: play on after it.
    at = player.Play(recording.ops, at, canvas, 0, 0);
  }
  return picture;
}

}  // namespace common
