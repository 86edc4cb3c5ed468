// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/gfx/canvas.h"
#include "common/gfx/playback.h"
#include "common/gfx/svg.h"
#include "common/gfx/tests/recording_checks.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/text/text.h"

namespace common {
namespace {

using testing::ExpectScaledFrame;
using testing::Scaled;
using testing::XmlElement;
using testing::XmlReader;
// ---------------------------------------------------------------- recording

// Every primitive and setting a drawing routine can use, with panels (one
// nested, one cut by the area's edge) and shapes past the edges.
void DrawEverything(Canvas& c) {
  Bitmap picture(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) picture.SetPixel(x, y, RGB(30 * x, 50 * y, 90));
  c.Pen.Color = clBtnFace;  // a system colour
  c.Rectangle(2, 2, 118, 88);
  c.Pen.Color = clBlue;
  c.MoveTo(5, 5);
  c.LineTo(60, 23);
  c.Pen.Width = 2;
  c.LineTo(-10, 40);
  c.Pen.Width = 3;
  c.LineTo(30, 30);
  c.Pen.Width = 20;
  c.LineTo(50, 31);
  c.Pen.Width = 1;
  c.Brush.Color = clRed;
  c.Ellipse(70, 5, 90, 19);
  c.Polygon({{80, 40}, {115, 52}, {90, 70}, {97, 45}});
  c.SetPixel(3, 80, clGreen);
  c.SetPixel(500, 80, clGreen);
  c.Font.Style = fsBold | fsUnderline;
  c.Font.Color = clMaroon;
  c.TextOut(8, 60, "Uo = 5");
  c.TextOut(c.PenPos.x, c.PenPos.y, "!");
  c.Font.Name = "Symbol";
  c.Font.Height = 18;
  c.TextOut(60, 70, "w");
  c.Draw(100, 80, picture);
  {
    Panel panel(c, 20, 25, 40, 30);
    panel->Pen.Color = clGray;
    panel->Rectangle(0, 0, 40, 30);
    panel->MoveTo(-5, 15);
    panel->LineTo(60, 15);
    {
      Panel inner(*panel, 30, 20, 20, 20);
      inner->Brush.Color = clGreen;
      inner->Pen.Width = 2;
      inner->Rectangle(1, 1, 15, 15);
      inner.Place();
    }
    panel->TextOut(3, 3, "in");
    panel.Place();
  }
  Panel edge(c, 100, 70, 40, 40);
  edge->Draw(-2, 3, picture);
  edge->Rectangle(0, 0, 40, 40);
  edge.Place();
  c.Pen.Width = 1;
  c.Pen.Color = clBlack;
  c.MoveTo(0, 89);
  c.LineTo(120, 89);
}

TEST(RecordingTest, PlayedAtFactorOneItIsTheRasterPixelForPixel) {
  Bitmap raster(120, 90);
  RasterCanvas rc(raster);
  DrawEverything(rc);
  RecordingCanvas recorder(120, 90);
  DrawEverything(recorder);
  const Bitmap played = PlayBack(recorder.Recorded(), 1.0);
  ASSERT_EQ(played.Width(), 120);
  ASSERT_EQ(played.Height(), 90);
  int differing = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) differing += played.Pixel(x, y) != raster.Pixel(x, y);
  EXPECT_EQ(differing, 0);
  // The canvases end in the same state.
  EXPECT_EQ(recorder.PenPos, rc.PenPos);
}

TEST(RecordingTest, APanelIsAGroupOfItsOwnCalls) {
  RecordingCanvas c(50, 40);
  c.Pen.Color = clRed;
  Panel panel(c, 5, 6, 20, 10);
  EXPECT_EQ(panel->Pen.Color, clBlack);  // a fresh canvas
  panel->Rectangle(0, 0, 20, 10);
  c.MoveTo(1, 1);
  c.LineTo(2, 2);  // on the area while the panel is open: comes first
  panel.Place();
  const std::vector<RecordedOp>& ops = c.Recorded().ops;
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<RecordedLine>(ops[0]));
  const auto& group = std::get<RecordedPanel>(ops[1]);
  EXPECT_EQ((std::vector<int>{group.x, group.y, group.width, group.height}),
            (std::vector<int>{5, 6, 20, 10}));
  EXPECT_EQ(std::get<RecordedRectangle>(ops[2]).box, (Rect{0, 0, 20, 10}));
  EXPECT_TRUE(std::holds_alternative<RecordedPanelEnd>(ops[3]));
}

