// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/text.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/base/utf.h"
#include "common/raster/bitmap.h"
#include "common/text/font.h"
#include "common/text/text_engine.h"

namespace common {
namespace {

using detail::TextEngine;

// Tests how text is measured, drawn and outlined, from mapping face names and converting sizes to
// glyph caching, fallback when fonts are missing, and UTF decoding. Most drawing checks build a
// font with the helper below, render it into a white bitmap with fixed margins, and compare pixels
// or count ink. Outlines are checked by filling them with a small scanline rasteriser and
// comparing the result with the engine's own drawing. Tests of missing fonts point an engine at a
// temporary folder and capture stderr before the first lookup, since that is when warnings are
// written.
TFont Font(const char* name, int height = -11, TFontStyles style = 0) {
  TFont f;
  f.Name = name;
  f.Height = height;
  f.Style = style;
  return f;
}

// The pixels of a text drawn black on white in a bitmap just large enough.
Bitmap Render(TextEngine& engine, const TFont& font, const std::string& text) {
  // The margins are 10 pixels left and right and 5 above and below, so slanted or overhanging
  // glyphs have room. Fill is called with the same offsets (10, 5) when its result is compared
  // with this one.
  Bitmap b(std::max(1, engine.Width(font, text) + 20), engine.Metrics(font).cellHeight + 10);
  engine.Draw(b, 10, 5, font, text, nullptr);
  return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  // Comparing sizes first keeps the loop below inside both bitmaps.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// Counts pixels of whatever colour other than white, so a painted background counts as ink too. A
// result of 0 therefore shows that neither glyphs nor background were drawn.
int InkCount(const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) != clWhite;
  return n;
}

// A folder of its own for font files, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // The test's name in the path keeps tests with different names out of each other's folders.
    // current_test_info() is null outside a running test, so a TempDir has to be created inside a
    // test body.
    path_ =
        std::filesystem::temp_directory_path() /
        ("canvas_text_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not let escape.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file fontconfig gives for a family on this system, or "" if none.
std::string SystemFontFile(const char* family) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // Fontconfig expects both substitutions to be applied to a pattern before it is matched: first
  // the configuration's rules, then the defaults for whatever is still unset.
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult r;
  FcPattern* m = FcFontMatch(nullptr, p, &r);
  FcPatternDestroy(p);
  std::string file;
  FcChar8* s = nullptr;
  // The string returned in s belongs to the matched pattern, so it is copied into file before that
  // pattern is destroyed.
  if (m && FcPatternGetString(m, FC_FILE, 0, &s) == FcResultMatch)
    file = reinterpret_cast<char*>(s);
  if (m) FcPatternDestroy(m);
  return file;
}

// ---------------------------------------------------------------- names

TEST(TextTest, WindowsFacesMapOntoFreeFaces) {
  struct Case {
    const char* name;
    const char* family;
    const char* generic;  // where the family itself is missing
  };
  const Case cases[] = {
      {"Tahoma", "DejaVu Sans Condensed", "sans-serif"},
      {"MS Sans Serif", "DejaVu Sans Condensed", "sans-serif"},
      {"Verdana", "DejaVu Sans", "sans-serif"},
      {"Arial", "Liberation Sans", "sans-serif"},
      {"Times New Roman", "Liberation Serif", "serif"},
      {"Symbol", "DejaVu Sans Condensed", "sans-serif"},
      {"tahoma", "DejaVu Sans Condensed", "sans-serif"},
      {"TIMES NEW ROMAN", "Liberation Serif", "serif"},
      {"DejaVu Serif", "DejaVu Serif", "serif"},
      {"Some Other Face", "Some Other Face", "sans-serif"},
      {"", "", "sans-serif"},
  };
  // The lookup ignores case ("tahoma" maps like "Tahoma"). A name without a mapping comes back
  // unchanged, and so does the empty name; both get sans-serif as their generic family.
  for (const Case& c : cases) {
    EXPECT_EQ(SubstituteFace(c.name), c.family) << c.name;
    EXPECT_EQ(GenericFamily(c.name), c.generic) << c.name;
  }
  EXPECT_TRUE(IsSymbolFace("Symbol"));
  EXPECT_TRUE(IsSymbolFace("symbol"));
  // The whole name has to match; sharing the prefix "Symbol" is not enough.
  EXPECT_FALSE(IsSymbolFace("Symbola"));
  EXPECT_FALSE(IsSymbolFace("Tahoma"));
}

TEST(TextTest, SymbolLettersBecomeGreek) {
  struct Case {
    const char* latin;
    const char* unicode;
  };
  // The letters do not simply follow the Greek alphabet: J, V, j and v give variant or final
  // forms, and m gives the micro sign rather than Greek mu. In the mixed case "1/wC = 5 W", w, C
  // and W change while digits, spaces and signs stay. The literal with \xFF is split because a hex
  // escape would otherwise take the following "b" as another digit.
  const Case cases[] = {
      {"W", "\u03A9"},  // the ohm sign: capital omega
      {"m", "\u00B5"},  // the micro sign
      {"w", "\u03C9"},
      {"j", "\u03D5"},
      {"f", "\u03C6"},
      {"p", "\u03C0"},
      {"D", "\u0394"},
      {"J", "\u03D1"},
      {"V", "\u03C2"},
      {"v", "\u03D6"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B\u039C"
       "\u039D\u039F\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396"},
      {"abcdefghijklmnopqrstuvwxyz",
       "\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB\u00B5"
       "\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6"},
      {"1/wC = 5 W", "1/\u03C9\u03A7 = 5 \u03A9"},
      {"0123456789 +-=()[]", "0123456789 +-=()[]"},
      {"\xC4\x85", "\xC4\x85"},  // non-Latin characters are kept
      {"a\xFF"
       "b",
       "\u03B1\xFF\u03B2"},  // so are bytes that are not UTF-8
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolToUnicode(c.latin), c.unicode) << c.latin;
}

// ---------------------------------------------------------------- sizes

TEST(TextTest, SizeAndHeightConvertAt96Dpi) {
  struct Case {
    int size, height;
  };
  // Height = -MulDiv(Size, 96, 72), halves rounding away from zero.
  const Case to_height[] = {{8, -11},  {9, -12}, {10, -13}, {11, -15}, {12, -16},
                            {14, -19}, {7, -9},  {0, 0},    {-10, 13}};
  // Size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 and negated to -11. The sign flips for
  // negative sizes as well: -10 gives -13.33, rounded to -13, so the height is 13.
  for (const Case& c : to_height) {
    TFont f;
    f.SetSize(c.size);
    EXPECT_EQ(f.Height, c.height) << "size " << c.size;
  }
  // Size = -MulDiv(Height, 72, 96).
  const Case to_size[] = {{8, -11},  {10, -13}, {9, -12}, {12, -16}, {11, -15},
                          {11, -14}, {-12, 16}, {0, 0},   {1, -1}};
  // The way back is not one to one: height -14 gives 10.5, which rounds away from zero to 11, and
  // height -15 gives 11.25, which also ends at 11.
  for (const Case& c : to_size) {
    TFont f;
    f.Height = c.height;
    EXPECT_EQ(f.Size(), c.size) << "height " << c.height;
  }
  TFont f;
  f.SetSize(INT_MAX);  // out of range: no overflow
  // Negating INT_MIN as an int would overflow. The result is dropped because this part only
  // exercises the call; the next test checks the values.
  f.Height = INT_MIN;
  (void)f.Size();
}

// Where the height of a size (or the size of a height) does not fit an int,
// MulDiv gives -1 and the conversion 1; -INT_MIN saturates to INT_MAX.
TEST(TextTest, SizeAndHeightAreDefinedForEveryInt) {
  struct Case {
    int in, out;
  };
  // The cases sit on both sides of the limit. Size 1610612735 scales to 2147483646.67, which
  // rounds to INT_MAX and still fits. One more gives 2147483648, which does not fit, so MulDiv
  // yields -1 and the height is 1. Size -1610612736 scales to exactly INT_MIN, whose negation is
  // held at INT_MAX.
  const Case to_height[] = {
      {INT_MAX, 1}, {INT_MIN, 1}, {1610612735, -INT_MAX}, {-1610612736, INT_MAX}, {1610612736, 1}};
  for (const Case& c : to_height) {
    TFont f;
    f.SetSize(c.in);
    EXPECT_EQ(f.Height, c.out) << "size " << c.in;
  }
  // Going from height to size multiplies by 3/4, so even the extremes fit: INT_MAX gives
  // 1610612735.25, rounded down and negated.
  const Case to_size[] = {{INT_MIN, 1610612736}, {INT_MAX, -1610612735}};
  for (const Case& c : to_size) {
    TFont f;
    f.Height = c.in;
    EXPECT_EQ(f.Size(), c.out) << "height " << c.in;
  }
}

TEST(TextTest, NegativeHeightIsTheEmPositiveTheCell) {
  // A negative height asks for an em of that many pixels; the cell then comes out taller than the
  // number asked for.
  for (int em : {8, 11, 13, 16, 20, 32}) {
    const TextMetrics m = FontMetrics(Font("Tahoma", -em));
    EXPECT_EQ(m.emPixels, em);
    EXPECT_EQ(m.cellHeight, m.ascent + m.descent);
    EXPECT_GT(m.cellHeight, em) << "the cell has internal leading";
    EXPECT_GT(m.ascent, m.descent);
  }
  // A positive height fixes the whole cell instead, ascent and descent adding up to it exactly, so
  // the em has to be smaller.
  for (int cell : {8, 11, 13, 16, 20, 32}) {
    const TextMetrics m = FontMetrics(Font("Tahoma", cell));
    EXPECT_EQ(m.cellHeight, cell);
    EXPECT_EQ(m.ascent + m.descent, cell);
    EXPECT_LT(m.emPixels, cell);
  }
  // A positive height equal to the cell of a negative one gives about its em.
  const TextMetrics neg = FontMetrics(Font("Tahoma", -11));
  const TextMetrics pos = FontMetrics(Font("Tahoma", neg.cellHeight));
  // One pixel of slack, because fitting a font to a cell height need not land on the em that cell
  // came from.
  EXPECT_NEAR(pos.emPixels, 11, 1);
  // Height 0 is the default size.
  EXPECT_EQ(FontMetrics(Font("Tahoma", 0)).emPixels, 11);
  // Larger fonts are wider.
  EXPECT_LT(TextWidth(Font("Tahoma", -11), "U0 = 10.0 V"),
            TextWidth(Font("Tahoma", -16), "U0 = 10.0 V"));
}

TEST(TextTest, AbsurdHeightsAreLimited) {
  for (int h : {INT_MIN, -1000000, 1000000, INT_MAX}) {
    const TFont f = Font("Tahoma", h);
    const TextMetrics m = FontMetrics(f);
    // Twice the limit leaves room for a cell that is taller than its em.
    EXPECT_LE(m.cellHeight, 2 * detail::kMaxPixels) << h;
    EXPECT_GT(m.cellHeight, 0) << h;
    Bitmap b(20, 20);
    const TColor back = clRed;
    // Drawing starts outside the top left corner and the glyph may be far larger than the 20 by 20
    // bitmap, so this also exercises clipping on the edges.
    EXPECT_GT(DrawText(b, -5, -5, f, "W", &back), 0) << h;
  }
}

// ---------------------------------------------------------------- styles

TEST(TextTest, BoldIsAtLeastAsWideAsRegular) {
  const char* texts[] = {"U0 = 10.0 V", "5", "Pauza", "Kontynuacja", "Za\u017C\u00F3\u0142\u0107"};
  for (const char* face : {"Tahoma", "Arial", "Times New Roman", "Symbol"}) {
    for (const char* t : texts) {
      const int regular = TextWidth(Font(face), t);
      const int bold = TextWidth(Font(face, -11, fsBold), t);
      EXPECT_GT(regular, 0) << face << " " << t;
      // Equal widths are accepted; bold must just not be narrower, so a layout measured with the
      // regular style is not a reason to expect shrinking text.
      EXPECT_GE(bold, regular) << face << " " << t;
    }
  }
}

TEST(TextTest, StylesChangeThePixels) {
  TextEngine engine;
  const Bitmap regular = Render(engine, Font("Tahoma", -13), "Hamowanie");
  struct Case {
    TFontStyles style;
    const char* name;
  };
  const Case cases[] = {{fsBold, "bold"},
                        {fsItalic, "italic"},
                        {fsUnderline, "underline"},
                        {fsStrikeOut, "strike-out"}};
  for (const Case& c : cases) {
    const Bitmap styled = Render(engine, Font("Tahoma", -13, c.style), "Hamowanie");
    EXPECT_FALSE(SamePixels(regular, styled)) << c.name;
    // A style may change the pixels but not the line height, so switching it does not move the
    // lines of a layout.
    EXPECT_EQ(engine.Metrics(Font("Tahoma", -13, c.style)).cellHeight,
              engine.Metrics(Font("Tahoma", -13)).cellHeight)
        << c.name;
  }
}

// Underline and strike-out are solid rows in the font colour across the
// whole text width: the underline below the baseline, inside the cell; the
// strike-out above it.
TEST(TextTest, UnderlineAndStrikeOutAreFullWidthRows) {
  TextEngine engine;
  const TextMetrics m = engine.Metrics(Font("Tahoma", -13));
  const std::string text = "v . v";  // gaps where only the lines can be
  const int width = engine.Width(Font("Tahoma", -13), text);
  for (TFontStyles style : {TFontStyles(fsUnderline), TFontStyles(fsStrikeOut)}) {
    TFont f = Font("Tahoma", -13, style);
    f.Color = clBlue;
    Bitmap b(width + 20, m.cellHeight + 10);
    engine.Draw(b, 10, 5, f, text, nullptr);
    int full_rows = 0;
    for (int y = 0; y < b.Height(); ++y) {
      bool full = true;
      // A row counts just when the entire text width is in the font colour. The gaps in "v . v"
      // keep rows of glyph ink from passing, which leaves the rules themselves.
      for (int x = 10; x < 10 + width; ++x) full &= b.Pixel(x, y) == clBlue;
      if (!full) continue;
      ++full_rows;
      // The columns next to the text, 9 and 10 + width, must stay white: the rule starts at the
      // pen position and ends exactly at the measured width.
      EXPECT_EQ(b.Pixel(9, y), clWhite);
      EXPECT_EQ(b.Pixel(10 + width, y), clWhite);
      if (style == fsUnderline) {
        // The text is drawn at y = 5, so 5 + ascent is the baseline and 5 + cellHeight is the
        // first row below the cell.
        EXPECT_GE(y, 5 + m.ascent);
        EXPECT_LT(y, 5 + m.cellHeight);
      } else {
        EXPECT_LT(y, 5 + m.ascent);
        EXPECT_GT(y, 5);
      }
    }
    // Without this the test would pass when no rule is drawn at all, since the checks above run
    // only for full rows.
    EXPECT_GE(full_rows, 1) << int(style);
  }
}

TEST(TextTest, GlyphsAreCrispOverTheBackground) {
  // Small dialog text is drawn without smoothing, as the desktop draws its
  // own: every pixel of the cell is either ink or background.
  TextEngine engine;
  // Negative heights set the em and positive ones the cell, so both ways of choosing a size are
  // covered.
  for (const int height : {-11, 12, 14, 18}) {
    TFont f = Font("Tahoma", height);
    f.Color = clBlack;
    // Yellow differs from both the black ink and the white surroundings, so a pixel blended from
    // ink and background would show up as a fourth colour.
    const TColor back = RGB(255, 255, 0);
    Bitmap b(120, 30);
    const int w = engine.Draw(b, 2, 2, f, "wave 0.5", &back);
    ASSERT_GT(w, 0);
    int ink = 0;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        const TColor p = b.Pixel(x, y);
        ink += p == clBlack;
        EXPECT_TRUE(p == clBlack || p == back || p == clWhite) << height << ": " << x << "," << y;
      }
    }
    // Guards against passing on a bitmap that holds no glyphs.
    EXPECT_GT(ink, 20) << height;
  }
}

