// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/recording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/detail/raster.h"
#include "common/png.h"
#include "common/text.h"
#include "common/utf.h"

namespace common {

// ---- Recording --------------------------------------------------------------

RecordingCanvas::RecordingCanvas(int width, int height) {
  recording_.width = std::max(width, 0);
  recording_.height = std::max(height, 0);
}

namespace {

TPen Resolved(const TPen& pen) { return {ColorToRGB(pen.Color), pen.Width}; }

}  // namespace

void RecordingCanvas::LineTo(int x, int y) {
  recording_.ops.push_back(RecordedLine{PenPos, {x, y}, Resolved(Pen)});
  PenPos = {x, y};
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  recording_.ops.push_back(
      RecordedRectangle{Rect::FromCorners(x1, y1, x2, y2), Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  recording_.ops.push_back(
      RecordedEllipse{Rect::FromCorners(x1, y1, x2, y2), Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::Polygon(std::span<const TPoint> points) {
  recording_.ops.push_back(RecordedPolygon{std::vector<TPoint>(points.begin(), points.end()),
                                           Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::SetPixel(int x, int y, TColor color) {
  recording_.ops.push_back(RecordedPixel{{x, y}, ColorToRGB(color)});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view utf8) {
  recording_.ops.push_back(RecordedText{{x, y}, Font, std::string(utf8), ColorToRGB(Brush.Color)});
  PenPos = {ClampToInt(i64{x} + TextWidth(utf8)), y};
}

void RecordingCanvas::Draw(int x, int y, const Bitmap& picture) {
  recording_.ops.push_back(RecordedPicture{{x, y}, picture});
}

std::unique_ptr<Canvas> RecordingCanvas::BeginPanel(int x, int y, int width, int height) {
  auto panel = std::make_unique<RecordingCanvas>(width, height);
  panel->area_ = this;
  panel->place_ = {x, y, panel->recording_.width, panel->recording_.height};
  return panel;
}

void RecordingCanvas::EndPanel(std::unique_ptr<Canvas> panel) {
  auto* p = dynamic_cast<RecordingCanvas*>(panel.get());
  if (!p || p->area_ != this) throw std::invalid_argument("EndPanel: not a panel of this canvas");
  std::vector<RecordedOp>& ops = recording_.ops;
  ops.reserve(ops.size() + p->recording_.ops.size() + 2);
  ops.push_back(p->place_);
  std::move(p->recording_.ops.begin(), p->recording_.ops.end(), std::back_inserter(ops));
  ops.push_back(RecordedPanelEnd{});
}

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

// The last pixel of the 1-pixel line from a to b that leaves b out (a != b):
// step n - 1 of the path, whose minor coordinate is one short of b's exactly
// when 2 * minor >= n (common/detail/raster.cpp has the path rule).
TPoint LastPixel(TPoint a, TPoint b) {
  const i64 adx = std::abs(i64{b.x} - a.x);
  const i64 ady = std::abs(i64{b.y} - a.y);
  const i64 n = std::max(adx, ady);
  const int short_minor = 2 * std::min(adx, ady) >= n ? 1 : 0;
  const int sx = b.x < a.x ? -1 : 1;
  const int sy = b.y < a.y ? -1 : 1;
  return adx >= ady ? TPoint{b.x - sx, b.y - sy * short_minor}
                    : TPoint{b.x - sx * short_minor, b.y - sy};
}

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

// ---- SVG ----------------------------------------------------------------------
//
// One pixel is one user unit, pixel (x, y) the unit square from (x, y). So a
// 1-pixel line runs between the centres of its first and last pixel with
// square ends, a frame is a rectangle stroked through the centres of its
// outermost pixels, and a polygon's fill (which takes the pixels whose top-left
// corner lies inside) is shifted by half a pixel. Pens wider than 1 are
// centred on the path (on the pixel centre for odd widths, on its top-left
// corner for even ones) with round ends and joins. Panels are nested <svg>
// elements, which clip to their box.

namespace {

class SvgWriter {
 public:
  explicit SvgWriter(const Recording& r) {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
    Attr("width", r.width);
    Attr("height", r.height);
    out_ += " viewBox=\"0 0 ";
    Num(r.width);
    out_ += ' ';
    Num(r.height);
    out_ += "\" shape-rendering=\"crispEdges\">\n";
    Background(r.width, r.height);
    int depth = 0;
    for (const RecordedOp& op : r.ops) {
      if (const auto* p = std::get_if<RecordedPanel>(&op)) {
        out_ += "<svg";
        Attr("x", p->x);
        Attr("y", p->y);
        Attr("width", p->width);
        Attr("height", p->height);
        out_ += " overflow=\"hidden\">\n";
        Background(p->width, p->height);
        ++depth;
      } else if (std::holds_alternative<RecordedPanelEnd>(op)) {
        if (depth == 0) continue;
        out_ += "</svg>\n";
        --depth;
      } else {
        std::visit([&](const auto& o) { Write(o); }, op);
      }
    }
    for (; depth > 0; --depth) out_ += "</svg>\n";
    out_ += "</svg>\n";
  }

  std::string Take() { return std::move(out_); }

 private:
  void Num(double v) {
    char buffer[32];
#if defined(__EMSCRIPTEN__)
    // Emscripten's C++ library has no floating-point to_chars. As to_chars:
    // the fewest characters that read back as the same value, fixed or
    // scientific, fixed on a tie.
    // The length of the shortest form that reads back, or none (0).
    auto shortest = [&](const char* format, char* out, std::size_t size) -> std::size_t {
      for (int digits = 0; digits <= 17; ++digits) {
        const int length = std::snprintf(out, size, format, digits, v);
        if (std::strtod(out, nullptr) == v) return static_cast<std::size_t>(length);
      }
      return 0;
    };
    char scientific[32];
    const std::size_t scientific_length = shortest("%.*e", scientific, sizeof scientific);
    char fixed[400];
    const std::size_t fixed_length = shortest("%.*f", fixed, sizeof fixed);
    if (fixed_length > 0 && fixed_length <= scientific_length) {
      out_.append(fixed, fixed_length);
    } else {
      out_.append(scientific, scientific_length);
    }
    (void)buffer;
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, result.ptr);
#endif
  }
  void Attr(const char* name, double v) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    Num(v);
    out_ += '"';
  }
  void Color(const char* name, TColor c) {
    static const char kHex[] = "0123456789abcdef";
    out_ += ' ';
    out_ += name;
    out_ += "=\"#";
    for (int shift = 20; shift >= 0; shift -= 4) out_ += kHex[(c >> shift) & 0xF];
    out_ += '"';
  }
  // Text as XML character data: markup characters escaped, malformed UTF-8
  // as U+FFFD, characters XML cannot hold left out.
  void Escaped(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      const char32_t c = utf::NextCodePoint(utf8, i);
      switch (c) {
        case '&':
          out_ += "&amp;";
          break;
        case '<':
          out_ += "&lt;";
          break;
        case '>':
          out_ += "&gt;";
          break;
        case '"':
          out_ += "&quot;";
          break;
        default:
          if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF) {
            break;
          }
          utf::AppendUtf8(out_, c);
      }
    }
  }
  // Where a pen of width w is centred on pixel coordinate v.
  static double Centre(i64 v, int w) { return static_cast<double>(v) + (w % 2 ? 0.5 : 0.0); }

  void Background(int width, int height) {
    out_ += "<rect";
    Attr("width", width);
    Attr("height", height);
    Color("fill", clWhite);
    out_ += "/>\n";
  }
  void Box(const Rect& r, TColor fill) {
    out_ += "<rect";
    Attr("x", static_cast<double>(r.left));
    Attr("y", static_cast<double>(r.top));
    Attr("width", static_cast<double>(r.Width()));
    Attr("height", static_cast<double>(r.Height()));
    Color("fill", fill);
    out_ += "/>\n";
  }
  void Stroke(const TPen& pen) {
    const int w = std::max(pen.Width, 1);
    Color("stroke", pen.Color);
    Attr("stroke-width", w);
    out_ += w > 1 ? " stroke-linecap=\"round\" stroke-linejoin=\"round\""
                  : " stroke-linecap=\"square\"";
  }

  void Write(const RecordedLine& o) {
    const int w = std::max(o.pen.Width, 1);
    TPoint to = o.to;
    if (w == 1) {
      if (o.from == o.to) return;
      to = LastPixel(o.from, o.to);
    }
    out_ += "<line";
    Attr("x1", Centre(o.from.x, w));
    Attr("y1", Centre(o.from.y, w));
    Attr("x2", Centre(to.x, w));
    Attr("y2", Centre(to.y, w));
    Stroke(o.pen);
    out_ += "/>\n";
  }

  void Write(const RecordedRectangle& o) {
    const Rect& b = o.box;
    if (b.IsEmpty()) return;
    const int w = std::max(o.pen.Width, 1);
    if (w == 1 && (b.Width() < 2 || b.Height() < 2)) {
      Box(b, o.pen.Color);  // all frame
      return;
    }
    if (w > 1) Box(b, o.brush);
    out_ += "<rect";
    Attr("x", Centre(b.left, w));
    Attr("y", Centre(b.top, w));
    Attr("width", static_cast<double>(b.Width() - 1));
    Attr("height", static_cast<double>(b.Height() - 1));
    if (w > 1) {
      out_ += " fill=\"none\"";
    } else {
      Color("fill", o.brush);
    }
    Stroke(o.pen);
    out_ += "/>\n";
  }

  void Write(const RecordedEllipse& o) {
    const Rect& b = o.box;
    if (b.IsEmpty()) return;
    const double rx = static_cast<double>(b.Width()) / 2 - 0.5;
    const double ry = static_cast<double>(b.Height()) / 2 - 0.5;
    if (rx <= 0 || ry <= 0) {
      Box(b, o.pen.Color);
      return;
    }
    out_ += "<ellipse";
    Attr("cx", static_cast<double>(b.left + b.right) / 2);
    Attr("cy", static_cast<double>(b.top + b.bottom) / 2);
    Attr("rx", rx);
    Attr("ry", ry);
    Color("fill", o.brush);
    Stroke(o.pen);
    out_ += "/>\n";
  }

  void Points(const std::vector<TPoint>& points, double shift) {
    out_ += " points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i > 0) out_ += ' ';
      Num(points[i].x + shift);
      out_ += ',';
      Num(points[i].y + shift);
    }
    out_ += '"';
  }

  void Write(const RecordedPolygon& o) {
    if (o.points.size() >= 3) {
      out_ += "<polygon";
      Points(o.points, 0.5);
      Color("fill", o.brush);
      out_ += " fill-rule=\"evenodd\"/>\n";
    }
    if (o.points.size() >= 2) {
      const int w = std::max(o.pen.Width, 1);
      out_ += "<polygon";
      Points(o.points, w % 2 ? 0.5 : 0.0);
      out_ += " fill=\"none\"";
      Stroke(o.pen);
      out_ += "/>\n";
    }
  }

  void Write(const RecordedPixel& o) {
    Box({o.at.x, o.at.y, i64{o.at.x} + 1, i64{o.at.y} + 1}, o.color);
  }

  void Write(const RecordedText& o) {
    const int width = TextWidth(o.font, o.text);
    if (width <= 0) return;
    const TextMetrics m = FontMetrics(o.font);
    Box({o.at.x, o.at.y, i64{o.at.x} + width, i64{o.at.y} + m.cellHeight}, o.background);
    out_ += "<text";
    Attr("x", o.at.x);
    Attr("y", static_cast<double>(i64{o.at.y} + m.ascent));
    out_ += " font-family=\"'";
    Escaped(SubstituteFace(o.font.Name));
    out_ += "'\"";
    Attr("font-size", m.emPixels);
    if (o.font.Style & fsBold) out_ += " font-weight=\"bold\"";
    if (o.font.Style & fsItalic) out_ += " font-style=\"italic\"";
    if (o.font.Style & (fsUnderline | fsStrikeOut)) {
      out_ += " text-decoration=\"";
      if (o.font.Style & fsUnderline) out_ += "underline";
      if ((o.font.Style & fsUnderline) && (o.font.Style & fsStrikeOut)) out_ += ' ';
      if (o.font.Style & fsStrikeOut) out_ += "line-through";
      out_ += '"';
    }
    Color("fill", ColorToRGB(o.font.Color));
    out_ += " xml:space=\"preserve\">";
    Escaped(IsSymbolFace(o.font.Name) ? SymbolToUnicode(o.text) : o.text);
    out_ += "</text>\n";
  }

  void Write(const RecordedPicture& o) {
    const Bitmap& p = o.picture;
    if (p.Width() == 0 || p.Height() == 0) return;
    out_ += "<image";
    Attr("x", o.at.x);
    Attr("y", o.at.y);
    Attr("width", p.Width());
    Attr("height", p.Height());
    out_ +=
        " preserveAspectRatio=\"none\" style=\"image-rendering:pixelated\" "
        "xlink:href=\"data:image/png;base64,";
    Base64(EncodePng(p));
    out_ += "\"/>\n";
  }

  void Write(const RecordedPanel&) {}
  void Write(const RecordedPanelEnd&) {}

  void Base64(std::span<const std::uint8_t> bytes) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
      const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
      for (int shift = 18; shift >= 0; shift -= 6) out_ += kDigits[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return;
    const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out_ += kDigits[(v >> 18) & 63];
    out_ += kDigits[(v >> 12) & 63];
    out_ += rest == 2 ? kDigits[(v >> 6) & 63] : '=';
    out_ += '=';
  }

  std::string out_;
};

}  // namespace

std::string ToSvg(const Recording& recording) { return SvgWriter(recording).Take(); }

}  // namespace common
