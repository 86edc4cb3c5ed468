// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/base/numbers.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/gfx/svg.h"
#include "common/gfx/tests/recording_checks.h"
#include "common/text/text.h"
#include "motion/app/readout.h"
#include "motion/car_pictures.h"

namespace motion {
namespace {

using common::Bitmap;
using common::Canvas;
using common::RasterCanvas;
using common::TColor;

// Checks the car pictures, the three panels and their recordings by looking at pixels. StateAfter
// prepares a motion state, a fixture's draw helper calls UpdateFrame and one drawing function on a
// Target, and Find then gives the bounding box of the pixels of one colour in a region. Expected
// positions follow from each panel's scale and are worked out beside the cases. The last group
// draws the same states on recording canvases and compares their playback and SVG output with the
// raster pictures.
struct PixelRect {  // inclusive pixel rectangle
  int left, top, right, bottom;
};

// The coordinates mean something only when empty is false. With no match they stay 0, which is
// also a valid pixel, so callers test empty first.
struct Bounds {  // bounding box of the pixels found
  bool empty = true;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Scans the rectangle and widens the box at each match. Contains is asked before Pixel is read, so
// a rectangle may reach beyond the picture; the part outside counts as no match.
Bounds Find(const Bitmap& b, PixelRect rect, const std::function<bool(TColor)>& matches) {
  Bounds r;
  for (int y = rect.top; y <= rect.bottom; ++y) {
    for (int x = rect.left; x <= rect.right; ++x) {
      if (!b.Contains(x, y) || !matches(b.Pixel(x, y))) continue;
      if (r.empty) {
        // The first match sets all four edges. Widening from the initial zeros instead would
        // always pull the box to the top left corner.
        r = {false, x, y, x, y};
      } else {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x);
        r.bottom = std::max(r.bottom, y);
      }
    }
  }
  return r;
}

auto HasColor(TColor c) {
  return [c](TColor p) { return p == c; };
}
// All three components must be below 128. The frame's grey, #808080, has exactly 128 in each and
// so is not dark, which lets a label search include the frame's column.
bool IsDark(TColor p) {
  return common::RedOf(p) < 128 && common::GreenOf(p) < 128 && common::BlueOf(p) < 128;
}
// The limits leave room for shades near pure red. The same margins serve for blue below.
bool IsRed(TColor p) {
  return common::RedOf(p) > 160 && common::GreenOf(p) < 100 && common::BlueOf(p) < 100;
}
bool IsBlue(TColor p) {
  return common::BlueOf(p) > 160 && common::RedOf(p) < 100 && common::GreenOf(p) < 100;
}

// An image control's persistent picture with its canvas, filled with a colour
// no panel uses, so a panel that does not cover it all shows.
struct Target {
  // Must be declared before canvas: members are initialised in order of declaration, and the
  // canvas is built on this picture.
  Bitmap picture;
  RasterCanvas canvas{picture};
  Target(int w, int h) : picture(w, h) { picture.Fill(common::clFuchsia); }
};

// Loads and steps only. The values derived for drawing, such as x_auta, are not up to date until
// UpdateFrame runs in the draw helpers. With 0 ticks it gives the state at the start, and tests
// that need an exact moment then set t themselves.
MotionState StateAfter(int v0, int a, int ticks) {
  MotionState st;
  LoadRun(st, v0, a);
  for (int i = 0; i < ticks; ++i) Step(st);
  return st;
}

// ---------------------------------------------------------------- car pictures

TEST(CarPicturesTest, HelmetBodyAndMirror) {
  const Bitmap facing_right = CarFacingRight();
  const Bitmap facing_left = CarFacingLeft();
  ASSERT_EQ(facing_right.Width(), 71);
  ASSERT_EQ(facing_right.Height(), 31);
  ASSERT_EQ(facing_left.Width(), 71);
  ASSERT_EQ(facing_left.Height(), 31);

  const PixelRect whole{0, 0, 70, 30};
  const Bounds helmet = Find(facing_right, whole, HasColor(kHelmetColor));
  ASSERT_FALSE(helmet.empty);
  EXPECT_EQ(helmet.left, 17);
  EXPECT_EQ(helmet.right, 23);
  EXPECT_EQ(helmet.top, 2);
  EXPECT_EQ(helmet.bottom, 8);
  const Bounds mirrored_helmet = Find(facing_left, whole, HasColor(kHelmetColor));
  // Mirroring a picture 71 pixels wide sends column x to 70 - x, so the helmet's columns 17 to 23
  // become 53 to 47.
  EXPECT_EQ(mirrored_helmet.left, 47);
  EXPECT_EQ(mirrored_helmet.right, 53);

  // A long green body with the bonnet to the right, two black wheels below.
  const Bounds body = Find(facing_right, whole, HasColor(kBodyColor));
  ASSERT_FALSE(body.empty);
  EXPECT_LE(body.left, 3);
  EXPECT_GE(body.right, 66);
  // One search in each half below the body, with columns 31 to 39 left out, so a single wheel
  // cannot satisfy both checks.
  EXPECT_FALSE(Find(facing_right, {0, 17, 30, 30}, HasColor(common::clBlack)).empty);
  EXPECT_FALSE(Find(facing_right, {40, 17, 70, 30}, HasColor(common::clBlack)).empty);
  EXPECT_EQ(facing_right.Pixel(0, 0), common::clWhite);
  EXPECT_EQ(facing_right.Pixel(70, 0), common::clWhite);

  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 71; ++x) {
      ASSERT_EQ(facing_left.Pixel(70 - x, y), facing_right.Pixel(x, y)) << x << "," << y;
    }
  }
}

