// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/text/text.h"

namespace common {
namespace {

constexpr TColor kBrush = clRed;

// One character per pixel, one line per row: '.' white, '#' black, 'o' the
// brush colour used in these tests, '?' anything else.
std::string Art(const Bitmap& b) {
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Pixel(x, y);
      out += c == clWhite ? '.' : c == clBlack ? '#' : c == kBrush ? 'o' : '?';
    }
    out += '\n';
  }
  return out;
}

// Expected pictures are written as raw strings starting on their own line.
std::string Picture(const char* raw) { return std::string(raw).substr(1); }

struct ArtCase {
  const char* name;
  int width;
  int height;
  std::function<void(Canvas&)> draw;
  const char* expected;
};

void RunArtCases(const std::vector<ArtCase>& cases) {
  for (const ArtCase& c : cases) {
    Bitmap bmp(c.width, c.height);
    RasterCanvas canvas(bmp);
    canvas.Brush.Color = kBrush;
    c.draw(canvas);
    EXPECT_EQ(Art(bmp), Picture(c.expected)) << c.name;
  }
}

// ---------------------------------------------------------------- bitmaps

// A bitmap knows while it is one colour all over, so that filling it with
// that colour again can be skipped. Every way of writing a pixel must end
// that knowledge: after each, a white-brushed rectangle must still paint its
// inside white.
TEST(BitmapTest, WritingEndsTheKnowledgeOfOneColour) {
  const Bitmap picture(2, 2);
  struct Case {
    const char* name;
    std::function<void(Bitmap&, Canvas&)> write;  // puts a black pixel at (2, 2)
  };
  const std::vector<Case> cases = {
      {"SetPixel", [](Bitmap& b, Canvas&) { b.SetPixel(2, 2, clBlack); }},
      {"Row", [](Bitmap& b, Canvas&) { b.Row(2)[2] = clBlack; }},
      {"Data", [](Bitmap& b, Canvas&) { b.Data()[2 * b.Width() + 2] = clBlack; }},
      {"Fill", [](Bitmap& b, Canvas&) { b.Fill(clBlack); }},
      {"LineTo", [](Bitmap&, Canvas& c) { c.MoveTo(2, 2), c.LineTo(3, 2); }},
      {"wide LineTo", [](Bitmap&, Canvas& c) { c.Pen.Width = 2, c.MoveTo(3, 3), c.LineTo(3, 3); }},
      {"Rectangle", [](Bitmap&, Canvas& c) { c.Rectangle(2, 2, 5, 5); }},
      {"Ellipse", [](Bitmap&, Canvas& c) { c.Ellipse(2, 2, 3, 3); }},
      {"Polygon",
       [](Bitmap&, Canvas& c) {
         c.Brush.Color = clBlack, c.Polygon({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
       }},
      {"TextOut", [](Bitmap&, Canvas& c) { c.Brush.Color = clBlack, c.TextOut(2, 2, " "); }},
      {"Draw", [&](Bitmap& b, Canvas& c) { b.Fill(clBlack), c.Draw(0, 0, picture); }},
  };
  for (const Case& k : cases) {
    Bitmap b(6, 6);
    RasterCanvas c(b);
    EXPECT_TRUE(b.IsUniform(clWhite)) << k.name;
    k.write(b, c);
    ASSERT_NE(b.Pixel(2, 2), clWhite) << k.name;
    EXPECT_FALSE(b.IsUniform(clWhite)) << k.name;
    RasterCanvas fresh(b);
    fresh.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(b.Pixel(2, 2), clWhite) << k.name;
    EXPECT_EQ(b.Pixel(3, 3), clWhite) << k.name;
    EXPECT_EQ(b.Pixel(1, 1), clBlack) << k.name;
  }
  // A fill makes it known again, and a new size makes it white.
  Bitmap b(3, 3);
  b.SetPixel(1, 1, clBlack);
  b.Fill(clRed);
  EXPECT_TRUE(b.IsUniform(clRed));
  EXPECT_FALSE(b.IsUniform(clWhite));
  b.SetWidth(4);
  EXPECT_TRUE(b.IsUniform(clWhite));
}

// ---------------------------------------------------------------- defaults

TEST(CanvasTest, FreshCanvasDefaults) {
  Bitmap b(4, 4);
  RasterCanvas c(b);
  EXPECT_EQ(c.Pen.Color, clBlack);
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(c.Brush.Color, clWhite);
  EXPECT_EQ(c.PenPos, (TPoint{0, 0}));
  EXPECT_EQ(c.Font.Name, "Tahoma");
  EXPECT_EQ(c.Font.Height, -11);
  EXPECT_EQ(c.Font.Color, clWindowText);
  EXPECT_EQ(c.Font.Style, 0);
  EXPECT_EQ(&c.Target(), &b);
  // A line from the default position starts at (0, 0).
  c.LineTo(3, 0);
  EXPECT_EQ(Art(b), "###.\n....\n....\n....\n");
}

// ---------------------------------------------------------------- lines

TEST(CanvasTest, LineToLeavesOutTheEndPoint) {
  RunArtCases({
      {"horizontal right", 7, 3, [](Canvas& c) { c.MoveTo(1, 1), c.LineTo(5, 1); }, R"(
.......
.####..
.......
)"},
      {"horizontal left", 7, 3, [](Canvas& c) { c.MoveTo(5, 1), c.LineTo(1, 1); }, R"(
.......
..####.
.......
)"},
      {"vertical down", 3, 6, [](Canvas& c) { c.MoveTo(1, 1), c.LineTo(1, 5); }, R"(
...
.#.
.#.
.#.
.#.
...
)"},
      {"vertical up", 3, 6, [](Canvas& c) { c.MoveTo(1, 5), c.LineTo(1, 1); }, R"(
...
...
.#.
.#.
.#.
.#.
)"},
      {"diagonal", 6, 6, [](Canvas& c) { c.MoveTo(0, 0), c.LineTo(5, 5); }, R"(
#.....
.#....
..#...
...#..
....#.
......
)"},
      {"diagonal up", 6, 6, [](Canvas& c) { c.MoveTo(0, 5), c.LineTo(5, 0); }, R"(
......
....#.
...#..
..#...
.#....
#.....
)"},
      // Exact halves round back towards the start's row.
      {"shallow with halves", 5, 3, [](Canvas& c) { c.MoveTo(0, 0), c.LineTo(4, 2); }, R"(
##...
..##.
.....
)"},
      {"shallow with halves reversed", 5, 3, [](Canvas& c) { c.MoveTo(4, 2), c.LineTo(0, 0); }, R"(
.....
.##..
...##
)"},
      {"steep", 3, 6, [](Canvas& c) { c.MoveTo(0, 0), c.LineTo(2, 5); }, R"(
#..
#..
.#.
.#.
..#
...
)"},
      {"zero length draws nothing", 3, 3, [](Canvas& c) { c.MoveTo(1, 1), c.LineTo(1, 1); }, R"(
...
...
...
)"},
      {"polyline keeps its corners", 5, 5,
       [](Canvas& c) { c.MoveTo(0, 0), c.LineTo(3, 0), c.LineTo(3, 3); }, R"(
####.
...#.
...#.
.....
.....
)"},
      {"pen width 0 draws as 1", 5, 2,
       [](Canvas& c) { c.Pen.Width = 0, c.MoveTo(0, 0), c.LineTo(3, 0); }, R"(
###..
.....
)"},
  });
}

TEST(CanvasTest, LineToMovesThePenPosition) {
  Bitmap b(10, 10);
  RasterCanvas c(b);
  c.MoveTo(2, 3);
  EXPECT_EQ(c.PenPos, (TPoint{2, 3}));
  c.LineTo(7, -4);
  EXPECT_EQ(c.PenPos, (TPoint{7, -4}));
  c.Pen.Width = 3;
  c.LineTo(INT_MIN, INT_MAX);
  EXPECT_EQ(c.PenPos, (TPoint{INT_MIN, INT_MAX}));
}

// Wide pens stamp their footprint on every pixel of the path, both ends
// included: width 2 the 2x2 block up and left of the path pixel, width 3 the
// 3x3 block around it, width 4 a 4x4 disc.
TEST(CanvasTest, WidePensAreCentredWithRoundEnds) {
  RunArtCases({
      {"width 2 horizontal", 9, 5,
       [](Canvas& c) { c.Pen.Width = 2, c.MoveTo(2, 2), c.LineTo(6, 2); }, R"(
.........
.######..
.######..
.........
.........
)"},
      {"width 2 vertical", 5, 7, [](Canvas& c) { c.Pen.Width = 2, c.MoveTo(2, 1), c.LineTo(2, 4); },
       R"(
.##..
.##..
.##..
.##..
.##..
.....
.....
)"},
      {"width 3 horizontal", 9, 5,
       [](Canvas& c) { c.Pen.Width = 3, c.MoveTo(2, 2), c.LineTo(6, 2); }, R"(
.........
.#######.
.#######.
.#######.
.........
)"},
      {"width 3 diagonal", 7, 7, [](Canvas& c) { c.Pen.Width = 3, c.MoveTo(1, 1), c.LineTo(4, 4); },
       R"(
###....
####...
#####..
.#####.
..####.
...###.
.......
)"},
      {"width 3 dot", 5, 5, [](Canvas& c) { c.Pen.Width = 3, c.MoveTo(2, 2), c.LineTo(2, 2); }, R"(
.....
.###.
.###.
.###.
.....
)"},
      {"width 4 dot", 7, 7, [](Canvas& c) { c.Pen.Width = 4, c.MoveTo(3, 3), c.LineTo(3, 3); }, R"(
.......
..##...
.####..
.####..
..##...
.......
.......
)"},
  });
}

// Random lines against the path rule written out plainly: step i of n along
// the major axis has the minor offset i * m / n rounded, a half towards the
// start; a 1-pixel pen leaves out the end, pens of width 2 and 3 stamp their
// square on every step, both ends included. Lines wholly inside, touching
// the edges and cut by them take different ways through the rasteriser; all
// must give these pixels, and a dirty box that is exactly their box.
TEST(CanvasTest, RandomLinesFollowThePathRule) {
  constexpr int kW = 23, kH = 17;
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> coord(-4, kW + 3);
  std::uniform_int_distribution<int> near(-6, 6);
  for (int n = 0; n < 3000; ++n) {
    const int width = 1 + n % 3;
    const int ax = coord(gen), ay = coord(gen) % (kH + 4);
    // Mostly short segments, as curves are made of, some long ones.
    const int bx = n % 5 ? ax + near(gen) : coord(gen);
    const int by = n % 5 ? ay + near(gen) : coord(gen) % (kH + 4);
    const bool include_end = width > 1;
    Bitmap expected(kW, kH);
    const int dx = bx - ax, dy = by - ay;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int minor = std::min(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= steps - (include_end ? 0 : 1); ++i) {
      const int m = steps == 0 ? 0 : (2 * i * minor + steps - 1) / (2 * steps);
      const bool xmajor = std::abs(dx) >= std::abs(dy);
      const int x = ax + (xmajor ? (dx < 0 ? -i : i) : (dx < 0 ? -m : m));
      const int y = ay + (xmajor ? (dy < 0 ? -m : m) : (dy < 0 ? -i : i));
      const int lo = width == 1 ? 0 : -1;
      const int hi = width == 3 ? 1 : 0;
      for (int v = y + lo; v <= y + hi; ++v)
        for (int u = x + lo; u <= x + hi; ++u) expected.SetPixel(u, v, clBlack);
    }
    Bitmap b(kW, kH);
    RasterCanvas c(b);
    c.Pen.Width = width;
    c.MoveTo(ax, ay);
    c.LineTo(bx, by);
    Rect changed;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        ASSERT_EQ(b.Pixel(x, y), expected.Pixel(x, y))
            << "width " << width << " from " << ax << "," << ay << " to " << bx << "," << by
            << " pixel " << x << "," << y;
        if (b.Pixel(x, y) != clWhite) changed = changed.Union({x, y, x + 1, y + 1});
      }
    }
    const Rect dirty = c.TakeDirtyRect();
    ASSERT_TRUE((dirty.IsEmpty() && changed.IsEmpty()) || dirty == changed)
        << "width " << width << " from " << ax << "," << ay << " to " << bx << "," << by;
  }
}

