// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace common::detail {

namespace {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

constexpr i64 kI64Min = std::numeric_limits<i64>::min();
constexpr i64 kI64Max = std::numeric_limits<i64>::max();

// Floor and ceiling of num / den for den > 0; 64-bit division when the
// numerator fits, which is the common case.
i128 FloorDiv(i128 num, i64 den) {
  if (num >= kI64Min && num <= kI64Max) {
    const i64 n = static_cast<i64>(num);
    i64 q = n / den;
    if (n % den != 0 && n < 0) --q;
    return q;
  }
  i128 q = num / den;
  if (num % den != 0 && num < 0) --q;
  return q;
}

i128 CeilDiv(i128 num, i64 den) { return -FloorDiv(-num, den); }

// The smallest box holding the pixels p and q.
Rect PixelBox(Point64 p, Point64 q) {
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1};
}

// The footprint of a pen around the pixel it is centred on: offsets lo .. hi
// in both directions (0 .. 0 for a 1-pixel pen).
struct Reach {
  i64 lo = 0;
  i64 hi = 0;
};

Reach PenReach(int width) { return {-(width / 2), width - 1 - width / 2}; }

// The pixels the footprints of the positions in r can cover.
Rect Grow(const Rect& r, Reach k) {
  if (r.IsEmpty()) return {};
  return {r.left + k.lo, r.top + k.lo, r.right + k.hi, r.bottom + k.hi};
}

// The positions whose footprint meets clip.
Rect Reaching(const Rect& clip, Reach k) {
  return {clip.left - k.hi, clip.top - k.hi, clip.right - k.lo, clip.bottom - k.lo};
}

// The pixels of r that lie in clip (itself inside the bitmap) set to color;
// returns them.
Rect Paint(Bitmap& bmp, const Rect& clip, const Rect& r, TColor color) {
  const Rect box = r.Intersect(clip);
  if (box.IsEmpty()) return {};
  const i64 stride = bmp.Width();
  TColor* first = bmp.Data() + box.top * stride + box.left;
  if (box.Width() == stride) {
    // Whole rows lie one after another: one run.
    std::fill(first, first + box.Height() * stride, color);
  } else {
    for (i64 y = box.top; y < box.bottom; ++y, first += stride) {
      std::fill(first, first + box.Width(), color);
    }
  }
  return box;
}

// Columns x1 .. x2 (inclusive) of row y.
Rect SpanRect(i64 y, i64 x1, i64 x2) { return {x1, y, x2 + 1, y + 1}; }