// ---------------------------------------------------------------- outlines

// The outlines filled by the non-zero winding rule, each pixel whose centre
// lies inside (curves flattened), the text's cell at (x, y) as Render
// places it: black on white.
Bitmap Fill(const TextOutline& o, int width, int height, int x, int y) {
  struct Edge {
    double x1, y1, x2, y2;
  };
  std::vector<Edge> edges;
  for (const OutlinedGlyph& g : o.glyphs) {
    const double ox = x + g.pen;
    // Outline points are relative to the baseline, which lies one ascent below the top of the
    // cell.
    const double oy = y + o.metrics.ascent;
    auto at = [&](const std::array<long, 2>& p) {
      // Points are in 1/64 pixel, so 96 means 1.5 pixels. They are added to the baseline without a
      // change of sign: y grows downwards, as in the bitmap.
      return std::pair{ox + p[0] / 64.0, oy + p[1] / 64.0};
    };
    // Both start equal, so the first move finds no open contour to close.
    std::pair<double, double> start{}, now{};
    auto line_to = [&](std::pair<double, double> to) {
      edges.push_back({now.first, now.second, to.first, to.second});
      now = to;
    };
    for (const OutlineStep& step : g.outline) {
      using Kind = OutlineStep::Kind;
      if (step.kind == Kind::kMove) {
        // A move ends the previous contour. If its last point is not its first, the missing edge
        // is added; an open contour would leave the winding count wrong to its right.
        if (now != start) line_to(start);
        start = now = at(step.p[0]);
      } else if (step.kind == Kind::kLine) {
        line_to(at(step.p[0]));
      } else {
        // Copied, because line_to moves the current point while the curve is still being computed
        // from its start.
        const auto p0 = now;
        const auto c1 = at(step.p[0]);
        const auto c2 = at(step.p[1]);
        const auto c3 = at(step.p[2]);
        // The curve becomes 16 straight pieces at t = 1/16 to 1. At t = 1 the weights of the other
        // points are zero, so the last piece ends on the curve's end point: c2 for a quadratic, c3
        // for a cubic.
        for (int k = 1; k <= 16; ++k) {
          const double t = k / 16.0, u = 1 - t;
          if (step.kind == Kind::kQuadratic) {
            line_to({u * u * p0.first + 2 * u * t * c1.first + t * t * c2.first,
                     u * u * p0.second + 2 * u * t * c1.second + t * t * c2.second});
          } else {
            line_to({u * u * u * p0.first + 3 * u * u * t * c1.first + 3 * u * t * t * c2.first +
                         t * t * t * c3.first,
                     u * u * u * p0.second + 3 * u * u * t * c1.second + 3 * u * t * t * c2.second +
                         t * t * t * c3.second});
          }
        }
      }
    }
    // The last contour has no move after it, so it is closed here.
    if (now != start) line_to(start);
  }
  Bitmap b(width, height);
  for (int row = 0; row < height; ++row) {
    // Each row is sampled along the line through its pixel centres.
    const double cy = row + 0.5;
    std::vector<std::pair<double, int>> crossings;  // x, winding
    for (const Edge& e : edges) {
      // An edge is used when exactly one end lies on or above the sampling line. This skips
      // horizontal edges, which would divide by zero below, and counts a vertex on the line once
      // where two edges pass through it.
      if ((e.y1 <= cy) == (e.y2 <= cy)) continue;
      // The crossing is interpolated along the edge: from (2, 0) to (4, 4) at cy = 1.5 it is 2 +
      // 1.5 / 4 * 2 = 2.75. Edges going down count +1 and edges going up -1.
      crossings.emplace_back(e.x1 + (cy - e.y1) / (e.y2 - e.y1) * (e.x2 - e.x1),
                             e.y2 > e.y1 ? 1 : -1);
    }
    // The winding sum below only makes sense when the crossings are taken from left to right.
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    // Crossing i opens the span up to crossing i + 1, so the last one opens nothing. Writing the
    // test as i + 1 < size() also avoids unsigned wrap-around when a row has no crossings.
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].second;
      if (winding == 0) continue;
      for (int col = 0; col < width; ++col) {
        const double cx = col + 0.5;
        // The span includes its left end and leaves out its right one, so neighbouring spans do
        // not overlap. Crossings at 2.5 and 4.0 fill columns 2 and 3, whose centres are 2.5 and
        // 3.5.
        if (cx >= crossings[i].first && cx < crossings[i + 1].first) b.SetPixel(col, row, clBlack);
      }
    }
  }
  return b;
}