// Pens wider than the stamped ones are drawn as capsules of the same width.
TEST(CanvasTest, VeryWidePenIsACapsule) {
  Bitmap b(60, 60);
  RasterCanvas c(b);
  c.Pen.Width = 21;
  c.MoveTo(20, 30);
  c.LineTo(40, 30);
  int rows_at_30 = 0;
  for (int y = 0; y < 60; ++y) rows_at_30 += b.Pixel(30, y) == clBlack;
  EXPECT_EQ(rows_at_30, 21);
  int cols_at_row = 0;
  for (int x = 0; x < 60; ++x) cols_at_row += b.Pixel(x, 30) == clBlack;
  EXPECT_EQ(cols_at_row, 20 + 21);      // the path plus a radius at each end
  EXPECT_EQ(b.Pixel(10, 20), clWhite);  // rounded corner
  EXPECT_EQ(b.Pixel(30, 20), clBlack);
  EXPECT_EQ(b.Pixel(30, 19), clWhite);
}

// ---------------------------------------------------------------- rectangles

TEST(CanvasTest, RectangleCoversItsBoxWithoutRightAndBottomEdge) {
  RunArtCases({
      {"outline and fill", 7, 6, [](Canvas& c) { c.Rectangle(1, 1, 6, 5); }, R"(
.......
.#####.
.#ooo#.
.#ooo#.
.#####.
.......
)"},
      {"swapped corners", 7, 6, [](Canvas& c) { c.Rectangle(6, 5, 1, 1); }, R"(
.......
.#####.
.#ooo#.
.#ooo#.
.#####.
.......
)"},
      {"empty box", 4, 4, [](Canvas& c) { c.Rectangle(1, 1, 1, 3); }, R"(
....
....
....
....
)"},
      {"one column", 4, 5, [](Canvas& c) { c.Rectangle(1, 1, 2, 4); }, R"(
....
.#..
.#..
.#..
....
)"},
      {"pen width 2", 10, 9, [](Canvas& c) { c.Pen.Width = 2, c.Rectangle(2, 2, 8, 7); }, R"(
..........
.#######..
.#######..
.##ooo##..
.##ooo##..
.#######..
.#######..
..........
..........
)"},
      {"pen width 3", 11, 10, [](Canvas& c) { c.Pen.Width = 3, c.Rectangle(2, 2, 9, 8); }, R"(
...........
.#########.
.#########.
.#########.
.###ooo###.
.###ooo###.
.#########.
.#########.
.#########.
...........
)"},
      {"current position unchanged", 4, 4,
       [](Canvas& c) { c.MoveTo(3, 0), c.Rectangle(0, 1, 2, 3), c.LineTo(3, 3); }, R"(
...#
##.#
##.#
....
)"},
  });
}