// Calls plot(x, y) for the pixels i = 0 .. last of the Bresenham path from a
// to b that fall in clip (last = n with include_end, else n - 1, where n is
// the length along the major axis), and returns the box of those pixels. The
// visible range of i is solved for first, so a path millions of pixels long
// costs only its visible part.
//
// Pixel i is (c0 + s*i, m0 + t*m(i)) along (major, minor), with
//   m(i) = floor((2*i*a + n - 1) / (2*n)),
// i.e. i*a/n rounded to the nearest integer, a half rounding down (towards
// the start's minor coordinate).
//
// Inlined into each caller: for the short segments of a curve the set-up is
// most of the cost.
template <class Plot>
[[gnu::always_inline]] inline Rect WalkLine(Point64 a, Point64 b, bool include_end,
                                            const Rect& clip, Plot&& plot) {
  const i64 dx = b.x - a.x;
  const i64 dy = b.y - a.y;
  const i64 adx = dx < 0 ? -dx : dx;
  const i64 ady = dy < 0 ? -dy : dy;
  const bool xmajor = adx >= ady;
  const i64 n = xmajor ? adx : ady;
  const i64 minor_len = xmajor ? ady : adx;
  const i64 last = include_end ? n : n - 1;
  if (last < 0) return {};
  if (n == 0) {
    if (!clip.Contains(a.x, a.y)) return {};
    plot(a.x, a.y);
    return PixelBox(a, a);
  }
  const i64 c0 = xmajor ? a.x : a.y;
  const i64 m0 = xmajor ? a.y : a.x;
  const i64 s = (xmajor ? dx : dy) < 0 ? -1 : 1;
  const i64 t = (xmajor ? dy : dx) < 0 ? -1 : 1;

  i64 ilo = 0;
  i64 ihi = last;
  // The pixel at step i, given m(i).
  auto pixel = [&](i64 i, i64 m) {
    const i64 major = c0 + s * i;
    const i64 minor = m0 + t * m;
    return xmajor ? Point64{major, minor} : Point64{minor, major};
  };
  Rect walked;
  if (clip.Contains(a.x, a.y) && clip.Contains(b.x, b.y)) {
    // All of it: m(n) = a, and m(n - 1) = a - 1 exactly when 2a >= n.
    walked = include_end ? PixelBox(a, b)
                         : PixelBox(a, pixel(n - 1, minor_len - (2 * minor_len >= n ? 1 : 0)));
  } else {
    const i64 clo = xmajor ? clip.left : clip.top;
    const i64 chi = (xmajor ? clip.right : clip.bottom) - 1;
    const i64 mlo = xmajor ? clip.top : clip.left;
    const i64 mhi = (xmajor ? clip.bottom : clip.right) - 1;
    // Major axis: c0 + s*i within [clo, chi].
    i128 lo = 0;
    i128 hi = last;
    if (s > 0) {
      lo = std::max<i128>(lo, i128{clo} - c0);
      hi = std::min<i128>(hi, i128{chi} - c0);
    } else {
      lo = std::max<i128>(lo, i128{c0} - chi);
      hi = std::min<i128>(hi, i128{c0} - clo);
    }
    if (lo > hi) return {};
    // Minor axis: m(i) within [L, U].
    const i128 L = t > 0 ? i128{mlo} - m0 : i128{m0} - mhi;
    const i128 U = t > 0 ? i128{mhi} - m0 : i128{m0} - mlo;
    if (minor_len == 0) {
      if (L > 0 || U < 0) return {};
    } else {
      const i128 two_n = i128{2} * n;
      // m(i) >= L  <=>  2*i*a >= 2*n*L - n + 1
      // m(i) <= U  <=>  2*i*a <= 2*n*(U + 1) - n
      lo = std::max(lo, CeilDiv(two_n * L - n + 1, 2 * minor_len));
      hi = std::min(hi, FloorDiv(two_n * (U + 1) - n, 2 * minor_len));
    }
    if (lo > hi) return {};
    ilo = static_cast<i64>(lo);
    ihi = static_cast<i64>(hi);
    auto minor_at = [&](i64 i) {
      return static_cast<i64>(FloorDiv(i128{2} * i * minor_len + n - 1, i128{2} * n));
    };
    walked = PixelBox(pixel(ilo, minor_at(ilo)), pixel(ihi, minor_at(ihi)));
  }

  const i64 two_n = 2 * n;
  const i64 step = 2 * minor_len;
  // m(ilo) and the remainder of its division; m(0) = 0 needs no division.
  const i128 num = i128{2} * ilo * minor_len + n - 1;
  const i64 m = ilo == 0 ? 0 : static_cast<i64>(FloorDiv(num, two_n));
  i64 rem = static_cast<i64>(num - i128{m} * two_n);
  i64 c = c0 + s * ilo;
  i64 mm = m0 + t * m;
  for (i64 i = ilo; i <= ihi; ++i) {
    if (xmajor) {
      plot(c, mm);
    } else {
      plot(mm, c);
    }
    c += s;
    rem += step;
    if (rem >= two_n) {
      rem -= two_n;
      mm += t;
    }
  }
  return walked;
}