// The outlines are the glyphs the raster draws: filled, they cover its ink
// but for a few edge pixels, at every face, style and size the programs use,
// with the raster's pen positions; the rules are the raster's rows.
TEST(TextOutlineTest, FilledOutlinesAreTheRastersGlyphs) {
  TextEngine engine;
  // Mixes letters, digits, brackets, accented Polish letters and Greek, so simple and composed
  // shapes are both compared.
  const std::string text = "Uo = 10.0 [V] f I0 Za\u017C\u00F3\u0142\u0107 \u03C9\u03D5";
  for (const char* face : {"Tahoma", "Verdana", "Arial", "Times New Roman", "Symbol"}) {
    for (const TFontStyles style : {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic),
                                    TFontStyles(fsBold | fsItalic)}) {
      for (const int height : {-11, -13, 18, -30}) {
        const TFont font = Font(face, height, style);
        const std::string what =
            std::string(face) + " " + std::to_string(height) + " style " + std::to_string(style);
        const Bitmap raster = Render(engine, font, text);
        const TextOutline o = engine.Outline(font, text);
        ASSERT_EQ(o.width, engine.Width(font, text)) << what;
        EXPECT_EQ(o.metrics.ascent, engine.Metrics(font).ascent) << what;
        ASSERT_FALSE(o.glyphs.empty()) << what;
        // Pen positions must strictly increase, so glyphs come in text order and no two share a
        // position.
        for (std::size_t i = 1; i < o.glyphs.size(); ++i)
          EXPECT_GT(o.glyphs[i].pen, o.glyphs[i - 1].pen) << what;
        const Bitmap filled = Fill(o, raster.Width(), raster.Height(), 10, 5);
        int ink = 0, differing = 0;
        for (int y = 0; y < raster.Height(); ++y) {
          for (int x = 0; x < raster.Width(); ++x) {
            const bool a = raster.Pixel(x, y) != clWhite;
            const bool b = filled.Pixel(x, y) != clWhite;
            ink += a;
            differing += a != b;
          }
        }
        EXPECT_GT(ink, 50) << what;
        // Fewer than a tenth as many pixels may differ as there is ink: 300 ink pixels allow at
        // most 29. Pixels missing from the fill and pixels added by it both count.
        EXPECT_LT(differing * 10, ink) << what << ": " << differing << " of " << ink;
      }
    }
  }
  // The rules: underline below the baseline, strike-out above, text wide.
  const TFont ruled = Font("Tahoma", -13, fsUnderline | fsStrikeOut);
  const TextOutline o = engine.Outline(ruled, "v . v");
  // The order matters to the checks below: the underline comes first, the strike-out second.
  ASSERT_EQ(o.rules.size(), 2u);
  EXPECT_EQ(o.rules[0].Width(), o.width);
  EXPECT_GE(o.rules[0].top, o.metrics.ascent);
  EXPECT_LT(o.rules[1].bottom, o.metrics.ascent);
  const Bitmap raster = Render(engine, ruled, "v . v");
  // Rules are measured from the top of the cell and their bottom row is excluded, so the drawing
  // offsets 10 and 5 are added before looking at the raster. The column in the middle of the text
  // stands for the whole rule.
  for (const Rect& r : o.rules)
    for (i64 y = r.top; y < r.bottom; ++y)
      EXPECT_NE(raster.Pixel(10 + o.width / 2, static_cast<int>(5 + y)), clWhite) << y;
}

