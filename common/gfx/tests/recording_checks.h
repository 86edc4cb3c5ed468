// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks shared by the tests of recordings (common/, circuit/, motion/): a
// small XML reader that refuses what is not well-formed, the colours of a
// picture, and the frame of a panel in a scaled playback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/base/geometry.h"
#include "common/gfx/line_end.h"
#include "common/gfx/recording.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace common::testing {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;  // values with entities resolved
  std::vector<XmlElement> children;
  std::string text;  // the character data directly inside, entities resolved

  const std::string& Attr(const std::string& key) const {
    static const std::string kNone;
    auto it = attributes.find(key);
    return it == attributes.end() ? kNone : it->second;
  }
  double Number(const std::string& key) const { return std::stod(Attr(key)); }
};

// A reader of the XML our writers produce: an optional declaration, comments,
// elements with quoted attributes, character data and the predefined and
// numeric entities. It refuses anything else and every well-formedness fault
// it can see (unbalanced or crossed tags, a repeated attribute, a bare '<' or
// '&', text outside the root, a second root, a name that is not one).
class XmlReader {
 public:
  explicit XmlReader(std::string_view doc) : s_(doc) {}

  // The root element, or an error message in `error` (then false).
  bool Read(XmlElement& root, std::string& error) {
    try {
      Skip();
      if (Starts("<?xml")) {
        const std::size_t end = s_.find("?>", at_);
        if (end == std::string_view::npos) Fail("unterminated declaration");
        at_ = end + 2;
      }
      Misc();
      if (!Starts("<")) Fail("no root element");
      root = Element();
      Misc();
      if (at_ != s_.size()) Fail("content after the root element");
      return true;
    } catch (const std::string& message) {
      error = message + " at byte " + std::to_string(at_);
      return false;
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& message) { throw message; }
  bool Starts(std::string_view t) const { return s_.substr(at_, t.size()) == t; }
  void Skip() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r'))
      ++at_;
  }
  void Misc() {
    for (;;) {
      Skip();
      if (!Starts("<!--")) return;
      const std::size_t end = s_.find("-->", at_ + 4);
      if (end == std::string_view::npos) Fail("unterminated comment");
      at_ = end + 3;
    }
  }
  static bool NameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           (static_cast<unsigned char>(c) >= 0x80);
  }
  static bool NameChar(char c) {
    return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  }
  std::string Name() {
    if (at_ >= s_.size() || !NameStart(s_[at_])) Fail("expected a name");
    const std::size_t start = at_;
    while (at_ < s_.size() && NameChar(s_[at_])) ++at_;
    return std::string(s_.substr(start, at_ - start));
  }
  // Character data up to `stop`, entities resolved.
  std::string Chars(char stop) {
    std::string out;
    while (at_ < s_.size() && s_[at_] != stop) {
      const char c = s_[at_];
      if (c == '<') Fail("bare '<'");
      if (c != '&') {
        out += c;
        ++at_;
        continue;
      }
      const std::size_t end = s_.find(';', at_);
      if (end == std::string_view::npos) Fail("bare '&'");
      const std::string_view ref = s_.substr(at_ + 1, end - at_ - 1);
      static const std::map<std::string_view, char> kNamed = {
          {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
      if (auto it = kNamed.find(ref); it != kNamed.end()) {
        out += it->second;
      } else if (ref.size() > 1 && ref[0] == '#') {
        out += '?';  // a character reference; its value does not matter here
      } else {
        Fail("unknown entity");
      }
      at_ = end + 1;
    }
    return out;
  }
  XmlElement Element() {
    ++at_;  // '<'
    XmlElement e;
    e.name = Name();
    for (;;) {
      const std::size_t before = at_;
      Skip();
      if (Starts("/>")) {
        at_ += 2;
        return e;
      }
      if (Starts(">")) {
        ++at_;
        break;
      }
      if (at_ == before) Fail("expected white space before an attribute");
      const std::string key = Name();
      Skip();
      if (!Starts("=")) Fail("expected '='");
      ++at_;
      Skip();
      if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) Fail("unquoted value");
      const char quote = s_[at_++];
      std::string value = Chars(quote);
      if (at_ >= s_.size()) Fail("unterminated value");
      ++at_;
      if (!e.attributes.emplace(key, std::move(value)).second) Fail("repeated attribute " + key);
    }
    for (;;) {
      e.text += Chars('<');
      if (at_ >= s_.size()) Fail("unclosed element " + e.name);
      if (Starts("</")) {
        at_ += 2;
        if (Name() != e.name) Fail("crossed end tag of " + e.name);
        Skip();
        if (!Starts(">")) Fail("expected '>'");
        ++at_;
        return e;
      }
      if (Starts("<!--")) {
        const std::size_t end = s_.find("-->", at_ + 4);
        if (end == std::string_view::npos) Fail("unterminated comment");
        at_ = end + 3;
        continue;
      }
      e.children.push_back(Element());
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// Every element under `root` (root included), depth first, with its parent.
inline void Walk(const XmlElement& e, const XmlElement* parent,
                 const std::function<void(const XmlElement&, const XmlElement*)>& visit) {
  visit(e, parent);
  for (const XmlElement& child : e.children) Walk(child, &e, visit);
}

// The SVG's <line> and <polyline> elements against the recording's lines:
// each segment between two points of an element is one recorded line that
// draws something (a 1-pixel one leaves its end point out, so the last
// segment of an element ends at its last pixel), in the same pen and at the
// same place on the area (panels' offsets added), and every such line is
// one segment. Where two lines of different pens come near each other
// (boxes around their footprints meet), the one recorded later is also
// written later, so it lies on top as in the raster.
inline void ExpectSvgLinesAreTheRecorded(const Recording& recording, const XmlElement& root,
                                         const std::string& what) {
  struct Drawn {
    TColor colour;
    int width;
    i64 x1, y1, x2, y2;  // on the area
    auto Key() const { return std::tuple(colour, width, x1, y1, x2, y2); }
  };
  auto box = [](const Drawn& d) {
    return Rect{std::min(d.x1, d.x2) - d.width, std::min(d.y1, d.y2) - d.width,
                std::max(d.x1, d.x2) + d.width + 1, std::max(d.y1, d.y2) + d.width + 1};
  };
  // The recorded lines: keyed by their end point, and by their last pixel
  // (for 1-pixel pens).
  std::vector<Drawn> recorded;
  std::map<std::tuple<TColor, int, i64, i64, i64, i64>, std::deque<std::size_t>> by_end, by_last;
  {
    std::vector<std::pair<i64, i64>> origins{{0, 0}};
    for (const RecordedOp& op : recording.ops) {
      if (const auto* p = std::get_if<RecordedPanel>(&op)) {
        origins.emplace_back(origins.back().first + p->x, origins.back().second + p->y);
      } else if (std::holds_alternative<RecordedPanelEnd>(op)) {
        if (origins.size() > 1) origins.pop_back();
      } else if (const auto* l = std::get_if<RecordedLine>(&op)) {
        const int w = std::max(l->pen.Width, 1);
        if (w == 1 && l->from == l->to) continue;
        const auto [ox, oy] = origins.back();
        const Drawn d{l->pen.Color, w, ox + l->from.x, oy + l->from.y, ox + l->to.x, oy + l->to.y};
        by_end[d.Key()].push_back(recorded.size());
        if (w == 1) {
          const TPoint last = LastPixel(l->from, l->to);
          Drawn e = d;
          e.x2 = ox + last.x;
          e.y2 = oy + last.y;
          by_last[e.Key()].push_back(recorded.size());
        }
        recorded.push_back(d);
      }
    }
  }
  // The SVG's segments, matched in document order.
  std::vector<bool> used(recorded.size(), false);
  std::vector<int> written_at(recorded.size(), -1);
  int element = 0;
  int unmatched = 0;
  std::function<void(const XmlElement&, i64, i64)> visit = [&](const XmlElement& e, i64 ox,
                                                               i64 oy) {
    if (e.name == "svg" && e.attributes.count("x")) {
      ox += static_cast<i64>(e.Number("x"));
      oy += static_cast<i64>(e.Number("y"));
    }
    if (e.name == "line" || e.name == "polyline") {
      ++element;
      const std::string& stroke = e.Attr("stroke");
      EXPECT_EQ(stroke.size(), 7u) << what;
      if (stroke.size() != 7) return;
      const TColor colour =
          0xFF000000u | static_cast<TColor>(std::stoul(stroke.substr(1), nullptr, 16));
      const int w = static_cast<int>(e.Number("stroke-width"));
      const double shift = w % 2 ? 0.5 : 0.0;
      std::vector<std::pair<double, double>> points;
      if (e.name == "line") {
        points = {{e.Number("x1"), e.Number("y1")}, {e.Number("x2"), e.Number("y2")}};
      } else {
        std::istringstream in(e.Attr("points"));
        double x = 0, y = 0;
        char comma = 0;
        while (in >> x >> comma >> y) points.emplace_back(x, y);
        EXPECT_GE(points.size(), 3u) << what << ": a polyline of two points is a line";
      }
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto px = [&](double v) { return static_cast<i64>(std::llround(v - shift)); };
        const Drawn d{colour,
                      w,
                      ox + px(points[i].first),
                      oy + px(points[i].second),
                      ox + px(points[i + 1].first),
                      oy + px(points[i + 1].second)};
        auto& candidates = w == 1 && i + 2 == points.size() ? by_last : by_end;
        auto it = candidates.find(d.Key());
        std::size_t found = recorded.size();
        if (it != candidates.end()) {
          while (!it->second.empty() && used[it->second.front()]) it->second.pop_front();
          if (!it->second.empty()) found = it->second.front();
        }
        if (found == recorded.size()) {
          ++unmatched;
          ADD_FAILURE() << what << ": <" << e.name << "> segment " << d.x1 << "," << d.y1 << " to "
                        << d.x2 << "," << d.y2 << " is no recorded line";
          continue;
        }
        used[found] = true;
        written_at[found] = element;
      }
    }
    for (const XmlElement& child : e.children) visit(child, ox, oy);
  };
  visit(root, 0, 0);
  int missing = 0;
  for (std::size_t i = 0; i < recorded.size(); ++i) missing += !used[i];
  EXPECT_EQ(missing, 0) << what << ": recorded lines the SVG does not draw";
  EXPECT_EQ(unmatched, 0) << what;
  int reordered = 0;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    for (std::size_t j = i + 1; j < recorded.size(); ++j) {
      const Drawn& a = recorded[i];
      const Drawn& b = recorded[j];
      if (a.colour == b.colour && a.width == b.width) continue;
      if (box(a).Intersect(box(b)).IsEmpty()) continue;
      if (written_at[i] >= 0 && written_at[j] >= 0 && written_at[i] >= written_at[j]) ++reordered;
    }
  }
  EXPECT_EQ(reordered, 0) << what << ": crossing lines written out of their order";
}

// The SVG's texts in our faces whatever fonts the viewer has: every <text>
// is invisible and names a generic family after its face, and sits in a
// group with the glyph outlines it shows (each <use> a <path> of <defs>)
// unless it has no ink; nothing else names a font.
inline void ExpectSvgTextsInOurFaces(const XmlElement& root, const std::string& what) {
  std::set<std::string> glyphs;
  Walk(root, nullptr, [&](const XmlElement& e, const XmlElement* parent) {
    if (e.name == "path" && parent && parent->name == "defs") {
      EXPECT_FALSE(e.Attr("d").empty()) << what;
      glyphs.insert("#" + e.Attr("id"));
    }
  });
  int texts = 0;
  Walk(root, nullptr, [&](const XmlElement& e, const XmlElement* parent) {
    if (e.name == "use") {
      EXPECT_TRUE(glyphs.count(e.Attr("xlink:href"))) << what << ": " << e.Attr("xlink:href");
    }
    if (e.name != "text") {
      EXPECT_TRUE(e.Attr("font-family").empty()) << what << ": <" << e.name << "> names a font";
      return;
    }
    ++texts;
    const std::string& family = e.Attr("font-family");
    const std::size_t comma = family.rfind(',');
    const std::string generic = comma == std::string::npos
                                    ? family
                                    : family.substr(family.find_first_not_of(' ', comma + 1));
    EXPECT_TRUE(generic == "sans-serif" || generic == "serif")
        << what << ": \"" << e.text << "\" in " << family << " has no generic family";
    EXPECT_EQ(e.Attr("fill-opacity"), "0") << what << ": \"" << e.text << "\"";
    ASSERT_TRUE(parent && parent->name == "g") << what << ": \"" << e.text << "\"";
    int uses = 0;
    for (const XmlElement& sibling : parent->children) uses += sibling.name == "use";
    const bool blank = e.text.find_first_not_of(' ') == std::string::npos;
    EXPECT_TRUE(blank || uses > 0) << what << ": \"" << e.text << "\" without its outlines";
  });
  EXPECT_GT(texts, 0) << what;
}

// The box (inclusive) of the pixels of one colour; empty when there are none.
struct Bounds {
  bool empty = true;
  i64 left = 0, top = 0, right = 0, bottom = 0;
};
inline Bounds Find(const Bitmap& b, TColor colour) {
  Bounds r;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) != colour) continue;
      if (r.empty) {
        r = {false, x, y, x, y};
      } else {
        r.left = std::min<i64>(r.left, x);
        r.top = std::min<i64>(r.top, y);
        r.right = std::max<i64>(r.right, x);
        r.bottom = std::max<i64>(r.bottom, y);
      }
    }
  }
  return r;
}