// ----------------------------------------------------------------- track strip

class TrackStripTest : public ::testing::Test {
 protected:
  Bitmap facing_right = CarFacingRight();
  Bitmap facing_left = CarFacingLeft();
  Target target{780, 140};

  // A frame of the strip as a tick makes it: the state brought up to date,
  // then drawn.
  void DrawFrame(MotionState& st) {
    UpdateFrame(st);
    rysuj(st, target.canvas, facing_right, facing_left);
  }

  // The 71 x 31 block at (x, 65) is exactly the given picture.
  void ExpectCarAt(int x, const Bitmap& car) {
    for (int y = 0; y < 31; ++y) {
      for (int i = 0; i < 71; ++i) {
        ASSERT_EQ(target.picture.Pixel(x + i, 65 + y), car.Pixel(i, y)) << i << "," << y;
      }
    }
  }
};

// One row of the arrow test: the motion to prepare and the columns expected from it. The shaft
// starts 35 pixels right of x_auta, the middle column of a car 71 pixels wide.
struct ArrowCase {
  const char* name;
  int v0, a, ticks;
  int x_auta;
  bool faces_right;
  int shaft_start;  // shaft start column, the car's middle
  int shaft_end;    // shaft end column h
  int tip;          // tip column
};

class ArrowTest : public TrackStripTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, CarPictureAndVelocityArrow) {
  const ArrowCase& c = GetParam();
  MotionState st = StateAfter(c.v0, c.a, c.ticks);
  DrawFrame(st);
  EXPECT_EQ(st.x_auta, c.x_auta);
  ExpectCarAt(c.x_auta, c.faces_right ? facing_right : facing_left);

  // "V" above the helmet, blue.
  common::TFont font;
  font.Name = "Arial";
  font.Height = -12;
  font.Style = common::fsBold;
  // The letter starts 20 pixels into the car facing right and 45 into the one facing left, behind
  // the car's middle in both cases. The arrow points the other way from the middle, so the two
  // never share a column.
  const int v_left = c.x_auta + (c.faces_right ? 20 : 45);
  const int v_right = v_left + common::TextWidth(font, "V") - 1;
  // Two columns wider than the text on each side, so a letter drawn slightly out of place is found
  // and fails the checks below.
  const Bounds v = Find(target.picture, {v_left - 2, 10, v_right + 2, 35}, IsBlue);
  ASSERT_FALSE(v.empty);
  EXPECT_GE(v.left, v_left);
  EXPECT_LE(v.right, v_right);

  // Everything else blue in the upper band is the arrow.
  Bounds arrow;
  // Searches left and right of the letter's columns and joins the two results. For the standing
  // car the letter starts at 365 and the arrow covers 380 to 387, so only the right part finds
  // something.
  for (const PixelRect& rect :
       {PixelRect{0, 5, v_left - 1, 40}, PixelRect{v_right + 1, 5, 779, 40}}) {
    const Bounds r = Find(target.picture, rect, IsBlue);
    if (r.empty) continue;
    if (arrow.empty) {
      arrow = r;
    } else {
      arrow.left = std::min(arrow.left, r.left);
      arrow.right = std::max(arrow.right, r.right);
      arrow.top = std::min(arrow.top, r.top);
      arrow.bottom = std::max(arrow.bottom, r.bottom);
    }
  }
  ASSERT_FALSE(arrow.empty);
  // An arrow to the left has its tip at the smallest column and one to the right at the largest,
  // so the extremes are taken over all three points.
  const int leftmost = std::min({c.shaft_start, c.shaft_end, c.tip});
  const int rightmost = std::max({c.shaft_start, c.shaft_end, c.tip});
  EXPECT_NEAR(arrow.left, leftmost, 1);
  EXPECT_NEAR(arrow.right, rightmost, 1);
  EXPECT_NEAR(arrow.top, 21, 1);
  EXPECT_NEAR(arrow.bottom, 29, 1);
  // The shaft on row 25 between the car's middle and the head.
  for (int x = std::min(c.shaft_start, c.shaft_end) + 1; x < std::max(c.shaft_start, c.shaft_end);
       ++x) {
    EXPECT_FALSE(Find(target.picture, {x, 24, x, 26}, IsBlue).empty) << "shaft at " << x;
  }
  // The tip's row.
  const Bounds tip = Find(target.picture, {c.tip - 1, 18, c.tip + 1, 32}, IsBlue);
  ASSERT_FALSE(tip.empty);
  EXPECT_NEAR((tip.top + tip.bottom) / 2.0, 25, 1);
}

