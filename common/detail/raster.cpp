#include "common/detail/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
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

i64 Clamp(i128 v, i64 lo, i64 hi) { return v < lo ? lo : (v > hi ? hi : static_cast<i64>(v)); }

// An inclusive clip box for the pixels of a path.
struct ClipBox {
  i64 x0, y0, x1, y1;
  bool Contains(Point64 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Calls plot(x, y) for the pixels i = 0 .. last of the Bresenham path from a
// to b that fall in the box (last = n with include_end, else n - 1, where n is
// the length along the major axis). The visible range of i is solved for
// first, so a path millions of pixels long costs only its visible part.
//
// Pixel i is (c0 + s*i, m0 + t*m(i)) along (major, minor), with
//   m(i) = floor((2*i*a + n - 1) / (2*n)),
// i.e. i*a/n rounded to the nearest integer, a half rounding down (towards
// the start's minor coordinate).
template <class Plot>
void WalkLine(Point64 a, Point64 b, bool include_end, const ClipBox& box, Plot&& plot) {
  const i64 dx = b.x - a.x;
  const i64 dy = b.y - a.y;
  const i64 adx = dx < 0 ? -dx : dx;
  const i64 ady = dy < 0 ? -dy : dy;
  const bool xmajor = adx >= ady;
  const i64 n = xmajor ? adx : ady;
  const i64 minor_len = xmajor ? ady : adx;
  const i64 last = include_end ? n : n - 1;
  if (last < 0) return;
  if (n == 0) {
    if (box.Contains(a)) plot(a.x, a.y);
    return;
  }
  const i64 c0 = xmajor ? a.x : a.y;
  const i64 m0 = xmajor ? a.y : a.x;
  const i64 s = (xmajor ? dx : dy) < 0 ? -1 : 1;
  const i64 t = (xmajor ? dy : dx) < 0 ? -1 : 1;

  i64 ilo = 0;
  i64 ihi = last;
  if (!box.Contains(a) || !box.Contains(b)) {
    const i64 clo = xmajor ? box.x0 : box.y0;
    const i64 chi = xmajor ? box.x1 : box.y1;
    const i64 mlo = xmajor ? box.y0 : box.x0;
    const i64 mhi = xmajor ? box.y1 : box.x1;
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
    if (lo > hi) return;
    // Minor axis: m(i) within [L, U].
    const i128 L = t > 0 ? i128{mlo} - m0 : i128{m0} - mhi;
    const i128 U = t > 0 ? i128{mhi} - m0 : i128{m0} - mlo;
    if (minor_len == 0) {
      if (L > 0 || U < 0) return;
    } else {
      const i128 two_n = i128{2} * n;
      // m(i) >= L  <=>  2*i*a >= 2*n*L - n + 1
      // m(i) <= U  <=>  2*i*a <= 2*n*(U + 1) - n
      lo = std::max(lo, CeilDiv(two_n * L - n + 1, 2 * minor_len));
      hi = std::min(hi, FloorDiv(two_n * (U + 1) - n, 2 * minor_len));
    }
    if (lo > hi) return;
    ilo = static_cast<i64>(lo);
    ihi = static_cast<i64>(hi);
  }

  const i64 two_n = 2 * n;
  const i64 step = 2 * minor_len;
  const i128 num = i128{2} * ilo * minor_len + n - 1;
  const i64 m = static_cast<i64>(FloorDiv(num, two_n));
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
}

// A normalised, non-empty half-open box.
struct Box {
  i64 x1, y1, x2, y2;
};

bool Normalise(i64& x1, i64& y1, i64& x2, i64& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x1 < x2 && y1 < y2;
}

// The columns l .. r of row j covered by the ellipse inscribed in the box, or
// false when j is outside it. In doubled coordinates the pixel (i, j) has the
// offset (dX, dY) = (2i + 1 - (x1 + x2), 2j + 1 - (y1 + y2)) from the centre
// and lies inside when dX^2 h^2 + dY^2 w^2 <= w^2 h^2. Every row keeps at
// least its middle pixel(s) and the middle row(s) span the full width, so the
// shape touches all four sides of the box.
bool EllipseRowSpan(const Box& b, i64 j, i64& l, i64& r) {
  if (j < b.y1 || j >= b.y2) return false;
  const std::uint64_t w = static_cast<std::uint64_t>(b.x2 - b.x1);
  const std::uint64_t h = static_cast<std::uint64_t>(b.y2 - b.y1);
  const i64 dy = 2 * j + 1 - (b.y1 + b.y2);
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
  l = (b.x1 + b.x2 - m - 1) / 2;
  r = (b.x1 + b.x2 + m - 1) / 2;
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
      const Box box{s.lo, s.lo, s.hi + 1, s.hi + 1};
      for (int k = 0; k < w; ++k) EllipseRowSpan(box, s.lo + k, s.left[k], s.right[k]);
    }
    return all;
  }();
  return stamps[width];
}