// The pixels i = 0 .. last of the same path as WalkLine's when all of them
// lie in the bitmap, as offsets y * stride + x: plot(offset) for each, in the
// same order. Nothing to solve and nothing to clip: the short segments of a
// curve cost little more than their pixels. (m(0) = 0 with the remainder
// n - 1, then WalkLine's steps.)
template <class Plot>
[[gnu::always_inline]] inline void WalkInside(Point64 a, Point64 b, i64 last, i64 stride,
                                              Plot&& plot) {
  const i64 dx = b.x - a.x;
  const i64 dy = b.y - a.y;
  const i64 adx = dx < 0 ? -dx : dx;
  const i64 ady = dy < 0 ? -dy : dy;
  const i64 step_x = dx < 0 ? -1 : 1;
  const i64 step_y = dy < 0 ? -stride : stride;
  const bool xmajor = adx >= ady;
  const i64 two_n = 2 * (xmajor ? adx : ady);
  const i64 step = 2 * (xmajor ? ady : adx);
  const i64 major = xmajor ? step_x : step_y;
  const i64 minor = xmajor ? step_y : step_x;
  i64 offset = a.y * stride + a.x;
  i64 rem = two_n / 2 - 1;
  for (i64 i = 0; i <= last; ++i) {
    plot(offset);
    offset += major;
    rem += step;
    if (rem >= two_n) {
      rem -= two_n;
      offset += minor;
    }
  }
}

// The columns l .. r of row j covered by the ellipse inscribed in the
// (non-empty) box b, or false when j is outside it. In doubled coordinates the
// pixel (i, j) has the offset (dX, dY) = (2i + 1 - (left + right), 2j + 1 -
// (top + bottom)) from the centre and lies inside when dX^2 h^2 + dY^2 w^2 <=
// w^2 h^2. Every row keeps at least its middle pixel(s) and the middle row(s)
// span the full width, so the shape touches all four sides of the box.
bool EllipseRowSpan(const Rect& b, i64 j, i64& l, i64& r) {
  if (j < b.top || j >= b.bottom) return false;
  const std::uint64_t w = static_cast<std::uint64_t>(b.right - b.left);
  const std::uint64_t h = static_cast<std::uint64_t>(b.bottom - b.top);
  const i64 dy = 2 * j + 1 - (b.top + b.bottom);
  const std::uint64_t ady = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
  const i64 min_m = (w % 2 == 0) ? 1 : 0;  // |dX| has the parity of w + 1
  const i64 max_m = static_cast<i64>(w) - 1;
  i64 m = max_m;
  if (ady > 1) {
    const long double q = static_cast<long double>(ady) / static_cast<long double>(h);
    const long double est = static_cast<long double>(w) * std::sqrt(std::max(0.0L, 1.0L - q * q));
    m = static_cast<i64>(std::min<long double>(est, static_cast<long double>(max_m)));
    if ((m - min_m) % 2 != 0) --m;
    if (m < min_m) m = min_m;
    // The estimate is made exact in 128-bit arithmetic, which holds the
    // products for every box an int rectangle can give. Only the outer ring
    // of an absurdly wide pen can be larger; it keeps the estimate.
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 32;
    if (w <= kExactLimit && h <= kExactLimit) {
      const u128 hh = u128{h} * h;
      const u128 rhs = u128{w} * w * (hh - u128{ady} * ady);
      auto fits = [&](i64 v) { return u128(static_cast<std::uint64_t>(v)) * v * hh <= rhs; };
      while (m > min_m && !fits(m)) m -= 2;
      while (m + 2 <= max_m && fits(m + 2)) m += 2;
    }
  }
  l = (b.left + b.right - m - 1) / 2;
  r = (b.left + b.right + m - 1) / 2;
  return true;
}

// The footprint of a pen of width 2 .. kMaxStampWidth: for the rows
// lo .. hi (offsets from the pen position), the column offsets left .. right.
struct Stamp {
  int lo = 0;
  int hi = 0;
  std::array<i64, kMaxStampWidth> left{};
  std::array<i64, kMaxStampWidth> right{};
};

