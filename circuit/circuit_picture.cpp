#include "circuit/circuit_picture.h"

#include <cmath>
#include <numbers>

#include "common/canvas.h"
#include "common/colors.h"
#include "common/font.h"

namespace ohmwave {

using common::Canvas;

namespace {

// The loop's corners.
constexpr int kLewa = 36;
constexpr int kPrawa = 168;
constexpr int kGora = 30;
constexpr int kDol = 120;

void linia(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A coil of `zwoje` turns along the right wire between rows y1 and y2, each
// turn a half loop bulging to the right.
void cewka(Canvas& c, int x, int y1, int y2, int zwoje) {
  const double wysokosc = static_cast<double>(y2 - y1) / zwoje;
  c.MoveTo(x, y1);
  for (int z = 0; z < zwoje; ++z) {
    const double srodek = y1 + wysokosc * (z + 0.5);
    for (int k = 1; k <= 12; ++k) {
      const double kat = -std::numbers::pi / 2 + std::numbers::pi * k / 12;
      c.LineTo(static_cast<int>(std::lround(x + 9 * std::cos(kat))),
               static_cast<int>(std::lround(srodek + wysokosc / 2 * std::sin(kat))));
    }
  }
}

// The tilde inside the source's circle.
void tylda(Canvas& c, int cx, int cy) {
  c.MoveTo(cx - 6, cy);
  for (int k = 1; k <= 12; ++k) {
    c.LineTo(cx - 6 + k,
             static_cast<int>(std::lround(cy - 3 * std::sin(std::numbers::pi * k / 6))));
  }
}

}  // namespace

common::Bitmap obraz_obwodu() {
  common::Bitmap b(kObrazSzerokosc, kObrazWysokosc);
  Canvas c(b);
  c.Pen.Width = 2;

  // Wires: top with the resistor, right with the coil, left with the
  // capacitor, bottom with the source.
  c.Pen.Color = common::clBlack;
  linia(c, kLewa, kGora, 64, kGora);
  linia(c, 140, kGora, kPrawa, kGora);
  linia(c, kPrawa, kGora, kPrawa, 44);
  linia(c, kPrawa, 101, kPrawa, kDol);
  linia(c, kLewa, kGora, kLewa, 66);
  linia(c, kLewa, 81, kLewa, kDol);
  linia(c, kLewa, kDol, 91, kDol);
  linia(c, 113, kDol, kPrawa, kDol);

  // Resistor: an open green rectangle, its letter above.
  c.Pen.Color = common::clGreen;
  c.Brush.Color = common::clWhite;
  c.Rectangle(64, 24, 141, 39);
  c.Font.Style = common::fsBold;
  c.Font.Height = -13;
  c.Font.Color = common::clGreen;
  c.TextOut(97, 5, "R");

  // Coil: six blue turns, its letter to the right.
  c.Pen.Color = common::clBlue;
  cewka(c, kPrawa, 44, 101, 6);
  c.Font.Color = common::clBlue;
  c.TextOut(182, 64, "L");

  // Capacitor: two red plates, its letter to the left.
  c.Pen.Color = common::clRed;
  c.Pen.Width = 3;
  linia(c, 20, 66, 51, 66);
  linia(c, 20, 81, 51, 81);
  c.Pen.Width = 2;
  c.Font.Color = common::clRed;
  c.TextOut(5, 66, "C");

  // AC source: a black circle around a tilde.
  c.Pen.Color = common::clBlack;
  c.Ellipse(91, 109, 114, 132);
  tylda(c, 102, kDol);

  // The supply voltage: U = U0 sin wt, the 0 as a subscript.
  c.Font.Color = common::clBlack;
  c.Font.Style = 0;
  c.Font.Height = -13;
  const int szerokosc_u = c.TextWidth("U = U");
  const int szerokosc_sin = c.TextWidth(" sin ");
  common::TFont symbol = c.Font;
  symbol.Name = "Symbol";
  common::TFont indeks = c.Font;
  indeks.Height = 10;
  const common::TFont zwykly = c.Font;
  c.Font = indeks;
  const int szerokosc_0 = c.TextWidth("0");
  c.Font = symbol;
  const int szerokosc_w = c.TextWidth("w");
  c.Font = zwykly;
  const int szerokosc_t = c.TextWidth("t");
  int x = 102 - (szerokosc_u + szerokosc_0 + szerokosc_sin + szerokosc_w + szerokosc_t) / 2;
  const int y = 140;
  c.TextOut(x, y, "U = U");
  x += szerokosc_u;
  c.Font = indeks;
  c.TextOut(x, y + 7, "0");
  x += szerokosc_0;
  c.Font = zwykly;
  c.TextOut(x, y, " sin ");
  x += szerokosc_sin;
  c.Font = symbol;
  c.TextOut(x, y, "w");
  x += szerokosc_w;
  c.Font = zwykly;
  c.TextOut(x, y, "t");
  return b;
}

}  // namespace ohmwave