// ---------------------------------------------------------------- ellipses

TEST(CanvasTest, EllipseIsInscribedInItsBox) {
  RunArtCases({
      {"8x8 disc", 10, 10, [](Canvas& c) { c.Ellipse(1, 1, 9, 9); }, R"(
..........
...####...
..#oooo#..
.#oooooo#.
.#oooooo#.
.#oooooo#.
.#oooooo#.
..#oooo#..
...####...
..........
)"},
      {"swapped corners", 10, 10, [](Canvas& c) { c.Ellipse(9, 9, 1, 1); }, R"(
..........
...####...
..#oooo#..
.#oooooo#.
.#oooooo#.
.#oooooo#.
.#oooooo#.
..#oooo#..
...####...
..........
)"},
      {"3x3", 5, 5, [](Canvas& c) { c.Ellipse(1, 1, 4, 4); }, R"(
.....
.###.
.#o#.
.###.
.....
)"},
      {"flat 5x3", 5, 3, [](Canvas& c) { c.Ellipse(0, 0, 5, 3); }, R"(
.###.
#ooo#
.###.
)"},
      {"single pixel", 3, 3, [](Canvas& c) { c.Ellipse(1, 1, 2, 2); }, R"(
...
.#.
...
)"},
      {"empty box", 3, 3, [](Canvas& c) { c.Ellipse(1, 1, 1, 2); }, R"(
...
...
...
)"},
  });
}

// The operating-point marker: Ellipse(55, 107, 63, 115) is a disc in
// columns 55..62 and rows 107..114, symmetric about (59, 111).
TEST(CanvasTest, EllipseMarkerIsASymmetricDiscInItsBox) {
  Bitmap b(120, 130);
  RasterCanvas c(b);
  c.Brush.Color = kBrush;
  c.Ellipse(55, 107, 63, 115);
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) == clWhite) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      EXPECT_EQ(b.Pixel(117 - x, y), b.Pixel(x, y)) << x << "," << y;
      EXPECT_EQ(b.Pixel(x, 221 - y), b.Pixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(left, 55);
  EXPECT_EQ(right, 62);
  EXPECT_EQ(top, 107);
  EXPECT_EQ(bottom, 114);
  EXPECT_EQ(b.Pixel(58, 110), kBrush);
  EXPECT_EQ(b.Pixel(55, 107), clWhite);  // corners stay clear
}