const Stamp& StampFor(int width) {
  static const std::array<Stamp, kMaxStampWidth + 1> stamps = [] {
    std::array<Stamp, kMaxStampWidth + 1> all{};
    for (int w = 1; w <= kMaxStampWidth; ++w) {
      Stamp& s = all[w];
      s.lo = -(w / 2);
      s.hi = s.lo + w - 1;
      const Rect box{s.lo, s.lo, s.hi + 1, s.hi + 1};
      for (int k = 0; k < w; ++k) EllipseRowSpan(box, s.lo + k, s.left[k], s.right[k]);
    }
    return all;
  }();
  return stamps[width];
}

// The stamp centred on (x, y). With kCut it is cut to clip (which lies inside
// the bitmap) where it crosses the clip's edges; without, it must lie wholly
// inside the bitmap.
template <bool kCut>
void PutStamp(Bitmap& bmp, const Rect& clip, const Stamp& st, i64 x, i64 y, TColor color) {
  if (!kCut || (x + st.lo >= clip.left && x + st.hi < clip.right && y + st.lo >= clip.top &&
                y + st.hi < clip.bottom)) {
    const i64 stride = bmp.Width();
    TColor* row = bmp.Data() + (y + st.lo) * stride + x;
    for (int k = 0; k <= st.hi - st.lo; ++k, row += stride) {
      for (i64 dx = st.left[k]; dx <= st.right[k]; ++dx) row[dx] = color;
    }
    return;
  }
  for (int k = 0; k <= st.hi - st.lo; ++k) {
    Paint(bmp, clip, SpanRect(y + st.lo + k, x + st.left[k], x + st.right[k]), color);
  }
}

// The square footprints of widths 2 and 3 ({-1, 0} and {-1, 0, 1} in both
// directions), written directly where they lie wholly inside the clip (the
// common case needs no stamp table).
template <int kWidth, bool kCut>
void PutSquareStamp(Bitmap& bmp, const Rect& clip, i64 x, i64 y, TColor color) {
  if (!kCut || (x - 1 >= clip.left && x + kWidth - 2 < clip.right && y - 1 >= clip.top &&
                y + kWidth - 2 < clip.bottom)) {
    const i64 stride = bmp.Width();
    TColor* row = bmp.Data() + (y - 1) * stride + (x - 1);
    for (int k = 0; k < kWidth; ++k, row += stride) {
      for (int c = 0; c < kWidth; ++c) row[c] = color;
    }
    return;
  }
  PutStamp<true>(bmp, clip, StampFor(kWidth), x, y, color);
}

// The stamps of a pen of width 2 .. kMaxStampWidth along the path from a to
// b, both ends included, for the positions whose footprint meets clip; kCut
// as for PutStamp. Returns the box of the positions stamped.
template <bool kCut>
Rect StampPath(Bitmap& bmp, Point64 a, Point64 b, const Rect& clip, int width, TColor color) {
  const Rect positions = Reaching(clip, PenReach(width));
  switch (width) {
    case 2:
      return WalkLine(a, b, true, positions,
                      [&](i64 x, i64 y) { PutSquareStamp<2, kCut>(bmp, clip, x, y, color); });
    case 3:
      return WalkLine(a, b, true, positions,
                      [&](i64 x, i64 y) { PutSquareStamp<3, kCut>(bmp, clip, x, y, color); });
    default: {
      const Stamp& st = StampFor(width);
      return WalkLine(a, b, true, positions,
                      [&](i64 x, i64 y) { PutStamp<kCut>(bmp, clip, st, x, y, color); });
    }
  }
}

