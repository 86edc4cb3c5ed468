#include "motion/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "motion/car_pictures.h"
#include "motion/readout.h"

namespace motion {
namespace {

using common::Bitmap;
using common::Canvas;
using common::TColor;

struct Obszar {  // inclusive pixel rectangle
  int left, top, right, bottom;
};

struct Ramka {  // bounding box of the pixels found
  bool pusta = true;
  int left = 0, top = 0, right = 0, bottom = 0;
};

Ramka Znajdz(const Bitmap& b, Obszar o, const std::function<bool(TColor)>& pasuje) {
  Ramka r;
  for (int y = o.top; y <= o.bottom; ++y) {
    for (int x = o.left; x <= o.right; ++x) {
      if (!b.Contains(x, y) || !pasuje(b.Pixel(x, y))) continue;
      if (r.pusta) {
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

auto Kolor(TColor c) {
  return [c](TColor p) { return p == c; };
}
bool Ciemny(TColor p) {
  return common::RedOf(p) < 128 && common::GreenOf(p) < 128 && common::BlueOf(p) < 128;
}
bool Czerwony(TColor p) {
  return common::RedOf(p) > 160 && common::GreenOf(p) < 100 && common::BlueOf(p) < 100;
}
bool Niebieski(TColor p) {
  return common::BlueOf(p) > 160 && common::RedOf(p) < 100 && common::GreenOf(p) < 100;
}

// An image control's persistent picture with its canvas, filled with a colour
// no panel uses, so a panel that does not cover it all shows.
struct Cel {
  Bitmap obraz;
  Canvas canvas{obraz};
  Cel(int w, int h) : obraz(w, h) { obraz.Fill(common::clFuchsia); }
};

MotionState Po(int v0, int a, int ticks) {
  MotionState st;
  LoadRun(st, v0, a);
  for (int i = 0; i < ticks; ++i) Step(st);
  return st;
}

// ---------------------------------------------------------------- car pictures

TEST(CarPicturesTest, HelmetBodyAndMirror) {
  const Bitmap prawo = CarFacingRight();
  const Bitmap lewo = CarFacingLeft();
  ASSERT_EQ(prawo.Width(), 71);
  ASSERT_EQ(prawo.Height(), 31);
  ASSERT_EQ(lewo.Width(), 71);
  ASSERT_EQ(lewo.Height(), 31);

  const Obszar calosc{0, 0, 70, 30};
  const Ramka kask = Znajdz(prawo, calosc, Kolor(kHelmetColor));
  ASSERT_FALSE(kask.pusta);
  EXPECT_EQ(kask.left, 17);
  EXPECT_EQ(kask.right, 23);
  EXPECT_EQ(kask.top, 2);
  EXPECT_EQ(kask.bottom, 8);
  const Ramka kask_lewy = Znajdz(lewo, calosc, Kolor(kHelmetColor));
  EXPECT_EQ(kask_lewy.left, 47);
  EXPECT_EQ(kask_lewy.right, 53);

  // A long green body with the bonnet to the right, two black wheels below.
  const Ramka nadwozie = Znajdz(prawo, calosc, Kolor(kBodyColor));
  ASSERT_FALSE(nadwozie.pusta);
  EXPECT_LE(nadwozie.left, 3);
  EXPECT_GE(nadwozie.right, 66);
  EXPECT_FALSE(Znajdz(prawo, {0, 17, 30, 30}, Kolor(common::clBlack)).pusta);
  EXPECT_FALSE(Znajdz(prawo, {40, 17, 70, 30}, Kolor(common::clBlack)).pusta);
  EXPECT_EQ(prawo.Pixel(0, 0), common::clWhite);
  EXPECT_EQ(prawo.Pixel(70, 0), common::clWhite);

  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 71; ++x) {
      ASSERT_EQ(lewo.Pixel(70 - x, y), prawo.Pixel(x, y)) << x << "," << y;
    }
  }
}

// ----------------------------------------------------------------- track strip

class TrackStripTest : public ::testing::Test {
 protected:
  Bitmap prawo = CarFacingRight();
  Bitmap lewo = CarFacingLeft();
  Cel cel{780, 140};

  // A frame of the strip as a tick makes it: the state brought up to date,
  // then drawn.
  void Rysuj(MotionState& st) {
    UpdateFrame(st);
    rysuj(st, cel.canvas, prawo, lewo);
  }

  // The 71 x 31 block at (x, 65) is exactly the given picture.
  void OczekujAuta(int x, const Bitmap& auto_) {
    for (int y = 0; y < 31; ++y) {
      for (int i = 0; i < 71; ++i) {
        ASSERT_EQ(cel.obraz.Pixel(x + i, 65 + y), auto_.Pixel(i, y)) << i << "," << y;
      }
    }
  }
};

struct StrzalkaCase {
  const char* nazwa;
  int v0, a, ticks;
  int x_auta;
  bool w_prawo;
  int poczatek;  // shaft start column, the car's middle
  int koniec;    // shaft end column h
  int grot;      // tip column
};

class ArrowTest : public TrackStripTest, public ::testing::WithParamInterface<StrzalkaCase> {};

TEST_P(ArrowTest, CarPictureAndVelocityArrow) {
  const StrzalkaCase& c = GetParam();
  MotionState st = Po(c.v0, c.a, c.ticks);
  Rysuj(st);
  EXPECT_EQ(st.x_auta, c.x_auta);
  OczekujAuta(c.x_auta, c.w_prawo ? prawo : lewo);

  // "V" above the helmet, blue.
  common::TFont font;
  font.Name = "Arial";
  font.Height = -12;
  font.Style = common::fsBold;
  const int v_left = c.x_auta + (c.w_prawo ? 20 : 45);
  const int v_right = v_left + common::TextWidth(font, "V") - 1;
  const Ramka v = Znajdz(cel.obraz, {v_left - 2, 10, v_right + 2, 35}, Niebieski);
  ASSERT_FALSE(v.pusta);
  EXPECT_GE(v.left, v_left);
  EXPECT_LE(v.right, v_right);

  // Everything else blue in the upper band is the arrow.
  Ramka strzalka;
  for (const Obszar& o : {Obszar{0, 5, v_left - 1, 40}, Obszar{v_right + 1, 5, 779, 40}}) {
    const Ramka r = Znajdz(cel.obraz, o, Niebieski);
    if (r.pusta) continue;
    if (strzalka.pusta) {
      strzalka = r;
    } else {
      strzalka.left = std::min(strzalka.left, r.left);
      strzalka.right = std::max(strzalka.right, r.right);
      strzalka.top = std::min(strzalka.top, r.top);
      strzalka.bottom = std::max(strzalka.bottom, r.bottom);
    }
  }
  ASSERT_FALSE(strzalka.pusta);
  const int lewy = std::min({c.poczatek, c.koniec, c.grot});
  const int prawy = std::max({c.poczatek, c.koniec, c.grot});
  EXPECT_NEAR(strzalka.left, lewy, 1);
  EXPECT_NEAR(strzalka.right, prawy, 1);
  EXPECT_NEAR(strzalka.top, 21, 1);
  EXPECT_NEAR(strzalka.bottom, 29, 1);
  // The shaft on row 25 between the car's middle and the head.
  for (int x = std::min(c.poczatek, c.koniec) + 1; x < std::max(c.poczatek, c.koniec); ++x) {
    EXPECT_FALSE(Znajdz(cel.obraz, {x, 24, x, 26}, Niebieski).pusta) << "shaft at " << x;
  }
  // The tip's row.
  const Ramka grot = Znajdz(cel.obraz, {c.grot - 1, 18, c.grot + 1, 32}, Niebieski);
  ASSERT_FALSE(grot.pusta);
  EXPECT_NEAR((grot.top + grot.bottom) / 2.0, 25, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowTest,
                         ::testing::Values(
                             // Standing at 0 m: facing right, a shaft of no length, head to 387.
                             StrzalkaCase{"Standing", 0, 0, 0, 345, true, 380, 380, 387},
                             // -3 m/s at the start: facing left, shaft 380 -> 374, tip at 366.
                             StrzalkaCase{"BackwardsAtStart", -3, 0, 0, 345, false, 380, 374, 366},
                             // 60 ticks at v0 10, a 5: 19.48 m, 17.17 m/s, p = 449.34.
                             StrzalkaCase{"SixtyTicks", 10, 5, 60, 380, true, 415, 449, 456}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(TrackStripTest, ZeroVelocityDuringAReversalFacesRight) {
  MotionState st = Po(4, -2, 0);
  st.t = 2.0;  // v = 4 - 2 * 2 = 0 exactly, at 4 m
  Rysuj(st);
  EXPECT_EQ(st.x_auta, 345 + 7);  // 7.2 pixels
  OczekujAuta(st.x_auta, prawo);
}

TEST_F(TrackStripTest, ScaleFrameAndCaption) {
  MotionState st = Po(0, 0, 0);
  Rysuj(st);
  const Bitmap& b = cel.obraz;
  // The panel replaces all that was there: a grey frame round a white strip.
  EXPECT_TRUE(Znajdz(b, {0, 0, 779, 139}, Kolor(common::clFuchsia)).pusta);
  const std::pair<int, int> ramka[] = {{0, 0}, {779, 0}, {0, 139}, {779, 139}, {400, 0}, {0, 70}};
  for (auto [x, y] : ramka) {
    EXPECT_EQ(b.Pixel(x, y), common::clGray) << x << "," << y;
  }
  EXPECT_EQ(b.Pixel(5, 50), common::clWhite);
  // The axis on row 100 from column 1 to 778.
  EXPECT_EQ(b.Pixel(0, 100), common::clGray);
  for (int x = 1; x <= 778; ++x) ASSERT_EQ(b.Pixel(x, 100), common::clBlack) << x;
  EXPECT_EQ(b.Pixel(779, 100), common::clGray);

  struct Znak {
    int x;
    const char* napis;
    int left;
  };
  const Znak znaki[] = {{20, "-200", 8},   {110, "-150", 98}, {200, "-100", 188},
                        {290, "-50", 281}, {380, "0", 377},   {470, "50", 464},
                        {560, "100", 551}, {650, "150", 641}, {740, "200", 731}};
  common::TFont arial;
  arial.Name = "Arial";
  arial.Height = -10;
  for (const Znak& z : znaki) {
    for (int y = 99; y <= 102; ++y) EXPECT_EQ(b.Pixel(z.x, y), common::clBlack) << z.napis;
    EXPECT_EQ(b.Pixel(z.x, 103), common::clWhite) << z.napis;  // the end is not drawn
    EXPECT_EQ(b.Pixel(z.x, 98), common::clWhite) << z.napis;
    const Ramka r = Znajdz(b, {z.x - 40, 104, z.x + 40, 116}, Ciemny);
    ASSERT_FALSE(r.pusta) << z.napis;
    EXPECT_GE(r.left, z.left) << z.napis;
    EXPECT_LE(r.left, z.left + 2) << z.napis;
    EXPECT_LE(r.right, z.left + common::TextWidth(arial, z.napis)) << z.napis;
    EXPECT_GE(r.top, 105) << z.napis;
  }

  const Ramka podpis = Znajdz(b, {300, 104, 480, 138}, Kolor(common::clGreen));
  ASSERT_FALSE(podpis.pusta);
  EXPECT_GE(podpis.left, 371);
  EXPECT_LE(podpis.left, 373);
  EXPECT_GE(podpis.top, 117);
  EXPECT_LE(podpis.bottom, 117 + 16);
}

TEST_F(TrackStripTest, ACarFarLeftIsClippedButTheScaleStays) {
  MotionState st = Po(-10, -5, 0);
  st.t = 14.0;  // -630 m
  Rysuj(st);
  EXPECT_LT(st.x_auta, -71);
  EXPECT_TRUE(Znajdz(cel.obraz, {1, 60, 778, 98}, Kolor(kBodyColor)).pusta);
  EXPECT_TRUE(Znajdz(cel.obraz, {1, 1, 778, 98}, Niebieski).pusta);
  EXPECT_EQ(cel.obraz.Pixel(380, 101), common::clBlack);
  EXPECT_FALSE(Znajdz(cel.obraz, {371, 117, 420, 138}, Kolor(common::clGreen)).pusta);
}

TEST_F(TrackStripTest, TheTargetCanvasKeepsItsSettings) {
  cel.canvas.Pen.Color = common::clMaroon;
  cel.canvas.Pen.Width = 3;
  cel.canvas.Brush.Color = common::clRed;
  cel.canvas.Font.Name = "Verdana";
  MotionState st = Po(3, 1, 10);
  Rysuj(st);
  EXPECT_EQ(cel.canvas.Pen.Color, common::clMaroon);
  EXPECT_EQ(cel.canvas.Pen.Width, 3);
  EXPECT_EQ(cel.canvas.Brush.Color, common::clRed);
  EXPECT_EQ(cel.canvas.Font.Name, "Verdana");
}

// -------------------------------------------------------------- distance chart

struct Napis {
  const char* tekst;
  int left, top;
};

// A label in the small Arial at (left, top): its dark pixels start within two
// columns of `left`, below `top`, and stay inside its text width.
void OczekujNapisu(const Bitmap& b, const Napis& n, Obszar szukaj) {
  common::TFont arial;
  arial.Name = "Arial";
  arial.Height = -10;
  const Ramka r = Znajdz(b, szukaj, Ciemny);
  ASSERT_FALSE(r.pusta) << n.tekst;
  EXPECT_GE(r.left, n.left) << n.tekst;
  EXPECT_LE(r.left, n.left + 2) << n.tekst;
  EXPECT_LE(r.right, n.left + common::TextWidth(arial, n.tekst)) << n.tekst;
  EXPECT_GE(r.top, n.top) << n.tekst;
  EXPECT_LE(r.top, n.top + 4) << n.tekst;
  EXPECT_LE(r.bottom, n.top + 12) << n.tekst;
}

class DistanceChartTest : public ::testing::Test {
 protected:
  Cel cel{385, 300};
  // A frame of the chart as a tick makes it, and the readout it shows.
  ReadoutLines Draw(MotionState& st) {
    UpdateFrame(st);
    rysuj1(st, cel.canvas);
    return FormatReadout(st);
  }
  void TearDown() override { common::SetDecimalSeparator('.'); }
};

TEST_F(DistanceChartTest, AxesMarksAndLabelsAtTimeZero) {
  MotionState st = Po(0, 0, 0);
  const ReadoutLines odczyt = Draw(st);
  const Bitmap& b = cel.obraz;
  EXPECT_TRUE(Znajdz(b, {0, 0, 384, 299}, Kolor(common::clFuchsia)).pusta);
  EXPECT_EQ(b.Pixel(0, 0), common::clGray);
  EXPECT_EQ(b.Pixel(384, 299), common::clGray);
  for (int y = 11; y <= 280; ++y) ASSERT_EQ(b.Pixel(21, y), common::clBlack) << y;
  EXPECT_NE(b.Pixel(21, 9), common::clBlack);
  for (int x = 21; x <= 383; ++x) ASSERT_EQ(b.Pixel(x, 280), common::clBlack) << x;
  for (int y : {230, 180, 130, 80, 30}) {
    for (int x = 21; x <= 25; ++x) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << y;
    EXPECT_EQ(b.Pixel(26, y), common::clWhite) << y;
  }
  for (int k = 1; k <= 13; ++k) {
    const int x = 26 * k + 21;
    for (int y = 276; y <= 280; ++y) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << k;
    EXPECT_EQ(b.Pixel(x, 275), common::clWhite) << k;
  }
  // No line at t = 0.
  EXPECT_TRUE(Znajdz(b, {22, 30, 340, 279}, Czerwony).pusta);

  const Napis metry[] = {{"0", 12, 274},  {"40", 7, 224}, {"80", 7, 174},
                         {"120", 2, 124}, {"160", 2, 74}, {"200", 2, 24}};
  for (const Napis& n : metry) OczekujNapisu(b, n, {0, n.top - 2, 20, n.top + 13});
  const Napis sekundy[] = {{"2", 70, 283},  {"4", 122, 283},  {"6", 174, 283},
                           {"8", 226, 283}, {"10", 275, 283}, {"12", 327, 283}};
  for (const Napis& n : sekundy) OczekujNapisu(b, n, {n.left - 8, 281, n.left + 20, 298});

  const Ramka s = Znajdz(b, {22, 5, 120, 40}, Czerwony);  // "s [m]"
  ASSERT_FALSE(s.pusta);
  EXPECT_NEAR(s.left, 29, 1);
  const Ramka t = Znajdz(b, {300, 281, 384, 298}, Czerwony);  // "t [s]"
  ASSERT_FALSE(t.pusta);
  EXPECT_NEAR(t.left, 352, 1);

  EXPECT_EQ(odczyt, (ReadoutLines{" v = 0.00 [m/s]", " s = 0 [m]", " x = 0 [m]"}));
  EXPECT_EQ(st.v, 0.0);
  EXPECT_EQ(st.s, 0);
  EXPECT_EQ(st.y_drogi, 280);
}

TEST_F(DistanceChartTest, FoldedLineAndReadoutAtSample130) {
  MotionState st = Po(5, -2, 0);
  st.t = 5.0;  // 130 samples; back at 0 m after 12.5 m of travel
  const ReadoutLines odczyt = Draw(st);
  EXPECT_EQ(st.y_drogi, 264);
  EXPECT_EQ(st.s, 13);
  EXPECT_EQ(st.v, -5.0);
  EXPECT_EQ(odczyt, (ReadoutLines{" v = -5.00 [m/s]", " s = 13 [m]", " x = 0 [m]"}));

  const Bitmap& b = cel.obraz;
  const Ramka koniec = Znajdz(b, {150, 30, 150, 279}, Czerwony);
  ASSERT_FALSE(koniec.pusta);
  EXPECT_GE(koniec.top, 262);
  EXPECT_LE(koniec.bottom, 266);
  // Flat round the reversal (sample 65, 6.25 m = row 272), then rising again.
  const Ramka zwrot = Znajdz(b, {86, 30, 86, 279}, Czerwony);
  ASSERT_FALSE(zwrot.pusta);
  EXPECT_NEAR((zwrot.top + zwrot.bottom) / 2.0, 272, 1.5);
  // Nothing beyond the last sample's column.
  EXPECT_TRUE(Znajdz(b, {154, 30, 384, 274}, Czerwony).pusta);
}

TEST_F(DistanceChartTest, ReadoutUsesTheDecimalSeparator) {
  common::SetDecimalSeparator(',');
  MotionState st = Po(10, 5, 60);
  const ReadoutLines odczyt = Draw(st);
  EXPECT_EQ(odczyt[0], " v = 17,17 [m/s]");
  EXPECT_EQ(odczyt[2], " x = 19 [m]");
}

TEST_F(DistanceChartTest, AFullRunLeavesThePanelAtTheTopAndStillReadsBack) {
  MotionState st = Po(10, 5, 0);
  st.t = 14.0;  // 364 samples, 630 m
  const ReadoutLines odczyt = Draw(st);
  EXPECT_EQ(st.y_drogi, 280 - 788);  // 787.5 -> 788
  EXPECT_EQ(st.s, 630);
  EXPECT_EQ(odczyt, (ReadoutLines{" v = 80.00 [m/s]", " s = 630 [m]", " x = 630 [m]"}));
  EXPECT_FALSE(Znajdz(cel.obraz, {22, 1, 384, 279}, Czerwony).pusta);
}

TEST_F(DistanceChartTest, WithoutSamplesTheReadoutRepeatsThePreviousRow) {
  MotionState st = Po(-4, 2, 0);
  st.y_drogi = 200;  // left by an earlier run: 80 pixels = 64 m
  const ReadoutLines odczyt = Draw(st);
  EXPECT_EQ(st.y_drogi, 200);
  EXPECT_EQ(odczyt, (ReadoutLines{" v = -4.00 [m/s]", " s = 64 [m]", " x = 0 [m]"}));
}

TEST_F(DistanceChartTest, FirstTickDrawsOneSample) {
  MotionState st = Po(10, 0, 1);
  Draw(st);
  EXPECT_EQ(st.y_drogi, 280);  // 0.38 m is 0.48 pixels
  const Ramka r = Znajdz(cel.obraz, {18, 270, 40, 285}, Czerwony);
  ASSERT_FALSE(r.pusta);
  EXPECT_LE(r.right, 23);
}

// -------------------------------------------------------------- velocity chart

class VelocityChartTest : public ::testing::Test {
 protected:
  Cel cel{385, 300};
  void Draw(MotionState& st) {
    UpdateFrame(st);
    rysuj2(st, cel.canvas);
  }
};

TEST_F(VelocityChartTest, AxesMarksAndLabels) {
  MotionState st = Po(0, 0, 0);
  st.y_predk = 77;
  Draw(st);
  EXPECT_EQ(st.y_predk, 77);  // no sample at t = 0
  const Bitmap& b = cel.obraz;
  EXPECT_TRUE(Znajdz(b, {0, 0, 384, 299}, Kolor(common::clFuchsia)).pusta);
  for (int y = 11; y <= 290; ++y) ASSERT_EQ(b.Pixel(20, y), common::clBlack) << y;
  for (int x = 20; x <= 379; ++x) ASSERT_EQ(b.Pixel(x, 150), common::clBlack) << x;
  EXPECT_EQ(b.Pixel(380, 150), common::clWhite);
  for (int y : {290, 220, 150, 80, 10}) {
    for (int x = 20; x <= 24; ++x) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << y;
  }
  for (int k = 1; k <= 13; ++k) {
    const int x = 26 * k + 21;
    // The caption "t [s]" (350, 152) is drawn later over the 13th mark's foot.
    const int dol = k == 13 ? 151 : 152;
    for (int y = 147; y <= dol; ++y) EXPECT_EQ(b.Pixel(x, y), common::clBlack) << k;
    EXPECT_EQ(b.Pixel(x, 146), common::clWhite) << k;
  }
  EXPECT_TRUE(Znajdz(b, {21, 30, 340, 149}, Niebieski).pusta);

  const Napis predkosci[] = {
      {"-50", 3, 284}, {"-25", 3, 214}, {"0", 9, 144}, {"25", 6, 74}, {"50", 6, 4}};
  for (const Napis& n : predkosci) OczekujNapisu(b, n, {1, n.top - 2, 19, n.top + 13});
  const Napis sekundy[] = {{"2", 70, 153},  {"4", 122, 153},  {"6", 174, 153},
                           {"8", 226, 153}, {"10", 275, 153}, {"12", 327, 153}};
  for (const Napis& n : sekundy) OczekujNapisu(b, n, {n.left - 8, 153, n.left + 20, 168});

  const Ramka v = Znajdz(b, {26, 5, 120, 30}, Niebieski);  // "v [m/s]"
  ASSERT_FALSE(v.pusta);
  EXPECT_NEAR(v.left, 31, 1);
  const Ramka t = Znajdz(b, {300, 151, 384, 170}, Niebieski);  // "t [s]"
  ASSERT_FALSE(t.pusta);
  EXPECT_NEAR(t.left, 351, 1);
}

TEST_F(VelocityChartTest, ConstantVelocityIsAHorizontalLine) {
  const std::pair<int, int> przypadki[] = {{10, 122}, {-5, 164}};
  for (auto [v0, wiersz] : przypadki) {
    MotionState st = Po(v0, 0, 0);
    st.t = 5.0;
    Draw(st);
    EXPECT_EQ(st.y_predk, wiersz);
    for (int x : {25, 100, 149}) {
      const Ramka r = Znajdz(cel.obraz, {x, 20, x, 289}, Niebieski);
      ASSERT_FALSE(r.pusta) << v0 << " at " << x;
      EXPECT_GE(r.top, wiersz - 1) << v0;
      EXPECT_LE(r.bottom, wiersz + 1) << v0;
    }
    EXPECT_TRUE(Znajdz(cel.obraz, {153, 20, 384, 140}, Niebieski).pusta);
  }
}

TEST_F(VelocityChartTest, AcceleratingLineStartsOnTheAxisAndRises) {
  MotionState st = Po(10, 5, 0);
  st.t = 1.0;  // 26 samples, 15 m/s
  Draw(st);
  EXPECT_EQ(st.y_predk, 108);
  const Ramka r = Znajdz(cel.obraz, {21, 90, 60, 145}, Niebieski);
  ASSERT_FALSE(r.pusta);
  EXPECT_NEAR(r.top, 108, 1);
  EXPECT_NEAR(r.bottom, 122, 1);
  EXPECT_LE(r.right, 47);
}

TEST_F(VelocityChartTest, AFullRunReachesTheLastColumn) {
  MotionState st = Po(-10, 0, 0);
  st.t = 14.0;
  Draw(st);
  EXPECT_EQ(st.y_predk, 178);
  EXPECT_FALSE(Znajdz(cel.obraz, {383, 170, 383, 185}, Niebieski).pusta);
}

}  // namespace
}  // namespace motion