// The strip has 1.8 pixels to a metre and the shaft 2 pixels to a m/s. For 60 ticks, 19.48 m gives
// 35 pixels and 345 + 35 = 380; 17.17 m/s gives 34.34 pixels and 415 + 34.34 = 449.34. The tip
// lies 7 pixels beyond the shaft's end to the right and 8 to the left.
INSTANTIATE_TEST_SUITE_P(Table, ArrowTest,
                         ::testing::Values(
                             // Standing at 0 m: facing right, a shaft of no length, head to 387.
                             ArrowCase{"Standing", 0, 0, 0, 345, true, 380, 380, 387},
                             // -3 m/s at the start: facing left, shaft 380 -> 374, tip at 366.
                             ArrowCase{"BackwardsAtStart", -3, 0, 0, 345, false, 380, 374, 366},
                             // 60 ticks at v0 10, a 5: 19.48 m, 17.17 m/s, p = 449.34.
                             ArrowCase{"SixtyTicks", 10, 5, 60, 380, true, 415, 449, 456}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the choice made at v = 0: the car faces right even though it is about to roll back. Setting
// t directly makes the velocity exactly zero.
TEST_F(TrackStripTest, ZeroVelocityDuringAReversalFacesRight) {
  MotionState st = StateAfter(4, -2, 0);
  st.t = 2.0;  // v = 4 - 2 * 2 = 0 exactly, at 4 m
  DrawFrame(st);
  EXPECT_EQ(st.x_auta, 345 + 7);  // 7.2 pixels
  ExpectCarAt(st.x_auta, facing_right);
}

TEST_F(TrackStripTest, ScaleFrameAndCaption) {
  MotionState st = StateAfter(0, 0, 0);
  DrawFrame(st);
  const Bitmap& b = target.picture;
  // The panel replaces all that was there: a grey frame round a white strip.
  EXPECT_TRUE(Find(b, {0, 0, 779, 139}, HasColor(common::clFuchsia)).empty);
  const std::pair<int, int> frame_pixels[] = {{0, 0},     {779, 0}, {0, 139},
                                              {779, 139}, {400, 0}, {0, 70}};
  for (auto [x, y] : frame_pixels) {
    EXPECT_EQ(b.Pixel(x, y), common::clGray) << x << "," << y;
  }
  EXPECT_EQ(b.Pixel(5, 50), common::clWhite);
  // The axis on row 100 from column 1 to 778.
  EXPECT_EQ(b.Pixel(0, 100), common::clGray);
  for (int x = 1; x <= 778; ++x) ASSERT_EQ(b.Pixel(x, 100), common::clBlack) << x;
  EXPECT_EQ(b.Pixel(779, 100), common::clGray);

  struct Mark {
    int x;
    const char* label;
    int left;
  };
  // Marks stand at 380 + 1.8 times the metres: -200 m gives 380 - 360 = 20, and 50 m gives 470.
  const Mark marks[] = {{20, "-200", 8},   {110, "-150", 98}, {200, "-100", 188},
                        {290, "-50", 281}, {380, "0", 377},   {470, "50", 464},
                        {560, "100", 551}, {650, "150", 641}, {740, "200", 731}};
  common::TFont arial;
  arial.Name = "Arial";
  arial.Height = -10;
  for (const Mark& mark : marks) {
    for (int y = 99; y <= 102; ++y) EXPECT_EQ(b.Pixel(mark.x, y), common::clBlack) << mark.label;
    EXPECT_EQ(b.Pixel(mark.x, 103), common::clWhite) << mark.label;  // the end is not drawn
    EXPECT_EQ(b.Pixel(mark.x, 98), common::clWhite) << mark.label;
    // Marks are 90 pixels apart, so 40 to either side takes in one label only. For the first mark
    // the range starts at -20, which Find ignores. The rows lie between the mark's foot and the
    // caption.
    const Bounds r = Find(b, {mark.x - 40, 104, mark.x + 40, 116}, IsDark);
    ASSERT_FALSE(r.empty) << mark.label;
    EXPECT_GE(r.left, mark.left) << mark.label;
    EXPECT_LE(r.left, mark.left + 2) << mark.label;
    EXPECT_LE(r.right, mark.left + common::TextWidth(arial, mark.label)) << mark.label;
    EXPECT_GE(r.top, 105) << mark.label;
  }

  const Bounds caption = Find(b, {300, 104, 480, 138}, HasColor(common::clGreen));
  ASSERT_FALSE(caption.empty);
  EXPECT_GE(caption.left, 371);
  EXPECT_LE(caption.left, 373);
  EXPECT_GE(caption.top, 117);
  EXPECT_LE(caption.bottom, 117 + 16);
}

TEST_F(TrackStripTest, ACarFarLeftIsClippedButTheScaleStays) {
  MotionState st = StateAfter(-10, -5, 0);
  // -10 * 14 - 5 * 14 * 14 / 2 = -140 - 490 = -630 m, or 1134 pixels left of 345, so the whole car
  // lies outside the strip.
  st.t = 14.0;  // -630 m
  DrawFrame(st);
  EXPECT_LT(st.x_auta, -71);
  EXPECT_TRUE(Find(target.picture, {1, 60, 778, 98}, HasColor(kBodyColor)).empty);
  EXPECT_TRUE(Find(target.picture, {1, 1, 778, 98}, IsBlue).empty);
  EXPECT_EQ(target.picture.Pixel(380, 101), common::clBlack);
  EXPECT_FALSE(Find(target.picture, {371, 117, 420, 138}, HasColor(common::clGreen)).empty);
}

// Sets pen, brush and font to values the strip does not need, so a setting changed by the drawing
// and not put back would show here.
TEST_F(TrackStripTest, TheTargetCanvasKeepsItsSettings) {
  target.canvas.Pen.Color = common::clMaroon;
  target.canvas.Pen.Width = 3;
  target.canvas.Brush.Color = common::clRed;
  target.canvas.Font.Name = "Verdana";
  MotionState st = StateAfter(3, 1, 10);
  DrawFrame(st);
  EXPECT_EQ(target.canvas.Pen.Color, common::clMaroon);
  EXPECT_EQ(target.canvas.Pen.Width, 3);
  EXPECT_EQ(target.canvas.Brush.Color, common::clRed);
  EXPECT_EQ(target.canvas.Font.Name, "Verdana");
}

// -------------------------------------------------------------- distance chart

struct AxisLabel {
  const char* text;
  int left, top;
};

// A label in the small Arial at (left, top): its dark pixels start within two
// columns of `left`, below `top`, and stay inside its text width.
void ExpectAxisLabel(const Bitmap& b, const AxisLabel& label, PixelRect search_area) {
  common::TFont arial;
  arial.Name = "Arial";
  arial.Height = -10;
  // The search area must hold just this one label, since the box would otherwise stretch over its
  // neighbour too.
  const Bounds r = Find(b, search_area, IsDark);
  ASSERT_FALSE(r.empty) << label.text;
  EXPECT_GE(r.left, label.left) << label.text;
  EXPECT_LE(r.left, label.left + 2) << label.text;
  EXPECT_LE(r.right, label.left + common::TextWidth(arial, label.text)) << label.text;
  EXPECT_GE(r.top, label.top) << label.text;
  EXPECT_LE(r.top, label.top + 4) << label.text;
  EXPECT_LE(r.bottom, label.top + 12) << label.text;
}

class DistanceChartTest : public ::testing::Test {
 protected:
  Target target{385, 300};
  // A frame of the chart as a tick makes it, and the readout it shows.
  ReadoutLines Draw(MotionState& st) {
    UpdateFrame(st);
    rysuj1(st, target.canvas);
    return FormatReadout(st);
  }
  // The decimal separator is shared by the whole process, so it is put back after each test, also
  // when one stops early at a failed assertion.
  void TearDown() override { common::SetDecimalSeparator("."); }
};

TEST_F(DistanceChartTest, AxesMarksAndLabelsAtTimeZero) {
  MotionState st = StateAfter(0, 0, 0);
  const ReadoutLines readout = Draw(st);
  const Bitmap& b = target.picture;
  EXPECT_TRUE(Find(b, {0, 0, 384, 299}, HasColor(common::clFuchsia)).empty);
  EXPECT_EQ(b.Pixel(0, 0), common::clGray);
  EXPECT_EQ(b.Pixel(384, 299), common::clGray);
  for (int y = 11; y <= 280; ++y) ASSERT_EQ(b.Pixel(21, y), common::clBlack) << y;
  EXPECT_NE(b.Pixel(21, 9), common::clBlack);
  for (int x = 21; x <= 383; ++x) ASSERT_EQ(b.Pixel(x, 280), common::clBlack) << x;
  // Marks are 50 pixels apart for 40 m, which makes 1.25 pixels to a metre counted up from row
  // 280. Each is five pixels long, and the column after it must be white.
  for (int y : {230, 180, 130, 80, 30}) {
    for (int x = 21; x <= 25; ++x) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << y;
    EXPECT_EQ(b.Pixel(26, y), common::clWhite) << y;
  }
  // One second is 26 pixels, and the distance line has one sample for each of these columns.
  for (int k = 1; k <= 13; ++k) {
    const int x = 26 * k + 21;
    for (int y = 276; y <= 280; ++y) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << k;
    EXPECT_EQ(b.Pixel(x, 275), common::clWhite) << k;
  }
  // No line at t = 0.
  EXPECT_TRUE(Find(b, {22, 30, 340, 279}, IsRed).empty);

  const AxisLabel metre_labels[] = {{"0", 12, 274},  {"40", 7, 224}, {"80", 7, 174},
                                    {"120", 2, 124}, {"160", 2, 74}, {"200", 2, 24}};
  // The searched columns end at 20, just before the axis on column 21, whose black would otherwise
  // count as part of the label.
  for (const AxisLabel& label : metre_labels)
    ExpectAxisLabel(b, label, {0, label.top - 2, 20, label.top + 13});
  const AxisLabel second_labels[] = {{"2", 70, 283},  {"4", 122, 283},  {"6", 174, 283},
                                     {"8", 226, 283}, {"10", 275, 283}, {"12", 327, 283}};
  for (const AxisLabel& label : second_labels)
    ExpectAxisLabel(b, label, {label.left - 8, 281, label.left + 20, 298});

  const Bounds s = Find(b, {22, 5, 120, 40}, IsRed);  // "s [m]"
  ASSERT_FALSE(s.empty);
  EXPECT_NEAR(s.left, 29, 1);
  const Bounds t = Find(b, {300, 281, 384, 298}, IsRed);  // "t [s]"
  ASSERT_FALSE(t.empty);
  EXPECT_NEAR(t.left, 352, 1);

  EXPECT_EQ(readout, (ReadoutLines{" v = 0.00 [m/s]", " s = 0 [m]", " x = 0 [m]"}));
  EXPECT_EQ(st.v, 0.0);
  EXPECT_EQ(st.s, 0);
  EXPECT_EQ(st.y_drogi, 280);
}

// The chart shows the path travelled, not the position. At 5 m/s and -2 m/s² the car turns after
// 2.5 s at 6.25 m and is back at 0 m after 5 s, with 12.5 m behind it. That is 15.6 pixels,
// rounded to 16, so row 280 - 16 = 264. Read back from the row, 16 / 1.25 = 12.8 gives s = 13,
// while x is 0.
TEST_F(DistanceChartTest, FoldedLineAndReadoutAtSample130) {
  MotionState st = StateAfter(5, -2, 0);
  st.t = 5.0;  // 130 samples; back at 0 m after 12.5 m of travel
  const ReadoutLines readout = Draw(st);
  EXPECT_EQ(st.y_drogi, 264);
  EXPECT_EQ(st.s, 13);
  EXPECT_EQ(st.v, -5.0);
  EXPECT_EQ(readout, (ReadoutLines{" v = -5.00 [m/s]", " s = 13 [m]", " x = 0 [m]"}));

  const Bitmap& b = target.picture;
  // Sample 130 belongs to column 21 + 130 = 151, so column 150 shows the line just before its end.
  const Bounds line_end = Find(b, {150, 30, 150, 279}, IsRed);
  ASSERT_FALSE(line_end.empty);
  EXPECT_GE(line_end.top, 262);
  EXPECT_LE(line_end.bottom, 266);
  // Flat round the reversal (sample 65, 6.25 m = row 272), then rising again.
  const Bounds reversal = Find(b, {86, 30, 86, 279}, IsRed);
  ASSERT_FALSE(reversal.empty);
  EXPECT_NEAR((reversal.top + reversal.bottom) / 2.0, 272, 1.5);
  // Nothing beyond the last sample's column.
  EXPECT_TRUE(Find(b, {154, 30, 384, 274}, IsRed).empty);
}

TEST_F(DistanceChartTest, ReadoutUsesTheDecimalSeparator) {
  common::SetDecimalSeparator(",");
  MotionState st = StateAfter(10, 5, 60);
  const ReadoutLines readout = Draw(st);
  EXPECT_EQ(readout[0], " v = 17,17 [m/s]");
  EXPECT_EQ(readout[2], " x = 19 [m]");
  // The separator is a string, not a single character, and one longer than a byte must come
  // through whole.
  common::SetDecimalSeparator("\u066B");  // two bytes in UTF-8
  EXPECT_EQ(Draw(st)[0], " v = 17\u066B17 [m/s]");
}

// 10 * 14 + 5 * 14 * 14 / 2 = 630 m is far more than the 200 m on the axis. The row becomes
// negative and is not clamped, so the distance can still be recovered from it: 788 / 1.25 = 630.4,
// shown as 630.
TEST_F(DistanceChartTest, AFullRunLeavesThePanelAtTheTopAndStillReadsBack) {
  MotionState st = StateAfter(10, 5, 0);
  st.t = 14.0;  // 364 samples, 630 m
  const ReadoutLines readout = Draw(st);
  EXPECT_EQ(st.y_drogi, 280 - 788);  // 787.5 -> 788
  EXPECT_EQ(st.s, 630);
  EXPECT_EQ(readout, (ReadoutLines{" v = 80.00 [m/s]", " s = 630 [m]", " x = 630 [m]"}));
  EXPECT_FALSE(Find(target.picture, {22, 1, 384, 279}, IsRed).empty);
}

// At t = 0 there is no sample to set a new row, so y_drogi keeps its value, and s, which is
// derived from that row, follows it: 80 / 1.25 = 64. The velocity and x come from the motion
// itself.
TEST_F(DistanceChartTest, WithoutSamplesTheReadoutRepeatsThePreviousRow) {
  MotionState st = StateAfter(-4, 2, 0);
  st.y_drogi = 200;  // left by an earlier run: 80 pixels = 64 m
  const ReadoutLines readout = Draw(st);
  EXPECT_EQ(st.y_drogi, 200);
  EXPECT_EQ(readout, (ReadoutLines{" v = -4.00 [m/s]", " s = 64 [m]", " x = 0 [m]"}));
}

// The first sample stands for 1/26 s, so the distance is 10 / 26 = 0.38 m. This rounds to no
// pixels at all, and the line stays on row 280, close to the axis.
TEST_F(DistanceChartTest, FirstTickDrawsOneSample) {
  MotionState st = StateAfter(10, 0, 1);
  Draw(st);
  EXPECT_EQ(st.y_drogi, 280);  // 0.38 m is 0.48 pixels
  const Bounds r = Find(target.picture, {18, 270, 40, 285}, IsRed);
  ASSERT_FALSE(r.empty);
  EXPECT_LE(r.right, 23);
}

// -------------------------------------------------------------- velocity chart

class VelocityChartTest : public ::testing::Test {
 protected:
  Target target{385, 300};
  void Draw(MotionState& st) {
    UpdateFrame(st);
    rysuj2(st, target.canvas);
  }
};

TEST_F(VelocityChartTest, AxesMarksAndLabels) {
  MotionState st = StateAfter(0, 0, 0);
  // An arbitrary row that a sample would overwrite. It must survive, because at t = 0 there is
  // none.
  st.y_predk = 77;
  Draw(st);
  EXPECT_EQ(st.y_predk, 77);  // no sample at t = 0
  const Bitmap& b = target.picture;
  EXPECT_TRUE(Find(b, {0, 0, 384, 299}, HasColor(common::clFuchsia)).empty);
  for (int y = 11; y <= 290; ++y) ASSERT_EQ(b.Pixel(20, y), common::clBlack) << y;
  for (int x = 20; x <= 379; ++x) ASSERT_EQ(b.Pixel(x, 150), common::clBlack) << x;
  EXPECT_EQ(b.Pixel(380, 150), common::clWhite);
  // Marks are 70 pixels apart for 25 m/s, so 2.8 pixels to a m/s, with zero on row 150 and
  // positive velocities above it.
  for (int y : {290, 220, 150, 80, 10}) {
    for (int x = 20; x <= 24; ++x) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << y;
  }
  for (int k = 1; k <= 13; ++k) {
    const int x = 26 * k + 21;
    // The caption "t [s]" (350, 152) is drawn later over the 13th mark's foot.
    const int bottom = k == 13 ? 151 : 152;
    for (int y = 147; y <= bottom; ++y) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << k;
    EXPECT_EQ(b.Pixel(x, 146), common::clWhite) << k;
  }
  EXPECT_TRUE(Find(b, {21, 30, 340, 149}, IsBlue).empty);

  const AxisLabel velocity_labels[] = {
      {"-50", 3, 284}, {"-25", 3, 214}, {"0", 9, 144}, {"25", 6, 74}, {"50", 6, 4}};
  for (const AxisLabel& label : velocity_labels)
    ExpectAxisLabel(b, label, {1, label.top - 2, 19, label.top + 13});
  const AxisLabel second_labels[] = {{"2", 70, 153},  {"4", 122, 153},  {"6", 174, 153},
                                     {"8", 226, 153}, {"10", 275, 153}, {"12", 327, 153}};
  for (const AxisLabel& label : second_labels)
    ExpectAxisLabel(b, label, {label.left - 8, 153, label.left + 20, 168});

  const Bounds v = Find(b, {26, 5, 120, 30}, IsBlue);  // "v [m/s]"
  ASSERT_FALSE(v.empty);
  EXPECT_NEAR(v.left, 31, 1);
  const Bounds t = Find(b, {300, 151, 384, 170}, IsBlue);  // "t [s]"
  ASSERT_FALSE(t.empty);
  EXPECT_NEAR(t.left, 351, 1);
}

TEST_F(VelocityChartTest, ConstantVelocityIsAHorizontalLine) {
  // 150 - 2.8 * 10 = 122 and 150 + 2.8 * 5 = 164.
  const std::pair<int, int> cases[] = {{10, 122}, {-5, 164}};
  for (auto [v0, row] : cases) {
    MotionState st = StateAfter(v0, 0, 0);
    st.t = 5.0;
    Draw(st);
    EXPECT_EQ(st.y_predk, row);
    for (int x : {25, 100, 149}) {
      const Bounds r = Find(target.picture, {x, 20, x, 289}, IsBlue);
      ASSERT_FALSE(r.empty) << v0 << " at " << x;
      EXPECT_GE(r.top, row - 1) << v0;
      EXPECT_LE(r.bottom, row + 1) << v0;
    }
    // After 5 s there are 130 samples, so the line ends near column 150. The rows stop at 140 to
    // keep the blue "t [s]" caption out of the search.
    EXPECT_TRUE(Find(target.picture, {153, 20, 384, 140}, IsBlue).empty);
  }
}

TEST_F(VelocityChartTest, AcceleratingLineStartsOnTheAxisAndRises) {
  MotionState st = StateAfter(10, 5, 0);
  st.t = 1.0;  // 26 samples, 15 m/s
  Draw(st);
  // 15 m/s is 42 pixels above row 150. The line starts at 10 m/s on row 122, so the box must reach
  // from 108 to 122.
  EXPECT_EQ(st.y_predk, 108);
  const Bounds r = Find(target.picture, {21, 90, 60, 145}, IsBlue);
  ASSERT_FALSE(r.empty);
  EXPECT_NEAR(r.top, 108, 1);
  EXPECT_NEAR(r.bottom, 122, 1);
  EXPECT_LE(r.right, 47);
}

// 14 s make 364 samples, which carry the line from the axis on column 20 to the panel's right
// edge.
TEST_F(VelocityChartTest, AFullRunReachesTheLastColumn) {
  MotionState st = StateAfter(-10, 0, 0);
  st.t = 14.0;
  Draw(st);
  EXPECT_EQ(st.y_predk, 178);
  EXPECT_FALSE(Find(target.picture, {383, 170, 383, 185}, IsBlue).empty);
}

// ----------------------------------------------------------------- recordings

struct RunCase {
  const char* name;
  int v0, a, ticks;
};

// 60 ticks are about 1.434 s, so 105 ticks are about 2.51 s, just past the turn at 2.5 s, and 586
// ticks are about 14 s. The second case uses the lowest value of both track bars.
const RunCase kRunCases[] = {
    {"start", 5, -2, 0},       {"bars at their extremes", -10, -5, 25},
    {"mid-run", 5, -2, 60},    {"at the reversal", 5, -2, 105},
    {"full run", 10, -3, 586},
};

// The three panels of one state, each on a raster image and on a recording
// of the image's size.
struct Panels {
  Target track{780, 140};
  Target distance{385, 300};
  Target velocity{385, 300};
  common::RecordingCanvas track_recording{780, 140};
  common::RecordingCanvas distance_recording{385, 300};
  common::RecordingCanvas velocity_recording{385, 300};

  explicit Panels(const RunCase& c) {
    const Bitmap right = CarFacingRight();
    const Bitmap left = CarFacingLeft();
    MotionState st = StateAfter(c.v0, c.a, c.ticks);
    // Called once for all six drawings, so the raster and the recording of a panel come from the
    // same values.
    UpdateFrame(st);
    rysuj(st, track.canvas, right, left);
    rysuj1(st, distance.canvas);
    rysuj2(st, velocity.canvas);
    rysuj(st, track_recording, right, left);
    rysuj1(st, distance_recording);
    rysuj2(st, velocity_recording);
  }
  // Refers to the pictures held by the Panels object instead of copying them, so a Pair may be
  // used only while that object exists. The tests keep it in a named variable for this reason.
  struct Pair {
    const char* what;
    const Bitmap& raster;
    const common::Recording& recording;
  };
  std::vector<Pair> All() const {
    return {{"track", track.picture, track_recording.Recorded()},
            {"distance chart", distance.picture, distance_recording.Recorded()},
            {"velocity chart", velocity.picture, velocity_recording.Recorded()}};
  }
};

TEST(MotionRecordingTest, PlayedAtFactorOneEveryPanelIsTheRasterPicture) {
  for (const RunCase& c : kRunCases) {
    const Panels panels(c);
    for (const auto& p : panels.All()) {
      const Bitmap played = common::PlayBack(p.recording, 1.0);
      ASSERT_EQ(played.Width(), p.raster.Width());
      ASSERT_EQ(played.Height(), p.raster.Height());
      // Differing pixels are counted and checked once per panel, so a mismatch gives one message
      // with its extent and not thousands. The sizes are asserted first, which keeps both reads
      // inside their pictures.
      int differing = 0;
      for (int y = 0; y < played.Height(); ++y)
        for (int x = 0; x < played.Width(); ++x)
          differing += played.Pixel(x, y) != p.raster.Pixel(x, y);
      EXPECT_EQ(differing, 0) << p.what << ", " << c.name;
    }
  }
}

TEST(MotionRecordingTest, ScaledPanelsKeepTheirFramesAndOnlyTheirColours) {
  for (const RunCase& c : {kRunCases[0], kRunCases[3]}) {
    const Panels panels(c);
    for (const auto& p : panels.All()) {
      // The colours of the unscaled picture are the only ones allowed later. Smoothed edges would
      // add mixed shades that are not in this set.
      const std::set<TColor> drawn = common::testing::Colours(p.raster);
      for (const double s : {1.5, 2.0}) {
        const Bitmap scaled = common::PlayBack(p.recording, s);
        common::testing::ExpectScaledFrame(scaled, p.raster, s, p.raster.Bounds(), common::clGray,
                                           p.what);
        // Crisp: the car pictures enlarged nearest-neighbour, lines and text
        // drawn at the scaled size, nothing blended.
        for (const TColor colour : common::testing::Colours(scaled)) {
          EXPECT_TRUE(drawn.count(colour))
              << std::hex << colour << " at scale " << s << ", " << p.what << ", " << c.name;
        }
      }
    }
  }
}

TEST(MotionRecordingTest, SvgIsWellFormedWithTheChartsGeometry) {
  const Panels panels(kRunCases[2]);
  for (const auto& p : panels.All()) {
    common::testing::XmlElement root;
    std::string error;
    ASSERT_TRUE(common::testing::XmlReader(common::ToSvg(p.recording)).Read(root, error))
        << p.what << ": " << error;
    // The glyphs' definitions, the background, the panel.
    ASSERT_EQ(root.children.size(), 3u) << p.what;
    EXPECT_EQ(root.children[0].name, "defs");
    const auto& panel = root.children[2];
    EXPECT_EQ(panel.name, "svg");
    EXPECT_EQ(panel.Number("width"), p.raster.Width());
    EXPECT_EQ(panel.Number("height"), p.raster.Height());
    ASSERT_GE(panel.children.size(), 3u);
    const auto& frame = panel.children[1];
    EXPECT_EQ(frame.Attr("stroke"), "#808080") << p.what;
    // A line one pixel wide runs through pixel centres, hence the half. For the strip, 0.5 plus a
    // width of 779 ends at 779.5, the centre of the last column, 779.
    EXPECT_EQ(frame.Number("x"), 0.5);
    EXPECT_EQ(frame.Number("width"), p.raster.Width() - 1);
    EXPECT_EQ(frame.Number("height"), p.raster.Height() - 1);
    int images = 0;
    int axes = 0;
    // Visits every element and counts matches by adding the comparison results, so a duplicate
    // fails the checks just as a missing element does.
    common::testing::Walk(root, nullptr, [&](const auto& e, const auto*) {
      images += e.name == "image";
      // The distance chart's value axis, from row 280 up to row 10 (left out).
      axes += e.name == "line" && e.Attr("x1") == "21.5" && e.Attr("y1") == "280.5" &&
              e.Attr("x2") == "21.5" && e.Attr("y2") == "11.5";
    });
    // The width tells the strip from the two charts, which contain no picture.
    EXPECT_EQ(images, p.raster.Width() == 780 ? 1 : 0) << p.what;  // the car
    EXPECT_EQ(axes, p.raster.Width() == 385 && p.what == std::string("distance chart") ? 1 : 0)
        << p.what;
    common::testing::ExpectSvgLinesAreTheRecorded(p.recording, root, p.what);
    common::testing::ExpectSvgTextsInOurFaces(root, p.what);
  }
}

}  // namespace
}  // namespace motion