TEST(RecordingTest, OnlyTheCanvasThatBeganAPanelEndsIt) {
  Bitmap a(10, 10);
  Bitmap b(10, 10);
  RasterCanvas ca(a);
  RasterCanvas cb(b);
  EXPECT_THROW(cb.EndPanel(ca.BeginPanel(1, 1, 3, 3)), std::invalid_argument);
  RecordingCanvas ra(10, 10);
  EXPECT_THROW(ca.EndPanel(ra.BeginPanel(1, 1, 3, 3)), std::invalid_argument);
  EXPECT_THROW(ra.EndPanel(ca.BeginPanel(1, 1, 3, 3)), std::invalid_argument);
  EXPECT_THROW(ra.EndPanel(nullptr), std::invalid_argument);
}

// ---------------------------------------------------------------- scaled playback

class ScaledPlayBackTest : public ::testing::TestWithParam<double> {};

TEST_P(ScaledPlayBackTest, FramesLinesAndPixelsKeepTheirProportions) {
  const double s = GetParam();
  RecordingCanvas c(60, 50);
  c.Rectangle(10, 8, 50, 40);  // black frame, white inside
  c.Pen.Color = clBlue;
  c.MoveTo(12, 20);
  c.LineTo(48, 20);  // columns 12 .. 47 of row 20
  c.SetPixel(30, 30, clRed);
  const Bitmap out = PlayBack(c.Recorded(), s);
  EXPECT_EQ(out.Width(), Scaled(60, s));
  EXPECT_EQ(out.Height(), Scaled(50, s));
  ExpectScaledFrame(out, PlayBack(c.Recorded(), 1), s, {10, 8, 50, 40}, clBlack, "frame");

  // The line: as thick as the frame, from the scaled first to the scaled
  // last pixel, on the scaled row.
  const testing::Bounds line = testing::Find(out, clBlue);
  const i64 w = std::llround(s);
  EXPECT_EQ(line.bottom - line.top + 1, w);
  EXPECT_EQ(line.left, Scaled(12, s));
  EXPECT_EQ(line.right, Scaled(47, s) + w - 1);
  EXPECT_NEAR(line.top, Scaled(20, s), 1);
  // The pixel: the scaled cell.
  const testing::Bounds dot = testing::Find(out, clRed);
  EXPECT_EQ(dot.left, Scaled(30, s));
  EXPECT_EQ(dot.top, Scaled(30, s));
  EXPECT_EQ(dot.right, Scaled(31, s) - 1);
  EXPECT_EQ(dot.bottom, Scaled(31, s) - 1);
  // Nothing but the colours drawn: no blending.
  EXPECT_EQ(testing::Colours(out), (std::set<TColor>{clWhite, clBlack, clBlue, clRed}));
}

TEST_P(ScaledPlayBackTest, TextIsSetAtTheScaledHeightNotEnlarged) {
  const double s = GetParam();
  RecordingCanvas c(80, 30);
  c.Font.Height = 14;
  c.Font.Style = fsBold;
  c.TextOut(6, 5, "Ug = 5,0 V");
  const Bitmap out = PlayBack(c.Recorded(), s);

  // The same text set directly at the scaled size and place.
  Bitmap direct(out.Width(), out.Height());
  RasterCanvas d(direct);
  d.Font.Height = static_cast<int>(std::llround(14 * s));
  d.Font.Style = fsBold;
  d.TextOut(static_cast<int>(Scaled(6, s)), static_cast<int>(Scaled(5, s)), "Ug = 5,0 V");
  int differing = 0;
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) differing += out.Pixel(x, y) != direct.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_P(ScaledPlayBackTest, PicturesAreEnlargedNearestNeighbourIntoTheirBox) {
  const double s = GetParam();
  Bitmap picture(3, 2);
  const TColor colours[2][3] = {{clRed, clGreen, clBlue}, {clBlack, clFuchsia, clMaroon}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, colours[y][x]);
  RecordingCanvas c(20, 20);
  Panel panel(c, 3, 5, 12, 10);
  panel->Draw(2, 1, picture);
  panel.Place();
  const Bitmap out = PlayBack(c.Recorded(), s);
  // Picture pixel (x, y) lies at area (5 + x, 6 + y): its scaled cell.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      for (i64 v = Scaled(6 + y, s); v < Scaled(7 + y, s); ++v) {
        for (i64 u = Scaled(5 + x, s); u < Scaled(6 + x, s); ++u) {
          ASSERT_EQ(out.Pixel(static_cast<int>(u), static_cast<int>(v)), colours[y][x])
              << x << "," << y << " at " << u << "," << v;
        }
      }
    }
  }
  EXPECT_EQ(testing::Colours(out).size(), 7u);  // the six and white
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledPlayBackTest, ::testing::Values(1.5, 2.0, 2.37, 3.0));