// Spaces have no outline; a text the raster does not draw has none.
TEST(TextOutlineTest, OnlyInkIsOutlined) {
  TextEngine engine;
  const TextOutline spaced = engine.Outline(Font("Tahoma"), "a  b");
  // Four characters give two glyphs, but the spaces still advance the pen: the second one starts
  // where "a  " ends.
  ASSERT_EQ(spaced.glyphs.size(), 2u);
  EXPECT_EQ(spaced.glyphs[1].pen, engine.Width(Font("Tahoma"), "a  "));
  EXPECT_TRUE(engine.Outline(Font("Tahoma"), "").glyphs.empty());
  // An engine without a font source must give an empty outline of width 0 rather than fail.
  TextEngine none(std::unique_ptr<FontSource>{});
  const TextOutline nothing = none.Outline(Font("Tahoma"), "abc");
  EXPECT_EQ(nothing.width, 0);
  EXPECT_TRUE(nothing.glyphs.empty());
}

// ---------------------------------------------------------------- faces

TEST(TextTest, MappedFacesDrawLikeTheirFreeFaces) {
  struct Case {
    const char* name;
    const char* family;
  };
  const Case cases[] = {{"Tahoma", "DejaVu Sans Condensed"},
                        {"Arial", "Liberation Sans"},
                        {"Times New Roman", "Liberation Serif"}};
  TextEngine engine;
  for (const Case& c : cases) {
    EXPECT_TRUE(SamePixels(Render(engine, Font(c.name), "R = 15 Om"),
                           Render(engine, Font(c.family), "R = 15 Om")))
        << c.name;
  }
  // Shows that the mapping tells faces apart; if all names led to one face, the comparisons above
  // would pass as well.
  EXPECT_NE(engine.Width(Font("Arial", -20), "Wavelength 0123"),
            engine.Width(Font("Tahoma", -20), "Wavelength 0123"));
}