// Every box size: the shape stays in its box, touches all four sides, is
// symmetric in both axes (and about the diagonal for square boxes), and each
// row is one run of pixels.
TEST(CanvasTest, EllipsesOfAllSmallBoxesAreSymmetric) {
  for (int pen : {1, 3}) {
    for (int w = 1; w <= 14; ++w) {
      for (int h = 1; h <= 14; ++h) {
        Bitmap b(24, 24);
        RasterCanvas c(b);
        c.Brush.Color = kBrush;
        c.Pen.Width = pen;
        const int x1 = 5, y1 = 5, x2 = x1 + w, y2 = y1 + h;
        c.Ellipse(x1, y1, x2, y2);
        const int grow = pen / 2;
        bool touches[4] = {false, false, false, false};
        for (int y = 0; y < 24; ++y) {
          int runs = 0;
          for (int x = 0; x < 24; ++x) {
            const TColor p = b.Pixel(x, y);
            const bool set = p != clWhite;
            if (set && b.Pixel(x - 1, y) == clWhite) ++runs;
            ASSERT_EQ(p, b.Pixel(x1 + x2 - 1 - x, y)) << w << "x" << h << " pen " << pen;
            ASSERT_EQ(p, b.Pixel(x, y1 + y2 - 1 - y)) << w << "x" << h << " pen " << pen;
            if (w == h) {
              ASSERT_EQ(p, b.Pixel(y - y1 + x1, x - x1 + y1)) << w << " pen " << pen;
            }
            if (!set) continue;
            ASSERT_GE(x, x1 - grow);
            ASSERT_LT(x, x2 + grow);
            ASSERT_GE(y, y1 - grow);
            ASSERT_LT(y, y2 + grow);
            touches[0] |= x == x1 - grow;
            touches[1] |= x == x2 - 1 + grow;
            touches[2] |= y == y1 - grow;
            touches[3] |= y == y2 - 1 + grow;
          }
          if (pen == 1) {
            EXPECT_LE(runs, 1) << w << "x" << h << " row " << y;
          }
        }
        for (bool t : touches) EXPECT_TRUE(t) << w << "x" << h << " pen " << pen;
      }
    }
  }
}

// ---------------------------------------------------------------- polygons

TEST(CanvasTest, PolygonIsClosedOutlinedAndFilled) {
  RunArtCases({
      {"triangle", 9, 9,
       [](Canvas& c) {
         c.Polygon({{1, 1}, {7, 1}, {1, 7}});
       },
       R"(
.........
.#######.
.#oooo#..
.#ooo#...
.#oo#....
.#o#.....
.##......
.#.......
.........
)"},
      {"two points are a line", 6, 3,
       [](Canvas& c) {
         c.Polygon({{1, 1}, {4, 1}});
       },
       R"(
......
.####.
......
)"},
      {"one point draws nothing", 3, 3,
       [](Canvas& c) {
         c.Polygon({{1, 1}});
       },
       R"(
...
...
...
)"},
      {"square polygon includes its far corner", 6, 6,
       [](Canvas& c) {
         c.Polygon({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
       },
       R"(
......
.####.
.#oo#.
.#oo#.
.####.
......
)"},
  });
}

TEST(CanvasTest, PolygonFillFollowsTheAlternateRule) {
  // A five-pointed star drawn in one stroke: its centre lies inside two
  // windings and stays unfilled, its points are filled.
  Bitmap b(41, 41);
  RasterCanvas c(b);
  c.Brush.Color = kBrush;
  c.Pen.Color = clBlue;
  c.Polygon({{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}});
  EXPECT_EQ(b.Pixel(20, 22), clWhite);  // centre
  EXPECT_EQ(b.Pixel(20, 8), kBrush);    // top point
  EXPECT_EQ(b.Pixel(8, 15), kBrush);    // left point
  EXPECT_EQ(b.Pixel(28, 32), kBrush);   // lower right point
  EXPECT_EQ(b.Pixel(20, 2), clBlue);    // a vertex is on the outline
  EXPECT_EQ(b.Pixel(2, 2), clWhite);
}

// Whether the point (x, y) lies inside the polygon by the alternate rule,
// left and top edges included: an odd number of its edges cross row y at
// or left of x (an edge holds its upper end's row, not its lower end's).
bool InsideByParity(const std::vector<TPoint>& points, int x, int y) {
  int crossings = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    TPoint p = points[i];
    TPoint q = points[(i + 1) % points.size()];
    if (p.y == q.y) continue;
    if (p.y > q.y) std::swap(p, q);
    if (y < p.y || y >= q.y) continue;
    // The crossing p.x + (y - p.y) (q.x - p.x) / (q.y - p.y) <= x.
    const i64 dy = q.y - p.y;
    crossings += i64{p.x} * dy + i64{y - p.y} * (q.x - p.x) <= i64{x} * dy;
  }
  return crossings % 2 == 1;
}

TEST(CanvasTest, PolygonFillStartsAndEndsWhereItsEdgesCrossTheRows) {
  // Edges that cross the rows between whole columns, both slants, on the
  // left and on the right of the filled spans: every pixel the outline does
  // not cover is brushed exactly when its point lies inside.
  const std::vector<std::vector<TPoint>> polygons = {
      {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}},
      {{1, 1}, {8, 38}, {38, 30}, {19, 3}},
      {{3, 37}, {37, 2}, {29, 37}, {12, 20}},
  };
  for (const auto& points : polygons) {
    Bitmap b(41, 41);
    RasterCanvas c(b);
    c.Brush.Color = kBrush;
    c.Pen.Color = clBlue;
    c.Polygon(points);
    int wrong = 0;
    int brushed = 0;
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        if (b.Pixel(x, y) == clBlue) continue;
        brushed += b.Pixel(x, y) == kBrush;
        wrong += (b.Pixel(x, y) == kBrush) != InsideByParity(points, x, y);
      }
    }
    EXPECT_EQ(wrong, 0) << "polygon of " << points.size() << " points from " << points[0].x << ","
                        << points[0].y;
    EXPECT_GT(brushed, 100);
  }
}