TEST(PlayBackTest, RefusesScalesOutsideItsRange) {
  RecordingCanvas c(10, 10);
  for (double s : {0.0, -1.0, 16.5, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(PlayBack(c.Recorded(), s), std::invalid_argument) << s;
  }
  EXPECT_EQ(PlayBack(c.Recorded(), 0.5).Width(), 5);
}

// ---------------------------------------------------------------- SVG

TEST(XmlReaderTest, RefusesWhatIsNotWellFormed) {
  const char* const bad[] = {
      "<a><b></a></b>", "<a x=\"1\" x=\"2\"/>",
      "<a>&</a>",       "<a>x < y</a>",
      "<a x=1/>",       "<a/><b/>",
      "text<a/>",       "<a>",
      "<a x=\"<\"/>",   "<1a/>",
      "<a>&nbsp;</a>",
  };
  for (const char* doc : bad) {
    XmlElement root;
    std::string error;
    EXPECT_FALSE(XmlReader(doc).Read(root, error)) << doc;
  }
  XmlElement root;
  std::string error;
  ASSERT_TRUE(XmlReader("<?xml version=\"1.0\"?>\n<a k='v &amp; w'><!-- c --><b/>t&lt;</a>\n")
                  .Read(root, error))
      << error;
  EXPECT_EQ(root.Attr("k"), "v & w");
  EXPECT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.text, "t<");
}

XmlElement ReadSvg(const std::string& svg) {
  XmlElement root;
  std::string error;
  EXPECT_TRUE(XmlReader(svg).Read(root, error)) << error << "\n" << svg;
  return root;
}

TEST(SvgTest, EveryPrimitivesLinesAndTextsAreOurs) {
  RecordingCanvas c(120, 90);
  DrawEverything(c);
  const XmlElement root = ReadSvg(ToSvg(c.Recorded()));
  testing::ExpectSvgLinesAreTheRecorded(c.Recorded(), root, "every primitive");
  testing::ExpectSvgTextsInOurFaces(root, "every primitive");
}

TEST(SvgTest, ShapesOnTheirPixelsAndPanelsAsClippedGroups) {
  RecordingCanvas c(200, 100);
  TFont panel_font;
  c.Rectangle(0, 0, 200, 100);
  {
    Panel panel(c, 20, 10, 80, 60);
    panel->Pen.Color = clGray;
    panel->Rectangle(0, 0, 80, 60);
    panel->Pen.Color = clBlue;
    panel->MoveTo(5, 30);
    panel->LineTo(70, 30);
    panel->Font.Color = clRed;
    panel->Font.Style = fsBold;
    panel_font = panel->Font;
    panel->TextOut(4, 4, "a<b & \"c\"");
    panel.Place();
  }
  Bitmap picture(2, 2);
  c.Draw(150, 20, picture);
  const XmlElement root = ReadSvg(ToSvg(c.Recorded()));
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.Attr("width"), "200");
  EXPECT_EQ(root.Attr("height"), "100");

  int frames = 0;
  int panels = 0;
  int texts = 0;
  int images = 0;
  testing::Walk(root, nullptr, [&](const XmlElement& e, const XmlElement* parent) {
    if (e.name == "rect" && e.Attr("stroke") == "#000000") {
      // The area's frame: through the centres of its outermost pixels.
      ++frames;
      EXPECT_EQ(e.Number("x"), 0.5);
      EXPECT_EQ(e.Number("y"), 0.5);
      EXPECT_EQ(e.Number("width"), 199);
      EXPECT_EQ(e.Number("height"), 99);
      EXPECT_EQ(e.Attr("stroke-width"), "1");
    }
    if (e.name == "svg" && parent) {
      ++panels;
      EXPECT_EQ(e.Number("x"), 20);
      EXPECT_EQ(e.Number("y"), 10);
      EXPECT_EQ(e.Number("width"), 80);
      EXPECT_EQ(e.Number("height"), 60);
      EXPECT_EQ(e.Attr("overflow"), "hidden");
      ASSERT_GE(e.children.size(), 4u);
      EXPECT_EQ(e.children[0].Attr("fill"), "#ffffff");  // white background
      const XmlElement& frame = e.children[1];
      EXPECT_EQ(frame.Attr("stroke"), "#808080");
      EXPECT_EQ(frame.Number("x"), 0.5);
      EXPECT_EQ(frame.Number("width"), 79);
      const XmlElement& line = e.children[2];
      EXPECT_EQ(line.name, "line");
      EXPECT_EQ(line.Number("x1"), 5.5);
      EXPECT_EQ(line.Number("x2"), 69.5);  // the last pixel drawn is 69
      EXPECT_EQ(line.Number("y1"), 30.5);
    }
    if (e.name == "text") {
      ++texts;
      EXPECT_EQ(e.text, "a<b & \"c\"");
      EXPECT_EQ(parent->Attr("fill"), "#ff0000");  // the group's, with the glyphs
      EXPECT_EQ(e.Attr("font-weight"), "bold");
      EXPECT_EQ(e.Attr("font-family"), "'DejaVu Sans Condensed', sans-serif");
      EXPECT_GT(e.Number("font-size"), 0);
      EXPECT_GT(e.Number("y"), 4);  // the baseline
      EXPECT_EQ(e.Number("textLength"), TextWidth(panel_font, "a<b & \"c\""));
    }
    if (e.name == "image") {
      ++images;
      const std::string& href = e.Attr("xlink:href");
      EXPECT_EQ(href.rfind("data:image/png;base64,iVBORw0KGgo", 0), 0u) << href;
      EXPECT_EQ(href.size() % 4, 2u);  // "data:image/png;base64," is 22 long
    }
  });
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(images, 1);
  testing::ExpectSvgTextsInOurFaces(root, "shapes");
}