TEST(TextTest, SymbolFaceShowsGreekLetters) {
  TextEngine engine;
  struct Case {
    const char* latin;
    const char* greek;
  };
  const Case cases[] = {
      {"W", "\u03A9"}, {"m", "\u00B5"}, {"w", "\u03C9"}, {"j", "\u03D5"}, {"wL", "\u03C9\u039B"}};
  for (const Case& c : cases) {
    // Symbol and Tahoma map to the same free face, so converted Symbol text must match the Greek
    // text set in Tahoma in width and in pixels.
    EXPECT_EQ(engine.Width(Font("Symbol"), c.latin), engine.Width(Font("Tahoma"), c.greek));
    EXPECT_TRUE(SamePixels(Render(engine, Font("Symbol"), c.latin),
                           Render(engine, Font("Tahoma"), c.greek)))
        << c.latin;
    // Makes sure the letters were converted at all, not drawn as Latin ones.
    EXPECT_FALSE(SamePixels(Render(engine, Font("Symbol"), c.latin),
                            Render(engine, Font("Tahoma"), c.latin)))
        << c.latin;
  }
}

TEST(TextTest, KnownFacesGiveNoWarning) {
  TextEngine engine;
  ::testing::internal::CaptureStderr();
  for (const char* face :
       {"Tahoma", "MS Sans Serif", "Verdana", "Arial", "Times New Roman", "Symbol"}) {
    // Fonts are looked up inside Width, so a warning would be written during this loop and caught
    // by the capture begun before it.
    for (TFontStyles style : {0, 1, 2, 3}) EXPECT_GT(engine.Width(Font(face, -11, style), "Ab"), 0);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(TextTest, UnknownFaceWarnsOnceAndFallsBack) {
  TextEngine engine;
  ::testing::internal::CaptureStderr();
  const TFont unknown = Font("No Such Face Qx");
  const int width = engine.Width(unknown, "U0 = 10.0 V");
  const Bitmap drawn = Render(engine, unknown, "U0 = 10.0 V");
  // Another size and style of the same unknown name must stay quiet: the warning is given per
  // name, not per font.
  engine.Width(Font("No Such Face Qx", -20, fsBold), "again");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"No Such Face Qx\""), std::string::npos) << err;
  EXPECT_NE(err.find("DejaVu Sans"), std::string::npos) << err;
  // The first and the last occurrence coincide, so the name appears a single time; the check above
  // has already shown that it is present.
  EXPECT_EQ(err.find("No Such Face Qx"), err.rfind("No Such Face Qx")) << "one warning: " << err;
  EXPECT_EQ(width, engine.Width(Font("DejaVu Sans"), "U0 = 10.0 V"));
  EXPECT_TRUE(SamePixels(drawn, Render(engine, Font("DejaVu Sans"), "U0 = 10.0 V")));
}