// ---------------------------------------------------------------- text

TEST(CanvasTest, TextOutFillsTheCellAndMovesThePen) {
  Bitmap b(80, 30);
  RasterCanvas c(b);
  const TColor back = RGB(255, 255, 0);
  c.Brush.Color = back;
  c.Font.Color = clBlue;
  const int w = c.TextWidth("U0 = 5");
  const int h = c.TextHeight();
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  EXPECT_EQ(h, FontMetrics(c.Font).cellHeight);
  c.TextOut(5, 4, "U0 = 5");
  EXPECT_EQ(c.PenPos, (TPoint{5 + w, 4}));
  int ink = 0;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const bool in_cell = x >= 5 && x < 5 + w && y >= 4 && y < 4 + h;
      const TColor p = b.Pixel(x, y);
      if (!in_cell) {
        EXPECT_EQ(p, clWhite) << x << "," << y;
      } else {
        EXPECT_NE(p, clWhite) << x << "," << y;
        EXPECT_TRUE(p == clBlue || p == back) << x << "," << y;
        ink += p == clBlue;
      }
    }
  }
  EXPECT_GT(ink, 5);
  // Consecutive TextOut calls continue at the pen position.
  c.TextOut(c.PenPos.x, c.PenPos.y, "0");
  EXPECT_EQ(c.PenPos, (TPoint{5 + w + c.TextWidth("0"), 4}));
  // Nothing to draw still sets the position.
  c.TextOut(70, 20, "");
  EXPECT_EQ(c.PenPos, (TPoint{70, 20}));
  EXPECT_EQ(b.Pixel(70, 20), clWhite);
}

// ---------------------------------------------------------------- clipping

// Each shape is drawn once on a large bitmap and again, shifted, on a small
// one that cuts it at its edges: the small picture must be exactly the
// corresponding window of the large one.
TEST(CanvasTest, ClippingCutsShapesExactly) {
  struct Shape {
    const char* name;
    std::function<void(Canvas&, int, int)> draw;  // drawn at offset (dx, dy)
  };
  const std::vector<Shape> shapes = {
      {"lines",
       [](Canvas& c, int dx, int dy) {
         c.MoveTo(3 + dx, 5 + dy), c.LineTo(60 + dx, 40 + dy), c.LineTo(10 + dx, 58 + dy);
         c.LineTo(33 + dx, 2 + dy);
       }},
      {"wide lines",
       [](Canvas& c, int dx, int dy) {
         c.Pen.Width = 2, c.MoveTo(4 + dx, 50 + dy), c.LineTo(58 + dx, 6 + dy);
         c.Pen.Width = 3, c.LineTo(20 + dx, 20 + dy), c.LineTo(50 + dx, 59 + dy);
         c.Pen.Width = 23, c.LineTo(30 + dx, 40 + dy);
       }},
      {"rectangles",
       [](Canvas& c, int dx, int dy) {
         c.Rectangle(2 + dx, 3 + dy, 60 + dx, 50 + dy);
         c.Pen.Width = 3, c.Rectangle(10 + dx, 12 + dy, 40 + dx, 59 + dy);
       }},
      {"ellipses",
       [](Canvas& c, int dx, int dy) {
         c.Ellipse(2 + dx, 3 + dy, 61 + dx, 50 + dy);
         c.Pen.Width = 2, c.Ellipse(20 + dx, 10 + dy, 50 + dx, 60 + dy);
         c.Pen.Width = 20, c.Ellipse(12 + dx, 14 + dy, 48 + dx, 46 + dy);
       }},
      {"polygon",
       [](Canvas& c, int dx, int dy) {
         c.Polygon({{2 + dx, 30 + dy}, {40 + dx, 2 + dy}, {61 + dx, 61 + dy}, {30 + dx, 35 + dy}});
       }},
      {"text",
       [](Canvas& c, int dx, int dy) {
         c.Font.Height = -20, c.TextOut(3 + dx, 10 + dy, "Pauza 1.0");
         c.Font.Style = fsUnderline | fsBold, c.TextOut(8 + dx, 34 + dy, "Wq");
       }},
  };
  constexpr int kBig = 100, kSmall = 16;
  for (const Shape& s : shapes) {
    Bitmap big(kBig, kBig);
    RasterCanvas cb(big);
    cb.Brush.Color = kBrush;
    s.draw(cb, 0, 0);
    for (int ox : {-8, 0, 9, 24, 40, 56}) {
      for (int oy : {-8, 0, 13, 30, 56}) {
        Bitmap small(kSmall, kSmall);
        RasterCanvas cs(small);
        cs.Brush.Color = kBrush;
        s.draw(cs, -ox, -oy);
        for (int y = 0; y < kSmall; ++y)
          for (int x = 0; x < kSmall; ++x)
            ASSERT_EQ(small.Pixel(x, y), big.Pixel(x + ox, y + oy))
                << s.name << " window at " << ox << "," << oy << " pixel " << x << "," << y;
      }
    }
  }
}

// Some glyphs reach left of their pen position ("J", "j", "/" in italics):
// a text cut at the right edge must keep the columns such a glyph inks before
// its own pen position has reached the edge.
TEST(CanvasTest, TextCutAtTheRightEdgeKeepsInkLeftOfTheLastPen) {
  struct Case {
    const char* text;
    TFontStyles style;
  };
  const Case cases[] = {{"oJoJ", 0}, {"ojo/j", fsItalic}, {"WJq", fsBold | fsItalic}};
  for (const Case& k : cases) {
    auto draw = [&](Canvas& c) {
      c.Font.Style = k.style;
      c.TextOut(1, 2, k.text);
    };
    Bitmap big(80, 20);
    RasterCanvas cb(big);
    draw(cb);
    for (int w = 1; w < 40; ++w) {
      Bitmap small(w, 20);
      RasterCanvas cs(small);
      draw(cs);
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(small.Pixel(x, y), big.Pixel(x, y))
              << k.text << " cut at width " << w << ", pixel " << x << "," << y;
    }
  }
}