// Pixels whose centres lie within radius r of the segment a-b (pixel
// centres at integer coordinates), row by row inside clip: the rows of a
// capsule are intervals, the union of the two end discs' chords and the
// band's chord. Returns the box of the spans drawn.
Rect FillCapsule(Bitmap& bmp, const Rect& clip, double ax, double ay, double bx, double by,
                 double r, TColor color) {
  const double inf = std::numeric_limits<double>::infinity();
  const double ytop = std::max(std::ceil(std::min(ay, by) - r), double(clip.top));
  const double ybot = std::min(std::floor(std::max(ay, by) + r), double(clip.bottom - 1));
  if (ytop > ybot) return {};
  const double dx = bx - ax;
  const double dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double len = std::sqrt(len2);
  Rect drawn;
  for (i64 j = static_cast<i64>(ytop); j <= static_cast<i64>(ybot); ++j) {
    const double py = static_cast<double>(j);
    double lo = inf;
    double hi = -inf;
    auto disc = [&](double cx, double cy) {
      const double d = py - cy;
      if (std::abs(d) <= r) {
        const double half = std::sqrt(r * r - d * d);
        lo = std::min(lo, cx - half);
        hi = std::max(hi, cx + half);
      }
    };
    disc(ax, ay);
    disc(bx, by);
    if (len2 > 0) {
      // Along the segment: 0 <= (x - ax)*dx + (py - ay)*dy <= len2.
      // Across it: |(x - ax)*dy - (py - ay)*dx| <= r*len.
      double blo = -inf;
      double bhi = inf;
      auto slab = [&](double coef, double k, double vlo, double vhi) {
        // vlo <= coef*x + k <= vhi
        if (coef == 0) {
          if (k < vlo || k > vhi) bhi = -inf;
          return;
        }
        double e1 = (vlo - k) / coef;
        double e2 = (vhi - k) / coef;
        if (e1 > e2) std::swap(e1, e2);
        blo = std::max(blo, e1);
        bhi = std::min(bhi, e2);
      };
      slab(dx, -ax * dx + (py - ay) * dy, 0, len2);
      slab(dy, -ax * dy - (py - ay) * dx, -r * len, r * len);
      if (blo <= bhi) {
        lo = std::min(lo, blo);
        hi = std::max(hi, bhi);
      }
    }
    if (lo <= hi) {
      // Bounded to just outside the clip, so the conversion stays exact.
      const double xl = std::max(std::ceil(lo), double(clip.left - 1));
      const double xr = std::min(std::floor(hi), double(clip.right));
      if (xl <= xr) {
        drawn = drawn.Union(
            Paint(bmp, clip, SpanRect(j, static_cast<i64>(xl), static_cast<i64>(xr)), color));
      }
    }
  }
  return drawn;
}

int PenWidth(const Stroke& pen) { return std::max(pen.width, 1); }

}  // namespace

Rect FillRect(Bitmap& bmp, const Rect& r, TColor color) {
  if (bmp.IsUniform(color)) {
    // Already that colour all over: nothing changes.
    const Rect box = r.Intersect(bmp.Bounds());
    return box.IsEmpty() ? Rect{} : box;
  }
  return Paint(bmp, bmp.Bounds(), r, color);
}

namespace {

// Lines of a pen wider than 1 pixel, kept out of the thin lines' path.
[[gnu::noinline]] Rect StrokeWideLine(Bitmap& bmp, Point64 a, Point64 b, int w, TColor color) {
  const Reach reach = PenReach(w);
  const Rect extent = Grow(PixelBox(a, b), reach);
  const Rect clip = extent.Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  if (w > kMaxStampWidth) {
    // Even widths centre the pen on the pixel's top-left corner, as the stamps do.
    const double shift = (w % 2 == 0) ? 0.5 : 0.0;
    return FillCapsule(bmp, clip, double(a.x) - shift, double(a.y) - shift, double(b.x) - shift,
                       double(b.y) - shift, w / 2.0, color);
  }
  // Nothing cut from the extent: every stamp lands wholly inside the bitmap.
  if (clip == extent) return StampPath<false>(bmp, a, b, clip, w, color), clip;
  return Grow(StampPath<true>(bmp, a, b, clip, w, color), reach).Intersect(clip);
}

}  // namespace