TEST(TextTest, WithoutAnyFontTextIsEmpty) {
  TempDir dir;  // no font files at all
  TextEngine engine({dir.path().string()});
  ::testing::internal::CaptureStderr();
  const TFont f = Font("Tahoma");
  EXPECT_EQ(engine.Width(f, "U0 = 10.0 V"), 0);
  const TextMetrics m = engine.Metrics(f);
  EXPECT_EQ(m.cellHeight, 0);
  EXPECT_EQ(m.emPixels, 0);
  Bitmap b(30, 20);
  const TColor back = clRed;
  EXPECT_EQ(engine.Draw(b, 0, 0, f, "U0 = 10.0 V", &back), 0);
  // The background colour was passed, and InkCount would count red pixels, so this shows that not
  // even the background is painted.
  EXPECT_EQ(InkCount(b), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Tahoma\""), std::string::npos) << err;
  EXPECT_EQ(err.find("Tahoma"), err.rfind("Tahoma")) << "one warning: " << err;
}

TEST(TextTest, FontFileThatCannotBeReadGivesEmptyText) {
  const std::string source = SystemFontFile("DejaVu Sans Condensed");
  if (source.empty()) GTEST_SKIP() << "DejaVu Sans Condensed is not installed";
  TempDir dir;
  const auto copy = dir.path() / "face.ttf";
  std::filesystem::copy_file(source, copy);
  // Has to be built while the copy exists, so that the face is found, and used only after the copy
  // is gone.
  TextEngine engine({dir.path().string()});
  std::filesystem::remove(copy);  // found by fontconfig, gone when FreeType opens it
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(engine.Width(Font("Tahoma"), "abc"), 0);
  Bitmap b(30, 20);
  const TColor back = clRed;
  EXPECT_EQ(engine.Draw(b, 0, 0, Font("Tahoma"), "abc", &back), 0);
  EXPECT_EQ(InkCount(b), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Tells this case from a folder without fonts: a file was found for the face, but opening it
  // failed.
  EXPECT_NE(err.find("cannot load"), std::string::npos) << err;
}

TEST(TextTest, FontFolderWithOneFaceServesEveryName) {
  const std::string source = SystemFontFile("DejaVu Sans Condensed");
  if (source.empty()) GTEST_SKIP() << "DejaVu Sans Condensed is not installed";
  TempDir dir;
  std::filesystem::copy_file(source, dir.path() / "face.ttf");
  TextEngine engine({dir.path().string()});
  TextEngine system;
  ::testing::internal::CaptureStderr();
  // Tahoma's own free face is the file in the folder, so the width must equal the one from the
  // system's fonts, and no warning about Tahoma may follow.
  EXPECT_EQ(engine.Width(Font("Tahoma"), "abc"), system.Width(Font("Tahoma"), "abc"));
  // Arial's face is missing here: one warning, and the face that exists.
  EXPECT_GT(engine.Width(Font("Arial"), "abc"), 0);
  EXPECT_GT(engine.Width(Font("Arial", -11, fsBold), "abc"), 0);  // bold made from regular
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Arial\""), std::string::npos) << err;
  EXPECT_EQ(err.find("Tahoma"), std::string::npos) << err;
}

