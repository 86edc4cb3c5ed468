// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks shared by the tests of recordings (common/, circuit/, motion/): a
// small XML reader that refuses what is not well-formed, the colours of a
// picture, and the frame of a panel in a scaled playback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/geometry.h"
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