// Coordinates far outside the bitmap, up to the ends of the int range: no
// crash, no overflow, exactly the visible part drawn, and only the visible
// part walked (a line over the whole int range would otherwise take seconds).
TEST(CanvasTest, FarCoordinatesAreClipped) {
  const int M = 5000000;
  RunArtCases({
      {"diagonal from millions away", 6, 4, [&](Canvas& c) { c.MoveTo(-M, -M), c.LineTo(M, M); },
       R"(
#.....
.#....
..#...
...#..
)"},
      {"diagonal over the int range", 6, 4,
       [](Canvas& c) { c.MoveTo(INT_MIN, INT_MIN), c.LineTo(INT_MAX, INT_MAX); }, R"(
#.....
.#....
..#...
...#..
)"},
      {"diagonal over the int range reversed", 6, 4,
       [](Canvas& c) { c.MoveTo(INT_MAX, INT_MAX), c.LineTo(INT_MIN, INT_MIN); }, R"(
#.....
.#....
..#...
...#..
)"},
      {"anti-diagonal passing outside", 6, 4,
       [](Canvas& c) { c.MoveTo(INT_MIN, INT_MAX), c.LineTo(INT_MAX, INT_MIN); }, R"(
......
......
......
......
)"},
      // The row changes exactly at x = 0.5 of the way: the half stays on row 1.
      {"nearly horizontal from millions away", 6, 4,
       [&](Canvas& c) { c.MoveTo(-M, 1), c.LineTo(M, 2); }, R"(
......
#.....
.#####
......
)"},
      {"steep from millions away", 4, 5, [&](Canvas& c) { c.MoveTo(1, -M), c.LineTo(2, M); }, R"(
.#..
..#.
..#.
..#.
..#.
)"},
      {"horizontal over the int range", 5, 3,
       [](Canvas& c) { c.MoveTo(INT_MIN, 1), c.LineTo(INT_MAX, 1); }, R"(
.....
#####
.....
)"},
      {"width 3 from millions away", 5, 5,
       [&](Canvas& c) { c.Pen.Width = 3, c.MoveTo(-M, 2), c.LineTo(M, 2); }, R"(
.....
#####
#####
#####
.....
)"},
      {"width 2 over the int range", 5, 4,
       [](Canvas& c) { c.Pen.Width = 2, c.MoveTo(2, INT_MIN), c.LineTo(2, INT_MAX); }, R"(
.##..
.##..
.##..
.##..
)"},
      {"huge pen over the int range", 3, 3,
       [](Canvas& c) { c.Pen.Width = INT_MAX, c.MoveTo(INT_MIN, 0), c.LineTo(INT_MAX, 0); }, R"(
###
###
###
)"},
      {"rectangle over the int range", 4, 3,
       [](Canvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, R"(
oooo
oooo
oooo
)"},
      {"rectangle corner", 4, 4, [](Canvas& c) { c.Rectangle(-5, -5, 3, 3); }, R"(
oo#.
oo#.
###.
....
)"},
      {"wide rectangle over the int range", 4, 3,
       [](Canvas& c) { c.Pen.Width = 3, c.Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN); }, R"(
oooo
oooo
oooo
)"},
      {"ellipse over the int range", 4, 3,
       [](Canvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, R"(
oooo
oooo
oooo
)"},
      // Only the middle row of so flat an ellipse reaches the visible part.
      {"ellipse tip from far left", 8, 3, [](Canvas& c) { c.Ellipse(-2000000000, -1, 5, 4); }, R"(
........
#####...
........
)"},
      {"wide ellipse outline over the int range", 4, 3,
       [](Canvas& c) { c.Pen.Width = 3, c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, R"(
oooo
oooo
oooo
)"},
      {"ring pen ellipse over the int range", 4, 3,
       [](Canvas& c) { c.Pen.Width = 1000, c.Ellipse(INT_MIN, -1, INT_MAX, 4); }, R"(
####
####
####
)"},
      {"widest pen on the widest ellipse", 4, 3,
       [](Canvas& c) {
         c.Pen.Width = INT_MAX, c.Ellipse(INT_MIN, -1000000000, 1000000000, 1000000003);
       },
       R"(
####
####
####
)"},
      {"polygon over the int range", 4, 3,
       [](Canvas& c) {
         c.Polygon(
             {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}});
       },
       R"(
oooo
oooo
oooo
)"},
      {"polygon edge from far away", 4, 4,
       [&](Canvas& c) {
         c.Polygon({{-M, -M}, {M, M}, {-M, M}});
       },
       R"(
#...
o#..
oo#.
ooo#
)"},
      {"text far away", 4, 3,
       [](Canvas& c) {
         c.TextOut(INT_MAX - 1, INT_MAX - 1, "Wq");
         c.TextOut(INT_MIN, INT_MIN, "Wq");
         c.TextOut(INT_MIN, 0, "Wq");
         c.TextOut(0, INT_MAX, "Wq");
       },
       R"(
....
....
....
)"},
  });
}

TEST(CanvasTest, TextOutPositionSaturatesAtTheIntRange) {
  Bitmap b(4, 4);
  RasterCanvas c(b);
  c.TextOut(INT_MAX - 2, 1, "some text");
  EXPECT_EQ(c.PenPos, (TPoint{INT_MAX, 1}));
}

TEST(CanvasTest, DrawCopiesClipped) {
  Bitmap picture(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) picture.SetPixel(x, y, RGB(10 * x, 20 * y, 7));
  struct Case {
    int x, y;
  };
  const Case cases[] = {{0, 0},       {2, 1},           {-2, -1},        {6, 5},
                        {-4, 4},      {7, 0},           {-5, 0},         {INT_MIN, INT_MIN},
                        {INT_MAX, 0}, {INT_MAX - 3, 2}, {0, INT_MIN + 1}};
  for (const Case& c : cases) {
    Bitmap target(8, 6);
    target.Fill(clGray);
    RasterCanvas canvas(target);
    canvas.Draw(c.x, c.y, picture);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        const long long px = static_cast<long long>(x) - c.x;
        const long long py = static_cast<long long>(y) - c.y;
        const bool inside = px >= 0 && px < 5 && py >= 0 && py < 4;
        const TColor want = inside ? picture.Pixel(int(px), int(py)) : clGray;
        ASSERT_EQ(target.Pixel(x, y), want)
            << "at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST(CanvasTest, DrawOntoItselfCopiesTheOldPicture) {
  for (const TPoint at : {TPoint{1, 2}, TPoint{0, 0}, TPoint{-3, 1}}) {
    Bitmap b(6, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) b.SetPixel(x, y, RGB(x, y, 1));
    const Bitmap before = b;
    RasterCanvas c(b);
    c.Draw(at.x, at.y, b);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) {
        const bool covered = x >= at.x && y >= at.y && x - at.x < 6 && y - at.y < 5;
        EXPECT_EQ(b.Pixel(x, y), covered ? before.Pixel(x - at.x, y - at.y) : before.Pixel(x, y))
            << at.x << "," << at.y << " pixel " << x << "," << y;
      }
    }
    const Rect covered = Rect{at.x, at.y, at.x + 6, at.y + 5}.Intersect(b.Bounds());
    EXPECT_EQ(c.TakeDirtyRect(), covered) << at.x << "," << at.y;
  }
}

