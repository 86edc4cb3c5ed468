// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "circuit/circuit_picture.h"
#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/base/numbers.h"
#include "common/gfx/canvas.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/gfx/svg.h"
#include "common/gfx/tests/recording_checks.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace circuit {
namespace {

using common::Bitmap;
using common::Canvas;
using common::RasterCanvas;
using common::TColor;

// A waveform redraw as the window makes one: the circuit's quantities
// brought up to date, then the panels drawn.
void UpdateAndDraw(Canvas& area, stan_obwodu& s) {
  const wynik_obwodu w = oblicz_obwod(s);
  const Readout readout = FormatReadout(s, w);
  rys_wykresy_czas(area, s, w, &readout);
}

std::string Hex(TColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFF);
  return buf;
}

// A fresh drawing area: the persistent 600 x 520 picture and its canvas.
class DrawingAreaTest : public ::testing::Test {
 protected:
  void TearDown() override { common::SetDecimalSeparator(saved_); }

  TColor At(int x, int y) const { return area_.Pixel(x, y); }

  // Pixels of the area inside [x1, x2] x [y1, y2] that differ from `other`.
  int Differences(const Bitmap& other, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += area_.Pixel(x, y) != other.Pixel(x, y);
    return n;
  }

  Bitmap area_{600, 520};
  RasterCanvas canvas_{area_};
  std::string saved_ = common::DecimalSeparator();
};

// ---- Background and circuit panel ------------------------------------------

TEST_F(DrawingAreaTest, BackgroundAndCircuitPanel) {
  canvas_.Pen.Color = common::clRed;  // the area's own settings do not matter
  rys_tlo(canvas_);
  const Bitmap picture = CircuitPicture();
  rys_obwod(canvas_, picture);

  for (auto [x, y] : {std::pair{0, 0}, {599, 0}, {0, 519}, {599, 519}, {300, 0}, {0, 260}})
    EXPECT_EQ(At(x, y), common::clBlack) << x << "," << y;
  EXPECT_EQ(At(1, 1), common::clWhite);
  EXPECT_EQ(At(598, 518), common::clWhite);
  EXPECT_EQ(At(10, 10), common::clWhite);    // the circuit panel's white edge
  EXPECT_EQ(At(259, 209), common::clWhite);  // and its far corner

  ASSERT_EQ(picture.Width(), 197);
  ASSERT_EQ(picture.Height(), 159);
  int differing = 0;
  for (int y = 0; y < 159; ++y)
    for (int x = 0; x < 197; ++x) differing += At(11 + x, 11 + y) != picture.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(CircuitPictureTest, PartsInTheirColoursAndPlaces) {
  const Bitmap b = CircuitPicture();
  auto count_of = [&](TColor c, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += b.Pixel(x, y) == c;
    return n;
  };
  // Dark grey or black pixels: the wires, the source and the (smoothed) formula text.
  auto dark_count = [&](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const TColor c = b.Pixel(x, y);
        n += std::max({common::RedOf(c), common::GreenOf(c), common::BlueOf(c)}) < 128;
      }
    return n;
  };
  EXPECT_EQ(b.Pixel(0, 0), common::clWhite);
  EXPECT_EQ(b.Pixel(196, 158), common::clWhite);
  EXPECT_GT(dark_count(36, 28, 64, 32), 40);                   // top wire left of the resistor
  EXPECT_GT(count_of(common::clGreen, 64, 24, 140, 38), 150);  // resistor outline
  EXPECT_GT(count_of(common::clBlue, 160, 44, 180, 101), 60);  // coil
  EXPECT_GT(count_of(common::clRed, 20, 64, 51, 68), 60);      // capacitor plates
  EXPECT_GT(count_of(common::clRed, 20, 79, 51, 83), 60);
  EXPECT_GT(count_of(common::clBlack, 89, 107, 115, 133), 50);  // source
  EXPECT_GT(dark_count(0, 138, 196, 158), 40);                  // formula
  EXPECT_EQ(dark_count(0, 0, 196, 20), 0);                      // nothing dark above the loop
  // Each part only in its own place: no green below the top wire, no blue
  // left of the loop's middle, no red right of it.
  EXPECT_EQ(count_of(common::clGreen, 0, 45, 196, 158), 0);
  EXPECT_EQ(count_of(common::clBlue, 0, 0, 100, 158), 0);
  EXPECT_EQ(count_of(common::clRed, 100, 0, 196, 158), 0);
}