void PutStamp(Bitmap& bmp, const Stamp& st, i64 x, i64 y, TColor color) {
  const i64 width = bmp.Width();
  const i64 height = bmp.Height();
  if (x + st.lo >= 0 && x + st.hi < width && y + st.lo >= 0 && y + st.hi < height) {
    TColor* row = bmp.Data() + (y + st.lo) * width + x;
    for (int k = 0; k <= st.hi - st.lo; ++k, row += width) {
      for (i64 dx = st.left[k]; dx <= st.right[k]; ++dx) row[dx] = color;
    }
    return;
  }
  for (int k = 0; k <= st.hi - st.lo; ++k) {
    const i64 yy = y + st.lo + k;
    if (yy < 0 || yy >= height) continue;
    const i64 xl = std::max<i64>(x + st.left[k], 0);
    const i64 xr = std::min<i64>(x + st.right[k], width - 1);
    TColor* row = bmp.Row(static_cast<int>(yy));
    for (i64 xx = xl; xx <= xr; ++xx) row[xx] = color;
  }
}

// The square footprints of widths 2 and 3 ({-1, 0} and {-1, 0, 1} in both
// directions), written directly where they lie wholly inside the bitmap.
template <int kWidth>
void PutSquareStamp(Bitmap& bmp, const Stamp& st, i64 x, i64 y, TColor color) {
  const i64 width = bmp.Width();
  if (x >= 1 && x + kWidth - 2 < width && y >= 1 && y + kWidth - 2 < bmp.Height()) {
    TColor* row = bmp.Data() + (y - 1) * width + (x - 1);
    for (int k = 0; k < kWidth; ++k, row += width) {
      for (int c = 0; c < kWidth; ++c) row[c] = color;
    }
    return;
  }
  PutStamp(bmp, st, x, y, color);
}

// The box of path positions whose stamp can touch the bitmap.
ClipBox StampClip(const Bitmap& bmp, const Stamp& st) {
  return {-st.hi, -st.hi, bmp.Width() - 1 - st.lo, bmp.Height() - 1 - st.lo};
}

// Pixels whose centres lie within radius r of the segment a-b (pixel
// centres at integer coordinates), row by row: the rows of a capsule are
// intervals, the union of the two end discs' chords and the band's chord.
void FillCapsule(Bitmap& bmp, double ax, double ay, double bx, double by, double r, TColor color) {
  const double inf = std::numeric_limits<double>::infinity();
  const double ytop = std::max(std::ceil(std::min(ay, by) - r), 0.0);
  const double ybot = std::min(std::floor(std::max(ay, by) + r), double(bmp.Height() - 1));
  if (ytop > ybot) return;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double len = std::sqrt(len2);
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
      const double xl = std::max(std::ceil(lo), -1.0);
      const double xr = std::min(std::floor(hi), double(bmp.Width()));
      if (xl <= xr) FillSpan(bmp, j, static_cast<i64>(xl), static_cast<i64>(xr), color);
    }
  }
}

int PenWidth(const Stroke& pen) { return std::max(pen.width, 1); }

}  // namespace

void FillRect(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, TColor color) {
  const i64 xl = std::max<i64>(x1, 0);
  const i64 xr = std::min<i64>(x2, bmp.Width());
  const i64 yt = std::max<i64>(y1, 0);
  const i64 yb = std::min<i64>(y2, bmp.Height());
  if (xl >= xr || yt >= yb) return;
  for (i64 y = yt; y < yb; ++y) {
    TColor* row = bmp.Row(static_cast<int>(y));
    std::fill(row + xl, row + xr, color);
  }
}

void FillSpan(Bitmap& bmp, i64 y, i64 x1, i64 x2, TColor color) {
  if (y < 0 || y >= bmp.Height()) return;
  const i64 xl = std::max<i64>(x1, 0);
  const i64 xr = std::min<i64>(x2, i64{bmp.Width()} - 1);
  if (xl > xr) return;
  TColor* row = bmp.Row(static_cast<int>(y));
  std::fill(row + xl, row + xr + 1, color);
}

void StrokeLine(Bitmap& bmp, Point64 a, Point64 b, const Stroke& pen, bool include_end) {
  if (bmp.Width() == 0 || bmp.Height() == 0) return;
  const int w = PenWidth(pen);
  const TColor color = pen.color;
  if (w == 1) {
    const ClipBox box{0, 0, bmp.Width() - 1, bmp.Height() - 1};
    TColor* data = bmp.Data();
    const i64 stride = bmp.Width();
    WalkLine(a, b, include_end, box, [&](i64 x, i64 y) { data[y * stride + x] = color; });
  } else if (w <= kMaxStampWidth) {
    const Stamp& st = StampFor(w);
    const ClipBox box = StampClip(bmp, st);
    if (w == 2) {
      WalkLine(a, b, true, box, [&](i64 x, i64 y) { PutSquareStamp<2>(bmp, st, x, y, color); });
    } else if (w == 3) {
      WalkLine(a, b, true, box, [&](i64 x, i64 y) { PutSquareStamp<3>(bmp, st, x, y, color); });
    } else {
      WalkLine(a, b, true, box, [&](i64 x, i64 y) { PutStamp(bmp, st, x, y, color); });
    }
  } else {
    // Even widths centre the pen on the pixel's top-left corner, as the stamps do.
    const double shift = (w % 2 == 0) ? 0.5 : 0.0;
    FillCapsule(bmp, double(a.x) - shift, double(a.y) - shift, double(b.x) - shift,
                double(b.y) - shift, w / 2.0, color);
  }
}