TEST(CanvasTest, DrawingOnAnEmptyBitmapIsHarmless) {
  Bitmap empty;
  RasterCanvas c(empty);
  c.LineTo(10, 10);
  c.Pen.Width = 3;
  c.LineTo(0, 0);
  c.Rectangle(0, 0, 5, 5);
  c.Ellipse(0, 0, 5, 5);
  c.Polygon({{0, 0}, {5, 0}, {0, 5}});
  c.TextOut(0, 0, "x");
  c.Draw(0, 0, Bitmap(3, 3));
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(c.PenPos.x, c.TextWidth("x"));
}

// ---------------------------------------------------------------- dirty box

std::string Str(const Rect& r) {
  if (r.IsEmpty()) return "empty";
  std::ostringstream out;
  out << "[" << r.left << "," << r.top << " .. " << r.right << "," << r.bottom << ")";
  return out.str();
}

bool SameBox(const Rect& a, const Rect& b) { return (a.IsEmpty() && b.IsEmpty()) || a == b; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.IsEmpty() || inner.Intersect(outer) == inner;
}

// The box of the pixels a text draws without a background, relative to the
// top-left of its cell (its glyphs may reach past the cell).
Rect InkOf(const TFont& font, const char* text) {
  constexpr int kMargin = 20;
  Bitmap b(TextWidth(font, text) + 2 * kMargin, FontMetrics(font).cellHeight + 2 * kMargin);
  DrawText(b, kMargin, kMargin, font, text, nullptr);
  Rect ink;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) != clWhite) ink = ink.Union({x, y, x + 1, y + 1});
  return ink.Offset(-kMargin, -kMargin);
}

// What a TextOut at (x, y) can reach: its cell and its glyphs.
Rect TextReach(Canvas& c, int x, int y, const char* text) {
  const Rect cell{x, y, i64{x} + c.TextWidth(text), i64{y} + c.TextHeight()};
  return cell.Union(InkOf(c.Font, text).Offset(x, y));
}

