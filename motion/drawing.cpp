#include "motion/drawing.h"

#include <string>

#include "common/colors.h"
#include "common/numbers.h"

namespace kinetrak {
namespace {

using common::Canvas;
using common::clBlack;
using common::clBlue;
using common::clGray;
using common::clGreen;
using common::clRed;
using common::clWhite;
using common::fsBold;
using common::IntToStr;

// The off-screen panel: height first, then width; white, with a fresh canvas.
common::Bitmap nowy_panel(int szerokosc, int wysokosc) {
  common::Bitmap panel;
  panel.SetHeight(wysokosc);
  panel.SetWidth(szerokosc);
  return panel;
}

int dlugosc(const std::string& napis) { return static_cast<int>(napis.size()); }

// White panel with a one-pixel grey frame, small Arial for the scale labels.
void tlo_panelu(Canvas& c, int szerokosc, int wysokosc) {
  c.Font.Name = "Arial";
  c.Font.Height = -10;
  c.Pen.Color = clGray;
  c.Brush.Color = clWhite;
  c.Rectangle(0, 0, szerokosc, wysokosc);
}

}  // namespace

void rysuj(stan_ruchu& st, Canvas& rysunek1, const common::Bitmap& w_prawo,
           const common::Bitmap& w_lewo) {
  common::Bitmap panel = nowy_panel(780, 140);
  Canvas c(panel);
  tlo_panelu(c, 780, 140);

  // Track axis with a mark and a label every 50 m from -200 m to 200 m.
  c.Pen.Color = clBlack;
  c.MoveTo(1, 100);
  c.LineTo(779, 100);
  for (int i = 1; i <= 9; ++i) {
    const int x = 90 * i - 70;
    c.MoveTo(x, 99);
    c.LineTo(x, 103);
    const std::string napis = IntToStr(50 * i - 250);
    c.TextOut(x - 3 * dlugosc(napis), 105, napis);
  }

  c.Font.Height = -12;
  c.Font.Color = clGreen;
  c.Font.Style = fsBold;
  c.TextOut(371, 117, "x [m]");

  st.x_auta = kolumna_auta(polozenie(st, st.t));
  const double vl = static_cast<double>(predkosc(st, st.t));

  c.Pen.Width = 2;
  c.Pen.Color = clBlue;
  c.Font.Color = clBlue;

  // The arrow runs 2 pixels per m/s from the car's middle.
  const double p = static_cast<double>(2 * Extended(vl) + Extended(st.x_auta + 35));
  const int h = static_cast<int>(common::Round(p));
  if (vl >= 0) {
    c.Draw(st.x_auta, 65, w_prawo);
    c.TextOut(st.x_auta + 20, 15, "V");
    c.MoveTo(st.x_auta + 35, 25);
    c.LineTo(h, 25);
    c.Polygon({{h, 21}, {h, 29}, {static_cast<int>(common::Round(Extended(p) + 7)), 25}});
  } else {
    c.Draw(st.x_auta, 65, w_lewo);
    c.TextOut(st.x_auta + 45, 15, "V");
    c.MoveTo(st.x_auta + 35, 25);
    c.LineTo(h, 25);
    c.Polygon({{h, 21}, {h, 29}, {static_cast<int>(common::Round(Extended(p) - 8)), 25}});
  }

  rysunek1.Draw(0, 0, panel);
}

tekst_odczytu rysuj1(stan_ruchu& st, Canvas& wykres1) {
  common::Bitmap panel = nowy_panel(385, 300);
  Canvas c(panel);
  tlo_panelu(c, 385, 300);

  c.Pen.Color = clBlack;
  c.MoveTo(21, 280);
  c.LineTo(21, 10);
  c.MoveTo(21, 280);
  c.LineTo(384, 280);
  for (int i = 1; i <= 5; ++i) {
    c.MoveTo(21, 280 - 50 * i);
    c.LineTo(26, 280 - 50 * i);
  }
  for (int j = 1; j <= 6; ++j) {
    const std::string metry = IntToStr(40 * (j - 1));
    c.TextOut(17 - 5 * dlugosc(metry), 324 - 50 * j, metry);
    const std::string sekundy = IntToStr(2 * j);
    c.TextOut(52 * j + 21 - 3 * dlugosc(sekundy), 283, sekundy);
  }
  for (int k = 1; k <= 14; ++k) {
    c.MoveTo(26 * k + 21, 280);
    c.LineTo(26 * k + 21, 275);
  }

  c.Font.Height = -12;
  c.Font.Style = fsBold;
  c.Font.Color = clRed;
  c.TextOut(28, 10, "s [m]");
  c.TextOut(351, 282, "t [s]");

  // The distance line, folded at the reversal so it never falls.
  c.Pen.Color = clRed;
  c.Pen.Width = 2;
  const std::int32_t n = liczba_probek(st.t);
  c.MoveTo(21, 280);
  for (std::int32_t k = 1; k <= n; ++k) {
    st.y_drogi = wiersz_drogi(st, k);
    c.LineTo(21 + k, st.y_drogi);
  }

  wykres1.Draw(0, 0, panel);

  st.v = static_cast<double>(predkosc(st, st.t));
  st.s = droga_z_wiersza(st.y_drogi);
  return {" v = " + common::FloatToStrF(st.v, common::ffFixed, 4, 2) + " [m/s]",
          " s = " + IntToStr(st.s) + " [m]",
          " x = " + common::FloatToStrF(polozenie(st, st.t), common::ffFixed, 4, 0) + " [m]"};
}

void rysuj2(stan_ruchu& st, Canvas& wykres2) {
  common::Bitmap panel = nowy_panel(385, 300);
  Canvas c(panel);
  tlo_panelu(c, 385, 300);

  c.Pen.Color = clBlack;
  c.MoveTo(20, 290);
  c.LineTo(20, 10);
  c.MoveTo(20, 150);
  c.LineTo(380, 150);
  for (int i = 1; i <= 5; ++i) {
    const int y = 290 - 70 * (i - 1);
    c.MoveTo(20, y);
    c.LineTo(25, y);
  }
  for (int i = 1; i <= 5; ++i) {
    const std::string napis = IntToStr(25 * (i - 1) - 50);
    c.TextOut(12 - 3 * dlugosc(napis), 284 - 70 * (i - 1), napis);
  }
  for (int j = 1; j <= 6; ++j) {
    const std::string napis = IntToStr(2 * j);
    c.TextOut(52 * j + 21 - 3 * dlugosc(napis), 153, napis);
  }
  for (int k = 1; k <= 14; ++k) {
    c.MoveTo(26 * k + 21, 147);
    c.LineTo(26 * k + 21, 153);
  }

  c.Font.Height = -12;
  c.Font.Style = fsBold;
  c.Font.Color = clBlue;
  c.TextOut(30, 10, "v [m/s]");
  c.TextOut(350, 152, "t [s]");

  c.Pen.Color = clBlue;
  c.Pen.Width = 2;
  const std::int32_t n = liczba_probek(st.t);
  c.MoveTo(20, wiersz_startu_predkosci(st));
  for (std::int32_t m = 1; m <= n; ++m) {
    st.y_predk = wiersz_predkosci(st, m);
    c.LineTo(20 + m, st.y_predk);
  }

  wykres2.Draw(0, 0, panel);
}

}  // namespace kinetrak