namespace {

// Thin lines that the bitmap's edges cut: the walk solves their visible
// range from the bounds (nothing when the bitmap is empty). Kept out of the
// short segments' way.
[[gnu::noinline]] Rect StrokeCutLine(Bitmap& bmp, Point64 a, Point64 b, TColor color,
                                     bool include_end) {
  TColor* data = bmp.Data();
  const i64 stride = bmp.Width();
  return WalkLine(a, b, include_end, bmp.Bounds(),
                  [&](i64 x, i64 y) { data[y * stride + x] = color; });
}

}  // namespace

Rect StrokeLine(Bitmap& bmp, Point64 a, Point64 b, const Stroke& pen, bool include_end) {
  const int w = PenWidth(pen);
  const TColor color = pen.color;
  if (w > 1) {
    // The square footprints of widths 2 and 3 ({-1, 0} and {-1, 0, 1} in
    // both directions), where all of them land wholly inside the bitmap:
    // written at offsets from the path's pixels, and their box returned.
    const i64 left = std::min(a.x, b.x) - 1;
    const i64 top = std::min(a.y, b.y) - 1;
    const i64 right = std::max(a.x, b.x) + w - 1;
    const i64 bottom = std::max(a.y, b.y) + w - 1;
    if (w > 3 || left < 0 || top < 0 || right > bmp.Width() || bottom > bmp.Height()) {
      return StrokeWideLine(bmp, a, b, w, color);
    }
    TColor* data = bmp.Data();
    const i64 stride = bmp.Width();
    const i64 last = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (w == 2) {
      WalkInside(a, b, last, stride, [&](i64 at) {
        TColor* p = data + at - stride - 1;
        p[0] = p[1] = p[stride] = p[stride + 1] = color;
      });
    } else {
      WalkInside(a, b, last, stride, [&](i64 at) {
        for (TColor* p = data + at - stride - 1; p <= data + at + stride - 1; p += stride) {
          p[0] = p[1] = p[2] = color;
        }
      });
    }
    return {left, top, right, bottom};
  }
  const Rect bounds = bmp.Bounds();
  if (!bounds.Contains(a.x, a.y) || !bounds.Contains(b.x, b.y)) {
    return StrokeCutLine(bmp, a, b, color, include_end);
  }
  // Both ends inside, so the whole path is (it stays in their box).
  const i64 adx = std::abs(b.x - a.x);
  const i64 ady = std::abs(b.y - a.y);
  const i64 n = std::max(adx, ady);
  const i64 last = include_end ? n : n - 1;
  if (last < 0) return {};
  TColor* data = bmp.Data();
  WalkInside(a, b, last, bmp.Width(), [&](i64 at) { data[at] = color; });
  if (include_end) return PixelBox(a, b);
  // The last pixel drawn is step n - 1, whose minor coordinate is one short
  // of the end's exactly when 2 * minor >= n (m(n - 1) = minor - 1 then).
  const i64 minor_short = 2 * std::min(adx, ady) >= n ? 1 : 0;
  const i64 sx = b.x < a.x ? -1 : 1;
  const i64 sy = b.y < a.y ? -1 : 1;
  const Point64 end = adx >= ady ? Point64{b.x - sx, b.y - sy * minor_short}
                                 : Point64{b.x - sx * minor_short, b.y - sy};
  return PixelBox(a, end);
}

Rect StrokeClosed(Bitmap& bmp, std::span<const Point64> points, const Stroke& pen) {
  if (points.size() < 2) return {};
  Rect drawn;
  for (std::size_t i = 0; i < points.size(); ++i) {
    drawn = drawn.Union(
        StrokeLine(bmp, points[i], points[(i + 1) % points.size()], pen, /*include_end=*/false));
  }
  return drawn;
}