inline std::set<TColor> Colours(const Bitmap& b) {
  std::set<TColor> colours;
  for (int y = 0; y < b.Height(); ++y) colours.insert(b.Row(y), b.Row(y) + b.Width());
  return colours;
}

// Where an unscaled coordinate of the drawing area goes at scale s.
inline i64 Scaled(i64 v, double s) { return std::llround(static_cast<double>(v) * s); }

// The 1-pixel frame of the box `frame` (unscaled, on the area) in a playback
// at scale s of the picture `unscaled`: a ring round(s) pixels thick over the
// scaled box, of `colour` wherever the unscaled frame is (within a pixel
// along it) and the unscaled pixels just inside it are white (the ring can be
// thicker than their scaled cells, and what is drawn there or across the
// frame is drawn over it); and the rows and columns just inside the ring
// mostly not of `colour`.
inline void ExpectScaledFrame(const Bitmap& scaled, const Bitmap& unscaled, double s,
                              const Rect& frame, TColor colour, const std::string& what) {
  const i64 w = std::max<i64>(1, std::llround(s));
  const Rect box{Scaled(frame.left, s), Scaled(frame.top, s), Scaled(frame.right, s),
                 Scaled(frame.bottom, s)};
  // Whether the unscaled frame near the one under scaled (x, y) is crossed.
  auto crossed = [&](i64 x, i64 y) {
    const i64 u = static_cast<i64>(std::floor((static_cast<double>(x) + 0.5) / s));
    const i64 v = static_cast<i64>(std::floor((static_cast<double>(y) + 0.5) / s));
    for (i64 d = -1; d <= 1; ++d) {
      for (i64 in = 0; in <= 1; ++in) {
        const i64 sides[4][2] = {{u + d, frame.top + in},
                                 {u + d, frame.bottom - 1 - in},
                                 {frame.left + in, v + d},
                                 {frame.right - 1 - in, v + d}};
        for (const auto& at : sides) {
          if (at[0] < frame.left || at[0] >= frame.right || at[1] < frame.top ||
              at[1] >= frame.bottom)
            continue;
          const TColor c = unscaled.Pixel(static_cast<int>(at[0]), static_cast<int>(at[1]));
          if (in == 0 ? c != colour : c != colour && c != clWhite) return true;
        }
      }
    }
    return false;
  };
  int off_ring = 0;
  for (i64 y = box.top; y < box.bottom; ++y) {
    for (i64 x = box.left; x < box.right; ++x) {
      const bool ring =
          x < box.left + w || x >= box.right - w || y < box.top + w || y >= box.bottom - w;
      if (ring && scaled.Pixel(static_cast<int>(x), static_cast<int>(y)) != colour &&
          !crossed(x, y)) {
        ++off_ring;
      }
    }
  }
  EXPECT_EQ(off_ring, 0) << what << " at scale " << s;
  // Just inside the ring: at most a few crossings (axes, curves) in colour.
  int inside = 0;
  int inside_coloured = 0;
  for (i64 x = box.left + w; x < box.right - w; ++x) {
    for (i64 y : {box.top + w, box.bottom - w - 1}) {
      ++inside;
      inside_coloured += scaled.Pixel(static_cast<int>(x), static_cast<int>(y)) == colour;
    }
  }
  for (i64 y = box.top + w; y < box.bottom - w; ++y) {
    for (i64 x : {box.left + w, box.right - w - 1}) {
      ++inside;
      inside_coloured += scaled.Pixel(static_cast<int>(x), static_cast<int>(y)) == colour;
    }
  }
  EXPECT_LT(inside_coloured * 4, inside) << what << " is thicker than its scale at " << s;
}

}  // namespace common::testing
