#include "circuit/drawing.h"

#include <cmath>
#include <string>

#include "common/colors.h"
#include "common/font.h"
#include "common/numbers.h"

namespace ohmwave {

using common::Bitmap;
using common::Canvas;
using common::Extended;
using common::TColor;

namespace {

// Scale factors of the waveform panels, held as doubles.
constexpr double kSkalaNapiecia = 4.0;  // pixels per volt
constexpr double kSkalaPradu = 1.2;     // times 75: pixels per ampere
constexpr Extended kPolPi = 1.57075L;   // half of 3.1415

// Off-screen panel: height first, then width; fresh bitmaps are white.
void nowy_panel(Bitmap& b, int width, int height) {
  b.SetHeight(height);
  b.SetWidth(width);
}

// One waveform on a graph panel.
struct przebieg {
  TColor kolor;
  Extended S;    // amplitude in pixels
  Extended phi;  // phase at column 0
  int y = 0;     // row of the previous sample
};

// Row of the waveform at phase offset `faza` around `srodek`.
int wiersz(int srodek, const przebieg& p, Extended faza) {
  return zaokraglij_sinus(srodek, p.S, faza + p.phi);
}

// The chains of two-pixel segments from column 1 to 359, the curves
// interleaved segment by segment in the given order.
template <std::size_t N>
void rysuj_przebiegi(Canvas& c, int srodek, przebieg (&p)[N], double f) {
  for (przebieg& k : p) k.y = zaokraglij_sinus(srodek, k.S, k.phi);
  for (int i = 2; i <= 180; ++i) {
    const int x = 2 * i - 1;
    const Extended faza = static_cast<Extended>(x) * f / 600;
    for (przebieg& k : p) {
      c.Pen.Color = k.kolor;
      c.MoveTo(2 * i - 3, k.y);
      k.y = wiersz(srodek, k, faza);
      c.LineTo(x, k.y);
    }
  }
}

// A thick bar on the centre column at the curve's value for column 180.
void znacznik(Canvas& c, int srodek, const przebieg& p, double f) {
  c.Pen.Color = p.kolor;
  c.Pen.Width = 3;
  // Round is symmetric about zero, so Round(S sin) = -Round(0 - S sin).
  const int m = -zaokraglij_sinus(0, p.S, static_cast<Extended>(f) * 180 / 600 + p.phi);
  c.MoveTo(176, srodek - m);
  c.LineTo(184, srodek - m);
}

std::string liczba(Extended x) { return common::FloatToStrF(x, common::ffFixed, 3, 1); }

}  // namespace

// Round(srodek - S * sin(faza)) exactly as evaluated in extended precision.
// The 80-bit sine is slow, so the double sine answers wherever its result
// lies farther from a half than its error bound can reach; only near a half
// is the extended sine asked. The bound covers converting the phase and the
// amplitude to double, the double sine and the double products.
int zaokraglij_sinus(Extended srodek, Extended S, Extended faza) {
  const double a = static_cast<double>(faza);
  const double amp = static_cast<double>(S);
  const double v = static_cast<double>(srodek) - amp * std::sin(a);
  const double blad =
      std::fabs(amp) * (std::fabs(a) * 0x1p-52 + 0x1p-51) + (std::fabs(v) + 1) * 0x1p-50;
  if (std::fabs(v - (std::floor(v) + 0.5)) > 4 * blad) return static_cast<int>(std::floor(v + 0.5));
  return static_cast<int>(common::Round(srodek - S * std::sin(faza)));
}

void rys_tlo(Canvas& area) {
  Bitmap b;
  nowy_panel(b, 600, 520);
  Canvas c(b);
  c.Brush.Color = common::clWhite;
  c.Pen.Color = common::clBlack;
  c.Rectangle(0, 0, 600, 520);
  area.Draw(0, 0, b);
}

void rys_obwod(Canvas& area, const Bitmap& obraz) {
  Bitmap b;
  nowy_panel(b, 250, 200);
  Canvas c(b);
  c.Draw(1, 1, obraz);
  area.Draw(10, 10, b);
}

void rys_wykresy(Canvas& area, const stan_obwodu& s) {
  const krzywa e = krzywa_rezonansowa(s);

  Bitmap b;
  nowy_panel(b, 270, 160);
  Canvas c(b);
  c.Brush.Color = common::clWhite;
  c.Pen.Color = common::clBlack;
  c.Rectangle(30, 0, 270, 160);

  c.Pen.Color = common::clRed;
  c.Brush.Color = common::clRed;
  c.MoveTo(31, 150 - e[1]);
  for (int i = 2; i <= kPunktyKrzywej; ++i) c.LineTo(i + 30, 150 - e[i]);

  const int k = punkt_pracy(s);
  c.Ellipse(k + 26, 146 - e[k], k + 34, 154 - e[k]);

  c.Brush.Color = common::clWhite;
  c.Font.Color = common::clRed;
  c.Font.Style = common::fsBold;
  c.TextOut(32, 2, "I");
  c.Font.Height = 10;
  c.TextOut(39, 9, "0");
  // The frequency-axis letter stands below the panel's bottom edge and is
  // cut off; it is kept so the panel's font ends in the same state.
  c.Font.Height = 14;
  c.TextOut(260, 165, "f");

  area.Draw(325, 5, b);
}

void rys_wykresy_czas(Canvas& area, stan_obwodu& s) {
  const wynik_obwodu w = oblicz_obwod(s);
  const Extended t = s.t;
  const Extended fi = s.fi;

  // Voltage-drop panel: U_R, U_C, U_L around row 100.
  Bitmap spadki;
  nowy_panel(spadki, 360, 200);
  {
    Canvas c(spadki);
    c.Brush.Color = common::clWhite;
    c.Pen.Color = common::clBlack;
    c.Rectangle(0, 0, 360, 200);
    c.Pen.Color = common::clGray;
    c.MoveTo(0, 100);
    c.LineTo(360, 100);
    c.MoveTo(180, 0);
    c.LineTo(180, 200);

    przebieg p[3] = {
        {common::clGreen, static_cast<Extended>(kSkalaNapiecia) * w.UR, t - fi},
        {common::clRed, static_cast<Extended>(kSkalaNapiecia) * w.UC, (kPolPi + t) - fi},
        {common::clBlue, static_cast<Extended>(kSkalaNapiecia) * w.UL, (t - kPolPi) - fi},
    };
    rysuj_przebiegi(c, 100, p, s.f);
    znacznik(c, 100, p[1], s.f);
    znacznik(c, 100, p[2], s.f);
    znacznik(c, 100, p[0], s.f);
  }

  // Supply panel: U and I around row 70.
  Bitmap zasilanie;
  nowy_panel(zasilanie, 360, 140);
  {
    Canvas c(zasilanie);
    c.Pen.Color = common::clBlack;
    c.Rectangle(0, 0, 360, 140);
    c.Pen.Color = common::clGray;
    c.MoveTo(0, 70);
    c.LineTo(360, 70);
    c.MoveTo(180, 0);
    c.LineTo(180, 140);

    przebieg p[2] = {
        {common::clBlack, static_cast<Extended>(kSkalaNapiecia) * s.U0, t},
        {common::clFuchsia, (static_cast<Extended>(kSkalaPradu) * 75) * s.I0, t - fi},
    };
    rysuj_przebiegi(c, 70, p, s.f);
    znacznik(c, 70, p[0], s.f);
    znacznik(c, 70, p[1], s.f);
  }

  // Readout panel: amplitudes, phase shift and angular frequency.
  Bitmap odczyt;
  nowy_panel(odczyt, 170, 170);
  {
    Canvas c(odczyt);
    c.Font.Style = common::fsBold;

    c.TextOut(10, 10, "U");
    c.Font.Height = 12;
    c.TextOut(18, 18, "0");
    c.Font.Height = 14;
    c.TextOut(28, 10, "= ");
    c.TextOut(40, 10, liczba(s.U0) + " [V]");

    c.Font.Color = common::clFuchsia;
    c.TextOut(10, 32, "I");
    c.Font.Height = 12;
    c.TextOut(16, 40, "0");
    c.Font.Height = 14;
    c.TextOut(28, 32, "= ");
    c.TextOut(40, 32, liczba(s.I0) + " [A]");

    struct spadek {
      TColor kolor;
      int y;
      const char* indeks;
      double wartosc;
    };
    const spadek spadki_napiec[] = {
        {common::clGreen, 54, "Rmax", w.UR},
        {common::clRed, 76, "Cmax", w.UC},
        {common::clBlue, 98, "Lmax", w.UL},
    };
    for (const spadek& d : spadki_napiec) {
      c.Font.Color = d.kolor;
      c.TextOut(10, d.y, "U");
      c.Font.Height = 12;
      c.TextOut(18, d.y + 8, d.indeks);
      c.Font.Height = 14;
      c.TextOut(48, d.y, "= ");
      c.TextOut(60, d.y, liczba(d.wartosc) + " [V]");
    }

    c.Font.Color = common::clBlack;
    c.Font.Height = 18;
    c.Font.Name = "Symbol";
    c.TextOut(10, 130, "j");
    c.Font.Height = 14;
    c.Font.Name = "Tahoma";
    c.TextOut(22, 130, "= ");
    c.TextOut(32, 130, liczba(stopnie(s)) + " [deg]");

    c.Font.Color = common::clBlack;
    c.Font.Height = 18;
    c.Font.Name = "Symbol";
    c.TextOut(10, 150, "w");
    c.Font.Height = 14;
    c.Font.Name = "Tahoma";
    c.TextOut(24, 150, "= ");
    c.TextOut(34, 150, liczba(s.omega) + " [rad/s]");
  }

  // Onto the drawing area. The legends use the area canvas's own font, so
  // the first three keep the height left there by the previous call.
  area.Draw(235, 170, zasilanie);
  area.Font.Color = common::clBlack;
  area.Font.Style = common::fsBold;
  area.TextOut(205, 185, "U(t)");
  area.Font.Color = common::clFuchsia;
  area.TextOut(205, 205, "I(t)");

  area.Draw(235, 315, spadki);
  struct legenda {
    TColor kolor;
    int y;
    const char* indeks;
  };
  const legenda legendy[] = {
      {common::clGreen, 325, "R"},
      {common::clRed, 350, "C"},
      {common::clBlue, 375, "L"},
  };
  for (const legenda& l : legendy) {
    area.Font.Color = l.kolor;
    area.TextOut(195, l.y, "U");
    area.Font.Height = 12;
    area.TextOut(203, l.y + 8, l.indeks);
    area.Font.Height = 14;
    area.TextOut(211, l.y, "(t)");
  }

  area.Draw(15, 200, odczyt);
}

}  // namespace ohmwave