// ---- Resonance panel --------------------------------------------------------

// Panel pixels: the resonance panel lands at (325, 5).
constexpr int kRx = 325, kRy = 5;

TEST_F(DrawingAreaTest, ResonanceCurveOfTheInitialState) {
  rys_wykresy(canvas_, InitialState());
  auto P = [&](int x, int y) { return At(kRx + x, kRy + y); };

  EXPECT_EQ(P(0, 0), common::clWhite);      // white left margin
  EXPECT_EQ(P(30, 0), common::clBlack);     // frame
  EXPECT_EQ(P(269, 159), common::clBlack);  // frame's far corner
  EXPECT_EQ(P(31, 134), common::clRed);     // curve start, entry 1 = 16
  EXPECT_EQ(P(268, 130), common::clRed);    // last segment, entry 239 = 20
  EXPECT_EQ(P(269, 130), common::clBlack);  // the end point itself is not drawn
  // The top, entry 140 at row 10, at i = 71, 72, 73; nothing red above it
  // right of the axis label.
  for (int i = 71; i <= 73; ++i) EXPECT_EQ(P(i + 30, 10), common::clRed) << i;
  for (int y = 1; y < 10; ++y)
    for (int x = 60; x < 269; ++x) ASSERT_NE(P(x, y), common::clRed) << x << "," << y;
  // Nothing drawn over the area outside the panel.
  EXPECT_EQ(At(kRx - 1, 50), common::clWhite);
  EXPECT_EQ(At(kRx + 270, 50), common::clWhite);
  EXPECT_EQ(At(kRx + 100, kRy + 160), common::clWhite);
  // The red axis label "I0" in the margin inside the frame.
  int label_pixels = 0;
  for (int y = 2; y < 25; ++y)
    for (int x = 31; x < 60; ++x) label_pixels += P(x, y) == common::clRed;
  EXPECT_GT(label_pixels, 8);
}

// The disc: red pixels that the operating point adds to the curve, found by
// comparing with the same curve whose operating point lies far away.
struct Box {
  int x1 = 1000, y1 = 1000, x2 = -1, y2 = -1;
};

Box DiscBox(const stan_obwodu& s) {
  stan_obwodu far = s;
  ustaw_czestotliwosc(far, s.omega < 450 ? 800 : 0);
  Bitmap a(600, 520), b(600, 520);
  RasterCanvas ca(a), cb(b);
  rys_wykresy(ca, s);
  rys_wykresy(cb, far);
  Box box;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 270; ++x) {
      const bool here = a.Pixel(kRx + x, kRy + y) == common::clRed;
      const bool there = b.Pixel(kRx + x, kRy + y) == common::clRed;
      if (here && !there) {
        box.x1 = std::min(box.x1, x);
        box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x);
        box.y2 = std::max(box.y2, y);
      }
    }
  return box;
}