Rect FillPolygon(Bitmap& bmp, std::span<const Point64> points, TColor color) {
  if (points.size() < 3) return {};
  // Rows ymin .. ymax - 1 and columns xmin .. xmax - 1 can be filled.
  Rect hull{kI64Max, kI64Max, kI64Min, kI64Min};
  for (const Point64& p : points) {
    hull.left = std::min(hull.left, p.x);
    hull.top = std::min(hull.top, p.y);
    hull.right = std::max(hull.right, p.x);
    hull.bottom = std::max(hull.bottom, p.y);
  }
  const Rect clip = hull.Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  const i64 stride = bmp.Width();
  std::vector<i64> xs;
  xs.reserve(points.size());
  for (i64 y = clip.top; y < clip.bottom; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Point64 p = points[i];
      Point64 q = points[(i + 1) % points.size()];
      if (p.y == q.y) continue;
      if (p.y > q.y) std::swap(p, q);
      if (y < p.y || y >= q.y) continue;
      // The first pixel at or right of the crossing, clamped to the clip's
      // columns (clamping keeps the clipped spans the same). The crossing
      // lies between the edge's ends, so it is an i64.
      const i128 num = i128{y - p.y} * (q.x - p.x);
      const i64 crossing = static_cast<i64>(i128{p.x} + CeilDiv(num, q.y - p.y));
      xs.push_back(std::clamp(crossing, clip.left, clip.right));
    }
    std::sort(xs.begin(), xs.end());
    TColor* row = bmp.Data() + y * stride;
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      std::fill(row + xs[k], row + xs[k + 1], color);
    }
  }
  return clip;
}

Rect DrawRectangle(Bitmap& bmp, const Rect& box, const Stroke& pen, TColor brush) {
  if (box.IsEmpty()) return {};
  if (PenWidth(pen) > 1) {
    const Rect filled = FillRect(bmp, box, brush);
    const Point64 corners[] = {{box.left, box.top},
                               {box.right - 1, box.top},
                               {box.right - 1, box.bottom - 1},
                               {box.left, box.bottom - 1}};
    return filled.Union(StrokeClosed(bmp, corners, pen));
  }
  const Rect clip = box.Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  // The inside of a fresh panel is already the brush's white: only the
  // outline is new.
  if (!bmp.IsUniform(brush)) Paint(bmp, clip, box, brush);
  Paint(bmp, clip, {box.left, box.top, box.right, box.top + 1}, pen.color);
  Paint(bmp, clip, {box.left, box.bottom - 1, box.right, box.bottom}, pen.color);
  Paint(bmp, clip, {box.left, box.top, box.left + 1, box.bottom}, pen.color);
  Paint(bmp, clip, {box.right - 1, box.top, box.right, box.bottom}, pen.color);
  return clip;
}