// Each operation runs on a grey 40 x 30 bitmap. The canvas's dirty box must
// hold every pixel that changed and stay within what the operation can reach
// (its box, cut to the bitmap); where the shape fills its clipped box, it must
// be exactly the box of the changed pixels.
TEST(CanvasTest, DirtyBoxHoldsWhatChangedAndNoMore) {
  struct Case {
    const char* name;
    std::function<Rect(Canvas&)> draw;  // draws; returns what it can reach
    bool tight;                         // the dirty box is the box of the changed pixels
  };
  const Bitmap picture = [] {
    Bitmap p(15, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 15; ++x) p.SetPixel(x, y, RGB(x, y, 200));
    return p;
  }();
  const std::vector<Case> cases = {
      {"move only", [](Canvas& c) { return c.MoveTo(10, 10), Rect{}; }, true},
      {"line inside",
       [](Canvas& c) {
         return c.MoveTo(3, 4), c.LineTo(20, 10), Rect{3, 4, 21, 11};
       },
       true},
      {"line leaving the end point out",
       [](Canvas& c) {
         return c.MoveTo(20, 10), c.LineTo(3, 10), Rect{4, 10, 21, 11};
       },
       true},
      {"line partly outside",
       [](Canvas& c) {
         return c.MoveTo(-10, 5), c.LineTo(50, 25), Rect{-10, 5, 51, 26};
       },
       true},
      {"line across the top left corner",
       [](Canvas& c) {
         return c.MoveTo(-10, 20), c.LineTo(20, -10), Rect{-10, -10, 21, 21};
       },
       true},
      {"width 2 across the top left corner",
       [](Canvas& c) {
         return c.Pen.Width = 2, c.MoveTo(-10, 20), c.LineTo(20, -10), Rect{-11, -11, 21, 21};
       },
       true},
      {"line wholly outside", [](Canvas& c) { return c.MoveTo(-10, -5), c.LineTo(60, -1), Rect{}; },
       true},
      {"line over the int range",
       [](Canvas& c) {
         return c.MoveTo(INT_MIN, INT_MIN), c.LineTo(INT_MAX, INT_MAX), Rect{0, 0, 30, 30};
       },
       true},
      {"width 3 along the left edge",
       [](Canvas& c) {
         return c.Pen.Width = 3, c.MoveTo(0, 2), c.LineTo(0, 27), Rect{-1, 1, 2, 29};
       },
       true},
      {"width 2 into the bottom right corner",
       [](Canvas& c) {
         return c.Pen.Width = 2, c.MoveTo(39, 29), c.LineTo(45, 35), Rect{38, 28, 46, 36};
       },
       true},
      {"width 2 just outside the right edge",
       [](Canvas& c) {
         return c.Pen.Width = 2, c.MoveTo(40, 2), c.LineTo(40, 20), Rect{39, 1, 41, 21};
       },
       true},
      {"width 3 just outside the top edge",
       [](Canvas& c) { return c.Pen.Width = 3, c.MoveTo(2, -2), c.LineTo(30, -2), Rect{}; }, true},
      {"width 23 capsule at the top edge",
       [](Canvas& c) {
         return c.Pen.Width = 23, c.MoveTo(5, 5), c.LineTo(30, 8), Rect{-6, -6, 42, 20};
       },
       true},
      {"rectangle inside",
       [](Canvas& c) {
         return c.Rectangle(5, 6, 20, 15), Rect{5, 6, 20, 15};
       },
       true},
      {"rectangle with swapped corners partly outside",
       [](Canvas& c) {
         return c.Rectangle(35, 25, 30, 40), Rect{30, 25, 35, 40};
       },
       true},
      {"rectangle wholly outside", [](Canvas& c) { return c.Rectangle(-20, -20, -5, -5), Rect{}; },
       true},
      {"width 3 rectangle at the top edge",
       [](Canvas& c) {
         return c.Pen.Width = 3, c.Rectangle(2, 0, 12, 8), Rect{1, -1, 13, 9};
       },
       true},
      {"ellipse inside",
       [](Canvas& c) {
         return c.Ellipse(4, 4, 20, 16), Rect{4, 4, 20, 16};
       },
       true},
      {"ellipse partly outside",
       [](Canvas& c) {
         return c.Ellipse(-10, 5, 10, 25), Rect{-10, 5, 10, 25};
       },
       false},
      {"width 5 ellipse at the right edge",
       [](Canvas& c) {
         return c.Pen.Width = 5, c.Ellipse(30, 5, 45, 20), Rect{28, 3, 47, 22};
       },
       false},
      {"ring pen ellipse",
       [](Canvas& c) {
         return c.Pen.Width = 20, c.Ellipse(12, 10, 30, 25), Rect{2, 0, 40, 35};
       },
       false},
      {"ellipse wholly outside", [](Canvas& c) { return c.Ellipse(41, 0, 60, 30), Rect{}; }, true},
      {"polygon inside",
       [](Canvas& c) {
         return c.Polygon({{5, 5}, {25, 8}, {12, 20}}), Rect{5, 5, 26, 21};
       },
       true},
      {"polygon partly outside",
       [](Canvas& c) {
         return c.Polygon({{-5, -5}, {30, 10}, {10, 40}}), Rect{-5, -5, 31, 41};
       },
       false},
      {"polygon wholly outside",
       [](Canvas& c) {
         return c.Polygon({{-5, -5}, {-30, 10}, {-10, 40}}), Rect{};
       },
       true},
      {"text inside", [](Canvas& c) { return c.TextOut(3, 3, "Wq"), TextReach(c, 3, 3, "Wq"); },
       false},
      {"bold underlined text partly outside",
       [](Canvas& c) {
         c.Font.Style = fsBold | fsUnderline;
         return c.TextOut(25, 22, "Pauza"), TextReach(c, 25, 22, "Pauza");
       },
       false},
      {"italic text at the left edge",
       [](Canvas& c) {
         c.Font.Style = fsItalic, c.Font.Height = -16;
         return c.TextOut(-3, 5, "fjW"), TextReach(c, -3, 5, "fjW");
       },
       false},
      {"text wholly outside", [](Canvas& c) { return c.TextOut(-100, 5, "Wq"), Rect{}; }, true},
      {"picture partly off",
       [&](Canvas& c) {
         return c.Draw(30, -3, picture), Rect{30, -3, 45, 7};
       },
       true},
      {"picture wholly off", [&](Canvas& c) { return c.Draw(-15, 3, picture), Rect{}; }, true},
      {"several operations",
       [&](Canvas& c) {
         c.MoveTo(2, 3), c.LineTo(6, 3);
         c.Rectangle(20, 20, 25, 28);
         return Rect{2, 3, 25, 28};
       },
       true},
  };
  for (const Case& k : cases) {
    Bitmap b(40, 30);
    b.Fill(clGray);
    RasterCanvas c(b);
    c.Brush.Color = kBrush;
    const Bitmap before = b;
    const Rect reach = k.draw(c).Intersect(b.Bounds());
    const Rect dirty = c.TakeDirtyRect();
    Rect changed;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        if (b.Pixel(x, y) == before.Pixel(x, y)) continue;
        changed = changed.Union({x, y, x + 1, y + 1});
        EXPECT_TRUE(dirty.Contains(x, y))
            << k.name << ": pixel " << x << "," << y << " changed outside " << Str(dirty);
      }
    }
    EXPECT_TRUE(Inside(dirty, reach)) << k.name << ": " << Str(dirty) << " beyond " << Str(reach);
    if (k.tight) {
      EXPECT_TRUE(SameBox(dirty, changed))
          << k.name << ": " << Str(dirty) << " for " << Str(changed);
    }
    EXPECT_TRUE(c.TakeDirtyRect().IsEmpty()) << k.name << ": taking the box starts a new one";
  }
}

}  // namespace
}  // namespace common