// Lines that join up are written as one polyline each, through the points
// the pen passes; two curves drawn segment by segment in turn (as the
// waveform panels draw them) come out as few polylines, split only where
// they cross, so that the one drawn later lies on top there as in the
// raster.
TEST(SvgTest, JoinedLinesArePolylinesOfTheSameGeometry) {
  RecordingCanvas c(200, 120);
  // A 1-pixel chain with lines that go nowhere inside and at its end.
  c.MoveTo(10, 10);
  c.LineTo(20, 12);
  c.LineTo(20, 12);
  c.LineTo(30, 30);
  c.LineTo(40, 30);
  c.LineTo(40, 30);
  // A wide chain, then the same pen from elsewhere (a new chain).
  c.Pen.Width = 3;
  c.MoveTo(50, 10);
  c.LineTo(60, 20);
  c.LineTo(70, 10);
  c.MoveTo(80, 10);
  c.LineTo(90, 10);
  c.Pen.Width = 2;
  c.LineTo(95, 15);
  c.Pen.Width = 1;
  c.Rectangle(0, 100, 20, 110);  // lines after it are a stretch of their own
  c.LineTo(100, 15);
  // Two crossing sines, segment by segment in turn.
  auto row = [](int curve, int x) {
    return 70 + static_cast<int>(std::lround(20 * std::sin(x / 15.0 + curve * 1.3)));
  };
  for (int x = 1; x < 190; x += 2) {
    for (int curve = 0; curve < 2; ++curve) {
      c.Pen.Color = curve == 0 ? clBlack : clFuchsia;
      c.MoveTo(x, row(curve, x));
      c.LineTo(x + 2, row(curve, x + 2));
    }
  }
  const XmlElement root = ReadSvg(ToSvg(c.Recorded()));
  testing::ExpectSvgLinesAreTheRecorded(c.Recorded(), root, "joined lines");

  std::vector<const XmlElement*> strokes;
  testing::Walk(root, nullptr, [&](const XmlElement& e, const XmlElement*) {
    if (e.name == "line" || e.name == "polyline") strokes.push_back(&e);
  });
  ASSERT_GE(strokes.size(), 6u);
  // The 1-pixel chain: its last line ends at pixel 39, the lines going
  // nowhere are gone.
  EXPECT_EQ(strokes[0]->name, "polyline");
  EXPECT_EQ(strokes[0]->Attr("points"), "10.5,10.5 20.5,12.5 30.5,30.5 39.5,30.5");
  EXPECT_EQ(strokes[1]->Attr("points"), "50.5,10.5 60.5,20.5 70.5,10.5");
  EXPECT_EQ(strokes[1]->Attr("stroke-linejoin"), "round");
  EXPECT_EQ(strokes[2]->name, "line");  // from (80, 10): not joined to (70, 10)
  EXPECT_EQ(strokes[3]->name, "line");  // another pen width
  EXPECT_EQ(strokes[3]->Number("x1"), 90);
  // After the rectangle: (95, 15) to (100, 15), then the curves, each in a
  // few pieces where they cross rather than 94.
  EXPECT_EQ(strokes[4]->Number("x1"), 95.5);
  const std::size_t curves = strokes.size() - 5;
  EXPECT_GE(curves, 4u);
  EXPECT_LE(curves, 30u);
}

TEST(SvgTest, TextThatXmlCannotHoldIsLeftOutOrReplaced) {
  RecordingCanvas c(50, 20);
  c.TextOut(0, 0, std::string("a\x01\x02z\xff", 5));
  c.Font.Name = "Symbol";
  c.TextOut(0, 0, "W");
  const XmlElement root = ReadSvg(ToSvg(c.Recorded()));
  std::vector<std::string> texts;
  testing::Walk(root, nullptr, [&](const XmlElement& e, const XmlElement*) {
    if (e.name == "text") texts.push_back(e.text);
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"az\xEF\xBF\xBD", "\xCE\xA9"}));
}

}  // namespace
}  // namespace common