Rect DrawEllipse(Bitmap& bmp, const Rect& box, const Stroke& pen, TColor brush) {
  if (box.IsEmpty()) return {};
  const int w = PenWidth(pen);
  // A wide outline is the ring between the ellipses of the box grown and
  // shrunk by half the pen width; a narrower one stamps the pen on the
  // border of the filled region.
  const bool ring = w > kMaxStampWidth;
  const Reach reach = ring ? Reach{-(w / 2), w / 2} : PenReach(w);
  const Rect clip = Grow(box, reach).Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  i64 l = 0;
  i64 r = 0;
  const Rect inside = box.Intersect(clip);
  for (i64 j = inside.top; j < inside.bottom; ++j) {
    if (EllipseRowSpan(box, j, l, r)) Paint(bmp, clip, SpanRect(j, l, r), brush);
  }

  if (ring) {
    const Rect outer = Grow(box, reach);
    const i64 shrink = w - w / 2;
    const Rect inner{box.left + shrink, box.top + shrink, box.right - shrink, box.bottom - shrink};
    for (i64 j = clip.top; j < clip.bottom; ++j) {
      if (!EllipseRowSpan(outer, j, l, r)) continue;
      i64 il = 0;
      i64 ir = 0;
      if (!inner.IsEmpty() && EllipseRowSpan(inner, j, il, ir)) {
        Paint(bmp, clip, SpanRect(j, l, il - 1), pen.color);
        Paint(bmp, clip, SpanRect(j, ir + 1, r), pen.color);
      } else {
        Paint(bmp, clip, SpanRect(j, l, r), pen.color);
      }
    }
    return clip;
  }

  // The border of the region: in each row the pixels not covered by both
  // neighbouring rows, and always the row's two ends.
  const Stamp& st = StampFor(w);
  const Rect positions = Reaching(clip, reach);
  auto outline = [&](i64 j, i64 from, i64 to) {
    if (w == 1) {
      Paint(bmp, clip, SpanRect(j, from, to), pen.color);
      return;
    }
    from = std::max(from, positions.left);
    to = std::min(to, positions.right - 1);
    for (i64 x = from; x <= to; ++x) PutStamp<true>(bmp, clip, st, x, j, pen.color);
  };
  const i64 jfirst = std::max(box.top, positions.top);
  const i64 jlast = std::min(box.bottom, positions.bottom) - 1;
  for (i64 j = jfirst; j <= jlast; ++j) {
    if (!EllipseRowSpan(box, j, l, r)) continue;
    i64 ul = 0;
    i64 ur = 0;
    i64 dl = 0;
    i64 dr = 0;
    const bool up = EllipseRowSpan(box, j - 1, ul, ur);
    const bool down = EllipseRowSpan(box, j + 1, dl, dr);
    if (!up || !down) {
      outline(j, l, r);
      continue;
    }
    const i64 il = std::max(ul, dl);
    const i64 ir = std::min(ur, dr);
    const i64 left_end = std::max(l, il - 1);
    const i64 right_start = std::min(r, ir + 1);
    if (left_end + 1 >= right_start) {
      outline(j, l, r);
    } else {
      outline(j, l, left_end);
      outline(j, right_start, r);
    }
  }
  return clip;
}

Rect PaintMask(Bitmap& bmp, i64 x, i64 y, const std::uint8_t* mask, int width, int rows,
               TColor color) {
  const Rect clip = Rect{x, y, x + width, y + rows}.Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  const i64 stride = bmp.Width();
  for (i64 row = clip.top; row < clip.bottom; ++row) {
    const std::uint8_t* src = mask + (row - y) * width + (clip.left - x);
    TColor* dst = bmp.Data() + row * stride + clip.left;
    for (i64 n = clip.Width(); n > 0; --n, ++src, ++dst) {
      if (*src) *dst = color;
    }
  }
  return clip;
}

Rect CopyBitmap(Bitmap& bmp, i64 x, i64 y, const Bitmap& picture) {
  if (&picture == &bmp) {
    // In its own place it changes nothing.
    if (x == 0 && y == 0) return bmp.Bounds().IsEmpty() ? Rect{} : bmp.Bounds();
    // Elsewhere it reads what it writes: copy it first.
    const Bitmap copy = picture;
    return CopyBitmap(bmp, x, y, copy);
  }
  const Rect clip = picture.Bounds().Offset(x, y).Intersect(bmp.Bounds());
  if (clip.IsEmpty()) return {};
  const i64 width = clip.Width();
  const i64 from_stride = picture.Width();
  const i64 to_stride = bmp.Width();
  const TColor* from = picture.Data() + (clip.top - y) * from_stride + (clip.left - x);
  TColor* to = bmp.Data() + clip.top * to_stride + clip.left;
  if (width == from_stride && width == to_stride) {
    // Whole rows on both sides lie one after another: one block.
    std::memcpy(to, from, sizeof(TColor) * static_cast<std::size_t>(width * clip.Height()));
  } else {
    for (i64 row = clip.top; row < clip.bottom; ++row, from += from_stride, to += to_stride) {
      std::memcpy(to, from, sizeof(TColor) * static_cast<std::size_t>(width));
    }
  }
  return clip;
}

}  // namespace common::detail
