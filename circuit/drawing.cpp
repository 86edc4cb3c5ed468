#include "circuit/drawing.h"

#include <cmath>
#include <span>
#include <string>

#include "common/colors.h"
#include "common/font.h"
#include "common/numbers.h"

namespace circuit {

using common::Bitmap;
using common::Canvas;
using common::Extended;
using common::TColor;

namespace {

// Scale factors of the waveform panels, held as doubles.
constexpr double kVoltScale = 4.0;      // pixels per volt
constexpr double kCurrentScale = 1.2;   // times 75: pixels per ampere
constexpr Extended kHalfPi = 1.57075L;  // half of 3.1415

// Off-screen panel: height first, then width; fresh bitmaps are white.
Bitmap NewPanel(int width, int height) {
  Bitmap b;
  b.SetHeight(height);
  b.SetWidth(width);
  return b;
}

// A graph panel's white inside, black frame and the grey axes through the
// centre row and the centre column.
void FramedPanel(Canvas& c, int width, int height, int centre_row) {
  c.Brush.Color = common::clWhite;
  c.Pen.Color = common::clBlack;
  c.Rectangle(0, 0, width, height);
  c.Pen.Color = common::clGray;
  c.MoveTo(0, centre_row);
  c.LineTo(width, centre_row);
  c.MoveTo(width / 2, 0);
  c.LineTo(width / 2, height);
}

// One waveform on a graph panel.
struct Waveform {
  TColor color;
  Extended S;    // amplitude in pixels
  Extended phi;  // phase at column 0
  int y = 0;     // row of the previous sample
};

// The chains of two-pixel segments from column 1 to 359, the curves
// interleaved segment by segment in the given order.
void DrawWaveforms(Canvas& c, int centre, std::span<Waveform> curves, double f) {
  for (Waveform& w : curves) w.y = SampleRow(centre, w.S, w.phi);
  for (int i = 2; i <= 180; ++i) {
    const int x = 2 * i - 1;
    const Extended offset = static_cast<Extended>(x) * f / 600;
    for (Waveform& w : curves) {
      c.Pen.Color = w.color;
      c.MoveTo(2 * i - 3, w.y);
      w.y = SampleRow(centre, w.S, offset + w.phi);
      c.LineTo(x, w.y);
    }
  }
}

// A thick bar on the centre column at the curve's value for column 180.
void DrawMarker(Canvas& c, int centre, const Waveform& w, double f) {
  c.Pen.Color = w.color;
  c.Pen.Width = 3;
  // Round is symmetric about zero, so Round(S sin) = -Round(0 - S sin).
  const int m = -SampleRow(0, w.S, static_cast<Extended>(f) * 180 / 600 + w.phi);
  c.MoveTo(176, centre - m);
  c.LineTo(184, centre - m);
}

// Voltage-drop panel: U_R, U_C, U_L around row 100, markers U_C, U_L, U_R.
Bitmap DropsPanel(const stan_obwodu& s, const wynik_obwodu& w) {
  Bitmap panel = NewPanel(360, 200);
  Canvas c(panel);
  FramedPanel(c, 360, 200, 100);
  const Extended t = s.t;
  const Extended fi = s.fi;
  Waveform curves[3] = {
      {common::clGreen, static_cast<Extended>(kVoltScale) * w.UR, t - fi},
      {common::clRed, static_cast<Extended>(kVoltScale) * w.UC, (kHalfPi + t) - fi},
      {common::clBlue, static_cast<Extended>(kVoltScale) * w.UL, (t - kHalfPi) - fi},
  };
  DrawWaveforms(c, 100, curves, s.f);
  DrawMarker(c, 100, curves[1], s.f);
  DrawMarker(c, 100, curves[2], s.f);
  DrawMarker(c, 100, curves[0], s.f);
  return panel;
}

// Supply panel: U and I around row 70, markers U, I.
Bitmap SupplyPanel(const stan_obwodu& s) {
  Bitmap panel = NewPanel(360, 140);
  Canvas c(panel);
  FramedPanel(c, 360, 140, 70);
  const Extended t = s.t;
  Waveform curves[2] = {
      {common::clBlack, static_cast<Extended>(kVoltScale) * s.U0, t},
      {common::clFuchsia, (static_cast<Extended>(kCurrentScale) * 75) * s.I0, t - s.fi},
  };
  DrawWaveforms(c, 70, curves, s.f);
  DrawMarker(c, 70, curves[0], s.f);
  DrawMarker(c, 70, curves[1], s.f);
  return panel;
}

// One readout row "<letter><index>= <value>": the letter in the present
// font, the index 8 rows lower at height 12, the rest at height 14.
void ReadoutRow(Canvas& c, int y, const char* letter, int index_x, const char* index, int equals_x,
                const std::string& value) {
  c.TextOut(10, y, letter);
  c.Font.Height = 12;
  c.TextOut(index_x, y + 8, index);
  c.Font.Height = 14;
  c.TextOut(equals_x, y, "= ");
  c.TextOut(equals_x + 12, y, value);
}

// A Greek letter of the Symbol face at height 18, then "= " and the value
// in Tahoma at height 14.
void GreekRow(Canvas& c, int y, const char* letter, int equals_x, const std::string& value) {
  c.Font.Color = common::clBlack;
  c.Font.Height = 18;
  c.Font.Name = "Symbol";
  c.TextOut(10, y, letter);
  c.Font.Height = 14;
  c.Font.Name = "Tahoma";
  c.TextOut(equals_x, y, "= ");
  c.TextOut(equals_x + 10, y, value);
}

// Readout panel: amplitudes, phase shift and angular frequency, all bold.
// The first "U" keeps the panel's default height and colour.
Bitmap ReadoutPanel(const Readout& r) {
  Bitmap panel = NewPanel(170, 170);
  Canvas c(panel);
  c.Font.Style = common::fsBold;
  ReadoutRow(c, 10, "U", 18, "0", 28, r.U0);
  c.Font.Color = common::clFuchsia;
  ReadoutRow(c, 32, "I", 16, "0", 28, r.I0);
  c.Font.Color = common::clGreen;
  ReadoutRow(c, 54, "U", 18, "Rmax", 48, r.UR);
  c.Font.Color = common::clRed;
  ReadoutRow(c, 76, "U", 18, "Cmax", 48, r.UC);
  c.Font.Color = common::clBlue;
  ReadoutRow(c, 98, "U", 18, "Lmax", 48, r.UL);
  GreekRow(c, 130, "j", 22, r.fi);
  GreekRow(c, 150, "w", 24, r.omega);
  return panel;
}

// "U(t)" and "I(t)" beside the supply panel, in the area canvas's font.
void SupplyLegends(Canvas& area) {
  area.Font.Color = common::clBlack;
  area.Font.Style = common::fsBold;
  area.TextOut(205, 185, "U(t)");
  area.Font.Color = common::clFuchsia;
  area.TextOut(205, 205, "I(t)");
}

// "U_R(t)", "U_C(t)", "U_L(t)" beside the voltage-drop panel; they leave the
// area canvas at height 14, which the next call's first legends keep.
void DropLegends(Canvas& area) {
  struct Legend {
    TColor color;
    int y;
    const char* index;
  };
  const Legend legends[] = {
      {common::clGreen, 325, "R"},
      {common::clRed, 350, "C"},
      {common::clBlue, 375, "L"},
  };
  for (const Legend& l : legends) {
    area.Font.Color = l.color;
    area.TextOut(195, l.y, "U");
    area.Font.Height = 12;
    area.TextOut(203, l.y + 8, l.index);
    area.Font.Height = 14;
    area.TextOut(211, l.y, "(t)");
  }
}

}  // namespace

// Round(centre - S * sin(phase)) exactly as evaluated in extended precision.
// The 80-bit sine is slow, so the double sine answers wherever its result
// lies farther from a half than its error bound can reach; only near a half
// is the extended sine asked. The bound covers converting the phase and the
// amplitude to double, the double sine and the double products.
int SampleRow(Extended centre, Extended S, Extended phase) {
  const double a = static_cast<double>(phase);
  const double amp = static_cast<double>(S);
  const double v = static_cast<double>(centre) - amp * std::sin(a);
  const double bound =
      std::fabs(amp) * (std::fabs(a) * 0x1p-52 + 0x1p-51) + (std::fabs(v) + 1) * 0x1p-50;
  if (std::fabs(v - (std::floor(v) + 0.5)) > 4 * bound)
    return static_cast<int>(std::floor(v + 0.5));
  return static_cast<int>(common::Round(centre - S * std::sin(phase)));
}

void rys_tlo(Canvas& area) {
  Bitmap b = NewPanel(600, 520);
  Canvas c(b);
  c.Brush.Color = common::clWhite;
  c.Pen.Color = common::clBlack;
  c.Rectangle(0, 0, 600, 520);
  area.Draw(0, 0, b);
}

void rys_obwod(Canvas& area, const Bitmap& picture) {
  Bitmap b = NewPanel(250, 200);
  Canvas c(b);
  c.Draw(1, 1, picture);
  area.Draw(10, 10, b);
}

void rys_wykresy(Canvas& area, const stan_obwodu& s) {
  const ResonanceTable e = krzywa_rezonansowa(s);

  Bitmap b = NewPanel(270, 160);
  Canvas c(b);
  c.Brush.Color = common::clWhite;
  c.Pen.Color = common::clBlack;
  c.Rectangle(30, 0, 270, 160);

  c.Pen.Color = common::clRed;
  c.Brush.Color = common::clRed;
  c.MoveTo(31, 150 - e[1]);
  for (int i = 2; i <= kCurvePoints; ++i) c.LineTo(i + 30, 150 - e[i]);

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

void rys_wykresy_czas(Canvas& area, const stan_obwodu& s, const wynik_obwodu& w,
                      const Readout* readout) {
  const Bitmap drops = DropsPanel(s, w);
  const Bitmap supply = SupplyPanel(s);
  area.Draw(235, 170, supply);
  SupplyLegends(area);
  area.Draw(235, 315, drops);
  DropLegends(area);
  if (readout) area.Draw(15, 200, ReadoutPanel(*readout));
}

}  // namespace circuit