// A folder with DejaVu Sans only: Tahoma's DejaVu Sans Condensed is missing
// and its text is drawn in DejaVu Sans, the nearest face there is; the
// engine tells which families it lacked, with the package of each, once.
TEST(TextTest, MissingFacesAreToldWithTheirPackages) {
  const std::string source = SystemFontFile("DejaVu Sans");
  if (source.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  TempDir dir;
  std::filesystem::copy_file(source, dir.path() / "face.ttf");
  TextEngine engine({dir.path().string()});
  TextEngine system;
  ::testing::internal::CaptureStderr();
  // Nothing has been looked up yet, so nothing can be missing; the Verdana text below uses the
  // face that is there and leaves the list empty.
  EXPECT_EQ(engine.MissingFaces(), std::vector<MissingFace>{});
  EXPECT_EQ(engine.Width(Font("Verdana"), "abc"), system.Width(Font("Verdana"), "abc"));
  EXPECT_EQ(engine.MissingFaces(), std::vector<MissingFace>{});
  EXPECT_TRUE(SamePixels(Render(engine, Font("Tahoma"), "U0 = 10 V"),
                         Render(system, Font("DejaVu Sans"), "U0 = 10 V")));
  // Symbol and bold Tahoma need the same missing family as plain Tahoma, so the list must still
  // hold one entry for it.
  engine.Width(Font("Symbol"), "W");
  engine.Width(Font("Tahoma", -11, fsBold), "abc");
  const std::vector<MissingFace> condensed = {{"DejaVu Sans Condensed", "fonts-dejavu-extra"}};
  EXPECT_EQ(engine.MissingFaces(), condensed);

  // The check looks up what it is given, now.
  const std::string_view names[] = {"Times New Roman", "Verdana", "Arial", "Tahoma"};
  // The entries are in order of family, not in the order asked: Times New Roman is asked first,
  // yet its Liberation Serif comes last. Verdana is left out because its face is in the folder.
  const std::vector<MissingFace> checked = {{"DejaVu Sans Condensed", "fonts-dejavu-extra"},
                                            {"Liberation Sans", "fonts-liberation"},
                                            {"Liberation Serif", "fonts-liberation"}};
  EXPECT_EQ(engine.CheckFaces(names), checked);
  EXPECT_EQ(engine.CheckFaces(FreeFamilies()), checked);
  // This needs a system with the free families installed; on one without them the test fails here
  // on purpose, with the message below.
  EXPECT_EQ(system.CheckFaces(FreeFamilies()), std::vector<MissingFace>{})
      << "the system lacks a face the programs draw with";
  ::testing::internal::GetCapturedStderr();

  // Without any font at all every family is missing.
  const std::filesystem::path empty = dir.path() / "empty";
  std::filesystem::create_directories(empty);
  TextEngine none({empty.string()});
  ::testing::internal::CaptureStderr();
  // With an empty folder the check reports every free family, which also fixes their number at
  // four.
  EXPECT_EQ(none.CheckFaces(FreeFamilies()).size(), 4u);
  ::testing::internal::GetCapturedStderr();
}

// ---------------------------------------------------------------- cache

TEST(TextTest, GlyphCacheRendersEachGlyphOnce) {
  TextEngine engine;
  const TFont f = Font("Tahoma", -11);
  const Bitmap first = Render(engine, f, "U0 = 10.0 V");
  const std::size_t rendered = engine.RenderedGlyphs();
  EXPECT_GT(rendered, 0u);
  EXPECT_LE(rendered, 7u);  // "U0 =1.V" distinct characters
  const Bitmap second = Render(engine, f, "U0 = 10.0 V");
  EXPECT_TRUE(SamePixels(first, second));
  // Uses just characters that were rendered before, so measuring must be served from the cache.
  engine.Width(f, "V = 0.1");
  EXPECT_EQ(engine.RenderedGlyphs(), rendered) << "no new characters, nothing rasterised";
  // Another size, style or face has glyphs of its own.
  const Bitmap larger = Render(engine, Font("Tahoma", -16), "U0 = 10.0 V");
  EXPECT_GT(engine.RenderedGlyphs(), rendered);
  EXPECT_FALSE(SamePixels(first, larger));
  // Names standing for the same face share its glyphs.
  const std::size_t before = engine.RenderedGlyphs();
  Render(engine, Font("MS Sans Serif", -11), "U0 = 10.0 V");
  // Both names map to DejaVu Sans Condensed. The cache therefore has to go by the resolved face,
  // not by the name asked for.
  EXPECT_EQ(engine.RenderedGlyphs(), before);
}

// ---------------------------------------------------------------- odd text

TEST(TextTest, OddTextsAreHarmless) {
  struct Case {
    const char* name;
    std::string text;
    bool has_width;
  };
  // The control case passes its length of 4, since the string would otherwise end at the embedded
  // null. Malformed bytes and characters the face lacks must still take up width; only the empty
  // text has none.
  const Case cases[] = {
      {"empty", "", false},
      {"space", " ", true},
      {"broken UTF-8", "\xFF\xFE", true},
      {"truncated sequence", "a\xC4", true},
      {"surrogate", "\xED\xA0\x80", true},
      {"overlong", "\xC0\xAF", true},
      {"control", std::string("a\0b\n", 4), true},
      {"outside the face", "\U0001F600", true},
      {"long", std::string(5000, 'W'), true},
  };
  TextEngine engine;
  for (const Case& c : cases) {
    const int w = engine.Width(Font("Tahoma"), c.text);
    EXPECT_EQ(w > 0, c.has_width) << c.name;
    Bitmap b(40, 20);
    const TColor back = clRed;
    // Draw must return the same width as Width even when the text is cut off by the bitmap, as
    // 5000 letters are in one 40 pixels wide.
    EXPECT_EQ(engine.Draw(b, 3, 3, Font("Tahoma"), c.text, &back), w) << c.name;
    if (!c.has_width) {
      EXPECT_EQ(InkCount(b), 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace common

// ---------------------------------------------------------------- utf

TEST(UtfTest, MalformedBytesBecomeReplacementsAndDecodingGoesOn) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // A bad sequence gives one replacement for each of its bytes here, so the three bytes of the
  // surrogate give three. A lead byte without its continuation takes nothing else with it: in
  // "\xC5" "a" the letter survives. Literals are split where a following a or b would be read as
  // part of the hex escape.
  const Case cases[] = {
      {"a\xC5\x82"
       "b",
       U"a\u0142b"},                        // ł
      {"\xE2\x84\xA6", U"\u2126"},          // three bytes
      {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
      {"\xC5", U"\uFFFD"},                  // truncated at the end
      {"\xC5"
       "a",
       U"\uFFFDa"},  // missing continuation
      {"\x80"
       "b",
       U"\uFFFDb"},                             // stray continuation
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xFF", U"\uFFFD"},
      {"", U""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::utf::Utf8ToUtf32(c.bytes), c.expected) << c.bytes;
  }
}

TEST(UtfTest, RoundTripsThroughUtf16AndUtf32) {
  // Covers characters of one, two and four UTF-8 bytes.
  const std::string text = "Połącz się ze stroną ωϕ \U0001F600";
  EXPECT_EQ(common::utf::Utf32ToUtf8(common::utf::Utf8ToUtf32(text)), text);
  EXPECT_EQ(common::utf::Utf16ToUtf8(common::utf::Utf8ToUtf16(text)), text);
  // U+1F600 lies above U+FFFF, so UTF-16 needs two units for it.
  EXPECT_EQ(common::utf::Utf8ToUtf16("\U0001F600").size(), 2u);  // a surrogate pair
  // Half a surrogate pair encodes no character, so it comes out as U+FFFD, whose UTF-8 bytes are
  // EF BF BD.
  EXPECT_EQ(common::utf::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