TEST(ResonancePanelTest, OperatingPointDisc) {
  struct Case {
    const char* name;
    int pf;
    int cx, cy;  // the curve point the disc is centred on
  };
  const Case cases[] = {
      {"start, omega 188", 0, 59, 111},
      {"omega 691", 800, 227, 125},
      {"omega 316, on the peak", 203, 102, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stan_obwodu s = InitialState();
    ustaw_czestotliwosc(s, c.pf);
    const Box box = DiscBox(s);
    // Inside the 8 x 8 box (cx - 4, cy - 4) .. (cx + 3, cy + 3), reaching its
    // top and bottom rows and centred on the point.
    EXPECT_GE(box.x1, c.cx - 4);
    EXPECT_LE(box.x2, c.cx + 3);
    EXPECT_EQ(box.y1, c.cy - 4);
    EXPECT_EQ(box.y2, c.cy + 3);
    EXPECT_EQ(box.x1 + box.x2, 2 * c.cx - 1);
  }
  // At the start the disc fills its box (55, 107) - (63, 115) exactly.
  const Box start = DiscBox(InitialState());
  EXPECT_EQ(start.x1, 55);
  EXPECT_EQ(start.x2, 62);
}

TEST_F(DrawingAreaTest, ResonancePanelIsRedrawnFromScratch) {
  stan_obwodu s = InitialState();
  ustaw_czestotliwosc(s, 800);
  rys_wykresy(canvas_, s);
  rys_wykresy(canvas_, InitialState());
  Bitmap fresh(600, 520);
  RasterCanvas c(fresh);
  rys_wykresy(c, InitialState());
  EXPECT_EQ(Differences(fresh, 0, 0, 599, 519), 0);
}

// ---- Waveform panels --------------------------------------------------------

constexpr int kZx = 235, kZy = 170;  // supply panel
constexpr int kSx = 235, kSy = 315;  // voltage-drop panel
constexpr int kOx = 15, kOy = 200;   // readout panel

TEST_F(DrawingAreaTest, WaveformStartAndMarkerRowsAtTimeZero) {
  stan_obwodu s = InitialState();
  UpdateAndDraw(canvas_, s);

  struct Case {
    const char* curve;
    int px, py;  // panel origin on the area
    TColor color;
    int start, marker;
  };
  const Case cases[] = {
      {"U", kZx, kZy, common::clBlack, 70, 54},    {"I", kZx, kZy, common::clFuchsia, 46, 89},
      {"U_R", kSx, kSy, common::clGreen, 89, 108}, {"U_C", kSx, kSy, common::clRed, 83, 139},
      {"U_L", kSx, kSy, common::clBlue, 106, 86},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    EXPECT_EQ(Hex(At(c.px + 1, c.py + c.start)), Hex(c.color));
    // The marker: a 3-pixel bar across the centre column.
    for (int x = 177; x <= 183; ++x)
      for (int dy = -1; dy <= 1; ++dy)
        EXPECT_EQ(Hex(At(c.px + x, c.py + c.marker + dy)), Hex(c.color)) << x << " " << dy;
  }
  // Frames and axes.
  EXPECT_EQ(At(kZx, kZy), common::clBlack);
  EXPECT_EQ(At(kZx + 359, kZy + 139), common::clBlack);
  EXPECT_EQ(At(kZx + 180, kZy + 5), common::clGray);
  EXPECT_EQ(At(kSx + 359, kSy + 199), common::clBlack);
  EXPECT_EQ(At(kSx + 180, kSy + 5), common::clGray);
  EXPECT_EQ(
      At(kSx + 300, kSy + 100) == common::clGray || At(kSx + 301, kSy + 100) == common::clGray,
      true);
}

TEST_F(DrawingAreaTest, NearResonanceTheCurvesAreCutOffAtThePanelEdges) {
  stan_obwodu s = InitialState();
  ustaw_czestotliwosc(s, 203);
  UpdateAndDraw(canvas_, s);
  auto row_has = [&](int px, int py, int y, TColor c) {
    for (int x = 1; x < 359; ++x)
      if (At(px + x, py + y) == c) return true;
    return false;
  };
  EXPECT_TRUE(row_has(kSx, kSy, 0, common::clRed));
  EXPECT_TRUE(row_has(kSx, kSy, 199, common::clRed));
  EXPECT_TRUE(row_has(kSx, kSy, 0, common::clBlue));
  EXPECT_TRUE(row_has(kSx, kSy, 199, common::clBlue));
  EXPECT_TRUE(row_has(kZx, kZy, 0, common::clFuchsia));
  EXPECT_TRUE(row_has(kZx, kZy, 139, common::clFuchsia));
  // Nothing of the panels spills onto the area around them.
  for (int x = kSx; x < kSx + 360; ++x) {
    EXPECT_EQ(At(x, kSy - 1), common::clWhite);
    EXPECT_EQ(At(x, kSy + 200), common::clWhite);
  }
}

TEST_F(DrawingAreaTest, ATimerStepMovesTheCurvesButNotTheReadout) {
  stan_obwodu s = InitialState();
  UpdateAndDraw(canvas_, s);
  const Bitmap before = area_;
  krok_czasu(s);
  UpdateAndDraw(canvas_, s);
  EXPECT_GT(Differences(before, kZx, kZy, kZx + 359, kZy + 139), 100);
  EXPECT_GT(Differences(before, kSx, kSy, kSx + 359, kSy + 199), 100);
  EXPECT_EQ(Differences(before, kOx, kOy, kOx + 169, kOy + 169), 0);
}

// A tick that leaves the readout panel standing (no readout passed) gives
// the same picture as one that draws it again, on the first tick and on
// later ones (the legends' font height changes between the first two).
TEST_F(DrawingAreaTest, ATickWithoutTheReadoutGivesTheSamePicture) {
  Bitmap redrawn(600, 520);
  RasterCanvas redrawn_canvas(redrawn);
  stan_obwodu s = InitialState();
  UpdateAndDraw(canvas_, s);
  UpdateAndDraw(redrawn_canvas, s);
  for (int tick = 0; tick < 3; ++tick) {
    krok_czasu(s);
    const wynik_obwodu w = oblicz_obwod(s);
    rys_wykresy_czas(canvas_, s, w, nullptr);
    UpdateAndDraw(redrawn_canvas, s);
    EXPECT_EQ(Differences(redrawn, 0, 0, 599, 519), 0) << tick;
  }
}

// A text drawn alone on a white area with the given font.
Bitmap Text(int x, int y, const common::TFont& font, const std::string& s) {
  Bitmap b(600, 520);
  RasterCanvas c(b);
  c.Font = font;
  c.TextOut(x, y, s);
  return b;
}

common::TFont Font(int height, TColor color) {
  common::TFont f;
  f.Height = height;
  f.Color = color;
  f.Style = common::fsBold;
  return f;
}

// Point, comma, and the two-byte Arabic decimal separator U+066B.
TEST_F(DrawingAreaTest, ReadoutNumbersUnderEachLocalesSeparator) {
  struct ReadoutNumber {
    int x, y;
    TColor color;
    const char* text;  // with '.' as the separator
  };
  const ReadoutNumber numbers[] = {
      {40, 10, common::clWindowText, "10.0 [V]"},  {40, 32, common::clFuchsia, "0.3 [A]"},
      {60, 54, common::clGreen, "2.8 [V]"},        {60, 76, common::clRed, "14.9 [V]"},
      {60, 98, common::clBlue, "5.2 [V]"},         {32, 130, common::clBlack, "-73.8 [deg]"},
      {34, 150, common::clBlack, "188.0 [rad/s]"},
  };
  for (const std::string sep : {".", ",", "\u066B"}) {
    SCOPED_TRACE("separator " + sep);
    common::SetDecimalSeparator(sep);
    stan_obwodu s = InitialState();
    UpdateAndDraw(canvas_, s);
    for (const ReadoutNumber& w : numbers) {
      std::string text = w.text;
      text.replace(text.find('.'), 1, sep);
      SCOPED_TRACE(text);
      const Bitmap expected = Text(kOx + w.x, kOy + w.y, Font(14, w.color), text);
      // From the number's cell to the panel's right edge, 14 rows.
      EXPECT_EQ(Differences(expected, kOx + w.x, kOy + w.y, kOx + 169, kOy + w.y + 13), 0);
    }
  }
}

// The whole readout panel, each text with the font it ends up with after the
// panel's font changes (the first "U" alone keeps the default height and
// colour; the "I" already has height 14).
TEST_F(DrawingAreaTest, ReadoutPanelTextsInTheirFontsAndPlaces) {
  struct PanelText {
    const char* face;
    int height;
    TColor color;
    int x, y;
    const char* text;
  };
  const TColor black = common::clBlack, default_color = common::clWindowText;
  const TColor fuchsia = common::clFuchsia, green = common::clGreen;
  const TColor red = common::clRed, blue = common::clBlue;
  const PanelText texts[] = {
      {"Tahoma", -11, default_color, 10, 10, "U"},
      {"Tahoma", 12, default_color, 18, 18, "0"},
      {"Tahoma", 14, default_color, 28, 10, "= "},
      {"Tahoma", 14, default_color, 40, 10, "10.0 [V]"},
      {"Tahoma", 14, fuchsia, 10, 32, "I"},
      {"Tahoma", 12, fuchsia, 16, 40, "0"},
      {"Tahoma", 14, fuchsia, 28, 32, "= "},
      {"Tahoma", 14, fuchsia, 40, 32, "0.3 [A]"},
      {"Tahoma", 14, green, 10, 54, "U"},
      {"Tahoma", 12, green, 18, 62, "Rmax"},
      {"Tahoma", 14, green, 48, 54, "= "},
      {"Tahoma", 14, green, 60, 54, "2.8 [V]"},
      {"Tahoma", 14, red, 10, 76, "U"},
      {"Tahoma", 12, red, 18, 84, "Cmax"},
      {"Tahoma", 14, red, 48, 76, "= "},
      {"Tahoma", 14, red, 60, 76, "14.9 [V]"},
      {"Tahoma", 14, blue, 10, 98, "U"},
      {"Tahoma", 12, blue, 18, 106, "Lmax"},
      {"Tahoma", 14, blue, 48, 98, "= "},
      {"Tahoma", 14, blue, 60, 98, "5.2 [V]"},
      {"Symbol", 18, black, 10, 130, "j"},
      {"Tahoma", 14, black, 22, 130, "= "},
      {"Tahoma", 14, black, 32, 130, "-73.8 [deg]"},
      {"Symbol", 18, black, 10, 150, "w"},
      {"Tahoma", 14, black, 24, 150, "= "},
      {"Tahoma", 14, black, 34, 150, "188.0 [rad/s]"},
  };
  common::SetDecimalSeparator(".");
  Bitmap expected(170, 170);
  {
    RasterCanvas c(expected);
    for (const PanelText& t : texts) {
      c.Font = Font(t.height, t.color);
      c.Font.Name = t.face;
      c.TextOut(t.x, t.y, t.text);
    }
  }
  stan_obwodu s = InitialState();
  UpdateAndDraw(canvas_, s);
  int differing = 0;
  for (int y = 0; y < 170; ++y)
    for (int x = 0; x < 170; ++x) differing += At(kOx + x, kOy + y) != expected.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(DrawingAreaTest, LegendsTakeTheAreasFontHeightFromThePreviousRedraw) {
  stan_obwodu s = InitialState();
  for (int redraw : {1, 2}) {
    SCOPED_TRACE(redraw);
    UpdateAndDraw(canvas_, s);
    const int height = redraw == 1 ? -11 : 14;
    // "U(t)" and "I(t)" left of the supply panel.
    Bitmap u = Text(205, 185, Font(height, common::clBlack), "U(t)");
    EXPECT_EQ(Differences(u, 195, 180, 234, 204), 0);
    Bitmap i = Text(205, 205, Font(height, common::clFuchsia), "I(t)");
    EXPECT_EQ(Differences(i, 195, 205, 234, 224), 0);
    // The green "U" with its subscript and "(t)".
    Bitmap ur = Text(195, 325, Font(height, common::clGreen), "U");
    {
      RasterCanvas c(ur);
      c.Font = Font(12, common::clGreen);
      c.TextOut(203, 333, "R");
      c.Font.Height = 14;
      c.TextOut(211, 325, "(t)");
    }
    EXPECT_EQ(Differences(ur, 190, 325, 234, 349), 0);
    // The red and blue ones follow at height 14, subscripts at 12.
    struct Drop {
      TColor color;
      int y;
      const char* subscript;
    };
    for (const Drop& d : {Drop{common::clRed, 350, "C"}, Drop{common::clBlue, 375, "L"}}) {
      Bitmap b = Text(195, d.y, Font(14, d.color), "U");
      RasterCanvas c(b);
      c.Font = Font(12, d.color);
      c.TextOut(203, d.y + 8, d.subscript);
      c.Font.Height = 14;
      c.TextOut(211, d.y, "(t)");
      EXPECT_EQ(Differences(b, 190, d.y, 234, d.y + 24), 0) << d.subscript;
    }
    EXPECT_EQ(canvas_.Font.Height, 14);
  }
}

// ---- Recording, scaled playback and SVG --------------------------------------

// Every panel as the window draws them: the background, the circuit, a bar
// move's redraw, then a tick's (without the readout).
void DrawEveryPanel(Canvas& area, stan_obwodu s, const Bitmap& picture) {
  rys_tlo(area);
  rys_obwod(area, picture);
  rys_wykresy(area, s);
  UpdateAndDraw(area, s);
  krok_czasu(s);
  const wynik_obwodu w = oblicz_obwod(s);
  rys_wykresy_czas(area, s, w, nullptr);
}

struct CircuitCase {
  const char* name;
  std::function<void(stan_obwodu&)> set;
};

const CircuitCase kCircuitCases[] = {
    {"start", [](stan_obwodu&) {}},
    {"lowest frequency, highest R",
     [](stan_obwodu& s) {
       ustaw_czestotliwosc(s, 0);
       ustaw_opor(s, 20);
     }},
    {"highest frequency, smallest L and C",
     [](stan_obwodu& s) {
       ustaw_czestotliwosc(s, 800);
       ustaw_indukcyjnosc(s, 0);
       ustaw_pojemnosc(s, 0);
     }},
    {"near resonance after 40 ticks",
     [](stan_obwodu& s) {
       ustaw_czestotliwosc(s, 203);
       for (int i = 0; i < 40; ++i) krok_czasu(s);
     }},
};

struct Drawn {
  Bitmap raster{600, 520};
  common::RecordingCanvas recorder{600, 520};
};

Drawn DrawBoth(const CircuitCase& c) {
  Drawn d;
  stan_obwodu s = InitialState();
  c.set(s);
  const Bitmap picture = CircuitPicture();
  RasterCanvas canvas(d.raster);
  DrawEveryPanel(canvas, s, picture);
  DrawEveryPanel(d.recorder, s, picture);
  return d;
}

TEST(CircuitRecordingTest, PlayedAtFactorOneEveryPanelIsTheRasterPicture) {
  for (const CircuitCase& c : kCircuitCases) {
    const Drawn d = DrawBoth(c);
    const Bitmap played = common::PlayBack(d.recorder.Recorded(), 1.0);
    ASSERT_EQ(played.Width(), 600);
    ASSERT_EQ(played.Height(), 520);
    int differing = 0;
    for (int y = 0; y < 520; ++y)
      for (int x = 0; x < 600; ++x) differing += played.Pixel(x, y) != d.raster.Pixel(x, y);
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST(CircuitRecordingTest, ScaledPanelsKeepTheirFramesAndOnlyTheirColours) {
  struct Frame {
    const char* what;
    common::Rect box;  // on the area
  };
  const Frame frames[] = {
      {"background", {0, 0, 600, 520}},
      {"resonance panel", {355, 5, 595, 165}},
      {"supply panel", {235, 170, 595, 310}},
      {"voltage-drop panel", {235, 315, 595, 515}},
  };
  for (const CircuitCase& c : {kCircuitCases[0], kCircuitCases[3]}) {
    const Drawn d = DrawBoth(c);
    const std::set<TColor> drawn = common::testing::Colours(d.raster);
    for (const double s : {1.5, 2.0}) {
      const Bitmap scaled = common::PlayBack(d.recorder.Recorded(), s);
      for (const Frame& f : frames) {
        common::testing::ExpectScaledFrame(scaled, d.raster, s, f.box, common::clBlack, f.what);
      }
      // A blurred enlargement would mix colours; crisp shapes and text
      // keep to the drawing's own.
      for (const TColor colour : common::testing::Colours(scaled)) {
        EXPECT_TRUE(drawn.count(colour)) << Hex(colour) << " at scale " << s << ", " << c.name;
      }
    }
  }
}

TEST(CircuitRecordingTest, SvgIsWellFormedWithEveryPanelInPlace) {
  const Drawn d = DrawBoth(kCircuitCases[0]);
  common::testing::XmlElement root;
  std::string error;
  const std::string svg = common::ToSvg(d.recorder.Recorded());
  ASSERT_TRUE(common::testing::XmlReader(svg).Read(root, error)) << error;
  EXPECT_EQ(root.Attr("viewBox"), "0 0 600 520");

  // Each panel's box, and its frame (the first rectangle after the white
  // background) where it has one.
  std::map<std::string, int> panels;
  int images = 0;
  common::testing::Walk(root, nullptr, [&](const auto& e, const auto* parent) {
    if (e.name == "image") ++images;
    if (e.name != "svg" || !parent) return;
    const std::string box =
        e.Attr("x") + "," + e.Attr("y") + " " + e.Attr("width") + "x" + e.Attr("height");
    ++panels[box];
    ASSERT_GE(e.children.size(), 1u) << box;
    EXPECT_EQ(e.children[0].Attr("fill"), "#ffffff") << box;
    if (box == "235,170 360x140" || box == "235,315 360x200" || box == "325,5 270x160") {
      ASSERT_GE(e.children.size(), 2u) << box;
      const auto& frame = e.children[1];
      EXPECT_EQ(frame.name, "rect") << box;
      EXPECT_EQ(frame.Attr("stroke"), "#000000") << box;
      EXPECT_EQ(frame.Number("x"), box == "325,5 270x160" ? 30.5 : 0.5) << box;
      EXPECT_EQ(frame.Number("y"), 0.5) << box;
      EXPECT_EQ(frame.Number("width") + 1, e.Number("width") - (box == "325,5 270x160" ? 30 : 0))
          << box;
      EXPECT_EQ(frame.Number("height") + 1, e.Number("height")) << box;
    }
  });
  EXPECT_EQ(panels, (std::map<std::string, int>{{"0,0 600x520", 1},
                                                {"10,10 250x200", 1},
                                                {"325,5 270x160", 1},
                                                {"235,170 360x140", 2},
                                                {"235,315 360x200", 2},
                                                {"15,200 170x170", 1}}));
  EXPECT_EQ(images, 1);  // the circuit picture
  common::testing::ExpectSvgLinesAreTheRecorded(d.recorder.Recorded(), root, "ohmwave's area");
  common::testing::ExpectSvgTextsInOurFaces(root, "ohmwave's area");
}

}  // namespace
}  // namespace circuit

// The sample rows come from a double sine wherever that cannot change the
// rounding; they must agree with the extended evaluation everywhere,
// including phases after a long run and values next to a half.
TEST(SampleRowTest, AgreesWithTheExtendedSine) {
  std::mt19937_64 gen(12345);
  std::uniform_real_distribution<double> amp(-260.0, 260.0);
  std::uniform_real_distribution<double> phase(-10.0, 70.0);
  const common::Extended long_runs[] = {0, 1e3L, 1e5L, 1e7L};
  for (const common::Extended offset : long_runs) {
    for (int n = 0; n < 20000; ++n) {
      const common::Extended S = amp(gen);
      const common::Extended angle = offset + phase(gen);
      for (const int middle : {0, 70, 100}) {
        const common::Extended exact = middle - S * std::sin(angle);
        ASSERT_EQ(circuit::SampleRow(middle, S, angle), common::Round(exact))
            << static_cast<double>(S) << " " << static_cast<double>(angle);
      }
    }
  }
  // Values that land within a hair of a half: S chosen so that S sin(angle)
  // is k + 1/2 up to the last bits of the extended product.
  for (int k = -120; k <= 120; ++k) {
    for (const common::Extended angle : {0.3L, 1.1L, 2.9L, 1234.5L}) {
      const common::Extended s = std::sin(angle);
      for (const common::Extended nudge : {-1e-15L, 0.0L, 1e-15L}) {
        const common::Extended S = (k + 0.5L) / s + nudge;
        const common::Extended exact = 100 - S * s;
        ASSERT_EQ(circuit::SampleRow(100, S, angle), common::Round(exact)) << k;
      }
    }
  }
}

// The rows of a waveform from the stepped table must be the rows of the
// direct extended evaluation at every column, for any frequency, amplitude
// and phase: phases after a long run, and amplitudes that put one column's
// value within a few units of the last place of a half (where only the
// exact fall-back can decide).
TEST(SampleRowTest, SteppedRowsAgreeWithTheExtendedSine) {
  using common::Extended;
  constexpr int kSamples = circuit::WaveformSampler::kSamples;
  auto direct = [](Extended centre, Extended S, Extended phi, double f, int k) {
    const Extended phase = k == 0 ? phi : static_cast<Extended>(2 * k + 1) * f / 600 + phi;
    return common::Round(centre - S * std::sin(phase));
  };
  auto expect_rows = [&](Extended centre, Extended S, Extended phi, double f) {
    const circuit::WaveformSampler sampler(f);
    std::array<int, kSamples> rows{};
    sampler.Rows(centre, S, phi, rows);
    for (int k = 0; k < kSamples; ++k) {
      if (rows[k] != direct(centre, S, phi, f, k)) {
        ADD_FAILURE() << "f " << f << " S " << static_cast<double>(S) << " phi "
                      << static_cast<double>(phi) << " centre " << static_cast<double>(centre)
                      << " column " << 2 * k + 1 << ": " << rows[k] << " instead of "
                      << direct(centre, S, phi, f, k);
        return false;
      }
    }
    return true;
  };

  std::mt19937_64 gen(2024);
  std::uniform_real_distribution<double> frequency(30.0, 110.0);
  std::uniform_real_distribution<double> amp(-260.0, 260.0);
  std::uniform_real_distribution<double> phase(-10.0, 70.0);
  std::uniform_int_distribution<int> column(1, kSamples - 1);
  std::uniform_int_distribution<int> whole(-120, 120);
  const Extended long_runs[] = {0, 1e3L, 1e5L, 1e7L};
  for (const Extended offset : long_runs) {
    for (int n = 0; n < 150; ++n) {
      const double f = frequency(gen);
      const Extended S = amp(gen);
      const Extended phi = offset + phase(gen);
      for (const int centre : {0, 70, 100})
        if (!expect_rows(centre, S, phi, f)) return;
    }
    // One column's exact value a few units of the last place of S away from
    // a half: S = (j + 1/2) / sin P, nudged.
    for (int n = 0; n < 400; ++n) {
      const double f = frequency(gen);
      const Extended phi = offset + phase(gen);
      const int k = column(gen);
      const Extended s = std::sin(static_cast<Extended>(2 * k + 1) * f / 600 + phi);
      if (std::fabs(s) < 0.01L) continue;
      Extended S = (whole(gen) + 0.5L) / s;
      for (int nudge = n % 8; nudge > 0; --nudge) S = std::nextafter(S, n % 16 < 8 ? 1e9L : -1e9L);
      if (!expect_rows(100, S, phi, f)) return;
    }
  }
  // Frequencies beyond the bars' range, down to none at all, and phases far
  // beyond any run.
  for (const double f : {0.0, -75.5, 1e4, 3e9})
    if (!expect_rows(70, 123.25L, 0.7L, f)) return;
  for (const Extended phi : {1e12L, -3e13L, 1e30L})
    if (!expect_rows(100, -57.5L, phi, 42.0)) return;
}