void StrokeClosed(Bitmap& bmp, std::span<const Point64> points, const Stroke& pen) {
  if (points.size() < 2) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    StrokeLine(bmp, points[i], points[(i + 1) % points.size()], pen, false);
  }
}

void FillPolygon(Bitmap& bmp, std::span<const Point64> points, TColor color) {
  if (points.size() < 3 || bmp.Width() == 0 || bmp.Height() == 0) return;
  i64 ymin = kI64Max;
  i64 ymax = kI64Min;
  for (const Point64& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const i64 ytop = std::max<i64>(ymin, 0);
  const i64 ybot = std::min<i64>(ymax, bmp.Height());  // exclusive
  const i64 width = bmp.Width();
  std::vector<i64> xs;
  xs.reserve(points.size());
  for (i64 y = ytop; y < ybot; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Point64 p = points[i];
      Point64 q = points[(i + 1) % points.size()];
      if (p.y == q.y) continue;
      if (p.y > q.y) std::swap(p, q);
      if (y < p.y || y >= q.y) continue;
      // The first pixel at or right of the crossing, clamped to 0 .. width
      // (clamping keeps the clipped spans the same).
      const i128 num = i128{y - p.y} * (q.x - p.x);
      xs.push_back(Clamp(i128{p.x} + CeilDiv(num, q.y - p.y), 0, width));
    }
    std::sort(xs.begin(), xs.end());
    TColor* row = bmp.Row(static_cast<int>(y));
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      std::fill(row + xs[k], row + xs[k + 1], color);
    }
  }
}

void DrawRectangle(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, const Stroke& pen, TColor brush) {
  if (!Normalise(x1, y1, x2, y2)) return;
  FillRect(bmp, x1, y1, x2, y2, brush);
  if (PenWidth(pen) == 1) {
    FillRect(bmp, x1, y1, x2, y1 + 1, pen.color);
    FillRect(bmp, x1, y2 - 1, x2, y2, pen.color);
    FillRect(bmp, x1, y1, x1 + 1, y2, pen.color);
    FillRect(bmp, x2 - 1, y1, x2, y2, pen.color);
  } else {
    const Point64 corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    StrokeClosed(bmp, corners, pen);
  }
}

void DrawEllipse(Bitmap& bmp, i64 x1, i64 y1, i64 x2, i64 y2, const Stroke& pen, TColor brush) {
  if (!Normalise(x1, y1, x2, y2)) return;
  if (bmp.Width() == 0 || bmp.Height() == 0) return;
  const Box box{x1, y1, x2, y2};
  const i64 height = bmp.Height();
  const i64 width = bmp.Width();
  i64 l = 0;
  i64 r = 0;
  for (i64 j = std::max<i64>(y1, 0); j < std::min<i64>(y2, height); ++j) {
    if (EllipseRowSpan(box, j, l, r)) FillSpan(bmp, j, l, r, brush);
  }

  const int w = PenWidth(pen);
  if (w > kMaxStampWidth) {
    // A wide outline is the ring between the ellipses of the box grown and
    // shrunk by half the pen width.
    const i64 grow = w / 2;
    const i64 shrink = w - grow;
    const Box outer{x1 - grow, y1 - grow, x2 + grow, y2 + grow};
    const Box inner{x1 + shrink, y1 + shrink, x2 - shrink, y2 - shrink};
    const bool has_inner = inner.x1 < inner.x2 && inner.y1 < inner.y2;
    for (i64 j = std::max<i64>(outer.y1, 0); j < std::min<i64>(outer.y2, height); ++j) {
      if (!EllipseRowSpan(outer, j, l, r)) continue;
      i64 il = 0;
      i64 ir = 0;
      if (has_inner && EllipseRowSpan(inner, j, il, ir)) {
        FillSpan(bmp, j, l, il - 1, pen.color);
        FillSpan(bmp, j, ir + 1, r, pen.color);
      } else {
        FillSpan(bmp, j, l, r, pen.color);
      }
    }
    return;
  }

  // The border of the region: in each row the pixels not covered by both
  // neighbouring rows, and always the row's two ends.
  const Stamp& st = StampFor(w);
  const i64 reach_lo = (w == 1) ? 0 : st.lo;
  const i64 reach_hi = (w == 1) ? 0 : st.hi;
  auto outline = [&](i64 j, i64 from, i64 to) {
    if (w == 1) {
      FillSpan(bmp, j, from, to, pen.color);
      return;
    }
    from = std::max(from, -reach_hi);
    to = std::min(to, width - 1 - reach_lo);
    for (i64 x = from; x <= to; ++x) PutStamp(bmp, st, x, j, pen.color);
  };
  const i64 jfirst = std::max<i64>(y1, -reach_hi);
  const i64 jlast = std::min<i64>(y2 - 1, height - 1 - reach_lo);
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
}

}  // namespace common::detail
