// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/base/utf.h"
#include "common/gfx/line_end.h"
#include "common/raster/png.h"
#include "common/raster/primitives.h"
#include "common/text/text.h"

namespace common {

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
    head_ = std::move(out_);
    out_.clear();
    Background(r.width, r.height);
    int depth = 0;
    for (std::size_t at = 0; at < r.ops.size(); ++at) {
      const RecordedOp& op = r.ops[at];
      if (std::holds_alternative<RecordedLine>(op)) {
        at = Lines(r.ops, at) - 1;
      } else if (const auto* p = std::get_if<RecordedPanel>(&op)) {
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

  // The document: the glyphs the texts use defined once, before the drawing.
  std::string Take() {
    std::string doc = std::move(head_);
    if (!glyphs_.empty()) {
      doc += "<defs>\n";
      doc += defs_;
      doc += "</defs>\n";
    }
    doc += out_;
    return doc;
  }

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

  // The stretch of lines from ops[at] on (up to the next op that is not a
  // line), written as chains: each a <line>, or a <polyline> through the
  // points its pen passes. A line joins a chain of its pen that ends where
  // it starts, which moves it before the lines of other chains begun since;
  // so it joins only when it shares no pixel with any of those of another
  // pen (boxes around their footprints apart), and the picture stays the
  // same wherever differently coloured lines cross. A 1-pixel line that
  // goes nowhere draws nothing and is left out, and a chain of them ends at
  // its last pixel; wider pens draw both ends with round caps, so with round
  // joins the polyline is the union of its lines. Returns the index past the
  // stretch.
  std::size_t Lines(const std::vector<RecordedOp>& ops, std::size_t at) {
    struct Chain {
      TPen pen;
      std::vector<TPoint> points;
      TPoint last_from;
      Rect box;                 // around every footprint of the chain
      std::vector<Rect> boxes;  // around each line's footprint
    };
    std::vector<Chain> chains;
    for (; at < ops.size(); ++at) {
      const auto* line = std::get_if<RecordedLine>(&ops[at]);
      if (!line) break;
      const int w = std::max(line->pen.Width, 1);
      if (w == 1 && line->from == line->to) continue;
      const TPen pen{line->pen.Color, w};
      const Rect box{std::min<i64>(line->from.x, line->to.x) - w,
                     std::min<i64>(line->from.y, line->to.y) - w,
                     std::max<i64>(line->from.x, line->to.x) + w + 1,
                     std::max<i64>(line->from.y, line->to.y) + w + 1};
      auto same_pen = [&](const Chain& c) {
        return c.pen.Color == pen.Color && c.pen.Width == pen.Width;
      };
      std::size_t join = chains.size();
      for (std::size_t k = chains.size(); k-- > 0;) {
        if (same_pen(chains[k]) && chains[k].points.back() == line->from) {
          join = k;
          break;
        }
      }
      for (std::size_t k = join + 1; k < chains.size() && join < chains.size(); ++k) {
        const Chain& later = chains[k];
        if (same_pen(later) || later.box.Intersect(box).IsEmpty()) continue;
        for (const Rect& b : later.boxes) {
          if (!b.Intersect(box).IsEmpty()) {
            join = chains.size();
            break;
          }
        }
      }
      if (join == chains.size()) {
        chains.push_back({pen, {line->from}, line->from, box, {}});
      }
      Chain& chain = chains[join];
      chain.points.push_back(line->to);
      chain.last_from = line->from;
      chain.box = chain.box.Union(box);
      chain.boxes.push_back(box);
    }
    for (Chain& chain : chains) {
      const int w = chain.pen.Width;
      std::vector<TPoint>& points = chain.points;
      if (w == 1) points.back() = LastPixel(chain.last_from, points.back());
      if (points.size() == 2) {
        out_ += "<line";
        Attr("x1", Centre(points[0].x, w));
        Attr("y1", Centre(points[0].y, w));
        Attr("x2", Centre(points[1].x, w));
        Attr("y2", Centre(points[1].y, w));
      } else {
        out_ += "<polyline";
        Points(points, w % 2 ? 0.5 : 0.0);
        out_ += " fill=\"none\"";
      }
      Stroke(chain.pen);
      out_ += "/>\n";
    }
    return at;
  }
  void Write(const RecordedLine&) {}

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

  // A text as the raster sets it: its glyphs' outlines from the face and
  // size the raster draws with (defined once, then placed with <use>), and
  // its rules as rectangles, so it shows in our faces whatever fonts the
  // viewer has; and the text itself, invisible, over them (the same face
  // named, a generic family after it, stretched to the drawn width), so
  // that it can be found and selected.
  void Write(const RecordedText& o) {
    const TextOutline t = OutlineText(o.font, o.text);
    if (t.width <= 0) return;
    const TextMetrics& m = t.metrics;
    Box({o.at.x, o.at.y, i64{o.at.x} + t.width, i64{o.at.y} + m.cellHeight}, o.background);
    const i64 baseline = i64{o.at.y} + m.ascent;
    out_ += "<g";
    Color("fill", ColorToRGB(o.font.Color));
    out_ += ">\n";
    for (const OutlinedGlyph& g : t.glyphs) {
      out_ += "<use xlink:href=\"#";
      out_ += GlyphId(g.outline);
      out_ += '"';
      Attr("x", static_cast<double>(i64{o.at.x} + g.pen));
      Attr("y", static_cast<double>(baseline));
      out_ += "/>\n";
    }
    for (const Rect& r : t.rules) Box(r.Offset(o.at.x, o.at.y), ColorToRGB(o.font.Color));
    out_ += "<text";
    Attr("x", o.at.x);
    Attr("y", static_cast<double>(baseline));
    out_ += " font-family=\"'";
    Escaped(SubstituteFace(o.font.Name));
    out_ += "', ";
    out_ += GenericFamily(o.font.Name);
    out_ += '"';
    Attr("font-size", m.emPixels);
    if (o.font.Style & fsBold) out_ += " font-weight=\"bold\"";
    if (o.font.Style & fsItalic) out_ += " font-style=\"italic\"";
    Attr("textLength", t.width);
    out_ += " lengthAdjust=\"spacingAndGlyphs\" fill-opacity=\"0\" xml:space=\"preserve\">";
    Escaped(IsSymbolFace(o.font.Name) ? SymbolToUnicode(o.text) : o.text);
    out_ += "</text>\n</g>\n";
  }

  // The id of a glyph outline's <path> in <defs>, written there on first use:
  // the outline in 1/64 pixel, scaled down, in relative commands.
  const std::string& GlyphId(const std::vector<OutlineStep>& outline) {
    std::string d;
    std::array<long, 2> now{0, 0};
    std::array<long, 2> start{0, 0};
    char last = 0;
    auto command = [&](char c) {
      if (c != last || c == 'm') d += c;
      last = c == 'm' ? 'l' : c;  // pairs after a move are lines
    };
    auto number = [&](long v) {
      if (v >= 0 && !d.empty() && ((d.back() >= '0' && d.back() <= '9'))) d += ' ';
      d += std::to_string(v);
    };
    auto point = [&](const std::array<long, 2>& p) {
      number(p[0] - now[0]);
      number(p[1] - now[1]);
    };
    using Kind = OutlineStep::Kind;
    for (const OutlineStep& step : outline) {
      switch (step.kind) {
        case Kind::kMove:
          if (!d.empty()) {
            d += 'z';
            now = start;
          }
          command('m');
          point(step.p[0]);
          now = start = step.p[0];
          break;
        case Kind::kLine:
          command('l');
          point(step.p[0]);
          now = step.p[0];
          break;
        case Kind::kQuadratic:
          command('q');
          point(step.p[0]);
          point(step.p[1]);
          now = step.p[1];
          break;
        case Kind::kCubic:
          command('c');
          point(step.p[0]);
          point(step.p[1]);
          point(step.p[2]);
          now = step.p[2];
          break;
      }
    }
    if (!d.empty()) d += 'z';
    auto [it, added] = glyphs_.emplace(std::move(d), "");
    if (added) {
      it->second = 'g';
      it->second += std::to_string(glyphs_.size() - 1);
      defs_ += "<path id=\"";
      defs_ += it->second;
      defs_ += "\" transform=\"scale(0.015625)\" d=\"";
      defs_ += it->first;
      defs_ += "\"/>\n";
    }
    return it->second;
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

  std::string head_;
  std::string out_;
  std::string defs_;
  std::map<std::string, std::string> glyphs_;  // path data -> id
};

}  // namespace

std::string ToSvg(const Recording& recording) { return SvgWriter(recording).Take(); }

}  // namespace common
