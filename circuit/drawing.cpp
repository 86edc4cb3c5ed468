// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/drawing.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "common/base/numbers.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace circuit {

using common::Bitmap;
using common::Canvas;
using common::Extended;
using common::Panel;
using common::TColor;

namespace {

// Scale factors of the waveform panels, held as doubles.
constexpr double kVoltScale = 4.0;      // pixels per volt
constexpr double kCurrentScale = 1.2;   // times 75: pixels per ampere
constexpr Extended kHalfPi = 1.57075L;  // half of 3.1415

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
  Extended S;                                         // amplitude in pixels
  Extended phi;                                       // phase at column 0
  std::array<int, WaveformSampler::kSamples> rows{};  // at columns 1, 3, .., 359
};

// The chains of two-pixel segments from column 1 to 359, the curves
// interleaved segment by segment in the given order.
void DrawWaveforms(Canvas& c, int centre, std::span<Waveform> curves,
                   const WaveformSampler& sampler) {
  for (Waveform& w : curves) sampler.Rows(centre, w.S, w.phi, w.rows);
  for (int i = 2; i <= 180; ++i) {
    for (const Waveform& w : curves) {
      c.Pen.Color = w.color;
      c.MoveTo(2 * i - 3, w.rows[i - 2]);
      c.LineTo(2 * i - 1, w.rows[i - 1]);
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

// Voltage-drop panel (360 x 200 at (235, 315)): U_R, U_C, U_L around row
// 100, markers U_C, U_L, U_R.
void DropsPanel(Canvas& area, const stan_obwodu& s, const wynik_obwodu& w,
                const WaveformSampler& sampler) {
  Panel panel(area, 235, 315, 360, 200);
  Canvas& c = *panel;
  FramedPanel(c, 360, 200, 100);
  const Extended t = s.t;
  const Extended fi = s.fi;
  Waveform curves[3] = {
      {common::clGreen, static_cast<Extended>(kVoltScale) * w.UR, t - fi},
      {common::clRed, static_cast<Extended>(kVoltScale) * w.UC, (kHalfPi + t) - fi},
      {common::clBlue, static_cast<Extended>(kVoltScale) * w.UL, (t - kHalfPi) - fi},
  };
  DrawWaveforms(c, 100, curves, sampler);
  DrawMarker(c, 100, curves[1], s.f);
  DrawMarker(c, 100, curves[2], s.f);
  DrawMarker(c, 100, curves[0], s.f);
  panel.Place();
}

// Supply panel (360 x 140 at (235, 170)): U and I around row 70, markers U, I.
void SupplyPanel(Canvas& area, const stan_obwodu& s, const WaveformSampler& sampler) {
  Panel panel(area, 235, 170, 360, 140);
  Canvas& c = *panel;
  FramedPanel(c, 360, 140, 70);
  const Extended t = s.t;
  Waveform curves[2] = {
      {common::clBlack, static_cast<Extended>(kVoltScale) * s.U0, t},
      {common::clFuchsia, (static_cast<Extended>(kCurrentScale) * 75) * s.I0, t - s.fi},
  };
  DrawWaveforms(c, 70, curves, sampler);
  DrawMarker(c, 70, curves[0], s.f);
  DrawMarker(c, 70, curves[1], s.f);
  panel.Place();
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

// Readout panel (170 x 170 at (15, 200)): amplitudes, phase shift and
// angular frequency, all bold. The first "U" keeps the panel's default
// height and colour.
void ReadoutPanel(Canvas& area, const Readout& r) {
  Panel panel(area, 15, 200, 170, 170);
  Canvas& c = *panel;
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
  panel.Place();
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

namespace {

constexpr double kU = 0x1p-53;  // the unit roundoff of double

// Round(v) where v lies farther than `bound` from every half, a whole number
// a half away from v, and |v| < 2^30 (so the whole number is an int):
// sets `row` and returns true. Otherwise (NaN included) returns false, and
// the caller evaluates the row the exact way.
bool RoundClearOfHalf(double v, double bound, int& row) {
  if (!(std::fabs(v) < 0x1p30)) return false;
  int whole = static_cast<int>(v);    // towards zero
  if (whole > v) --whole;             // down
  const double fraction = v - whole;  // exact, in [0, 1)
  if (!(std::fabs(fraction - 0.5) > bound)) return false;
  row = whole + (fraction > 0.5);
  return true;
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
  int row = 0;
  if (RoundClearOfHalf(v, 4 * bound, row)) return row;
  return static_cast<int>(common::Round(centre - S * std::sin(phase)));
}

// Waveform rows by stepping the phase: docs/waveform-rows.md has the method
// and the proof of the bound used in Rows.

WaveformSampler::WaveformSampler(double f)
    : f_(f), reach_(359 * std::fabs(f) / 600), stepped_(reach_ <= 0x1p20) {
  cos_[0] = 1;
  sin_[0] = 0;
  if (!stepped_) return;  // also for NaN
  const double d = static_cast<double>(static_cast<Extended>(3) * f / 600);
  const double step = static_cast<double>(static_cast<Extended>(2) * f / 600);
  const double cw = std::cos(step);
  const double sw = std::sin(step);
  double c = std::cos(d);
  double s = std::sin(d);
  for (int k = 1; k < kSamples; ++k) {
    cos_[k] = c;
    sin_[k] = s;
    const double next_c = c * cw - s * sw;
    s = s * cw + c * sw;
    c = next_c;
  }
}

void WaveformSampler::Rows(Extended centre, Extended S, Extended phi,
                           std::span<int, kSamples> rows) const {
  rows[0] = SampleRow(centre, S, phi);
  const double mid = static_cast<double>(centre);
  const double amp = static_cast<double>(S);
  const double p = static_cast<double>(phi);
  const double sin_phi = std::sin(p);
  const double cos_phi = std::cos(p);
  const double bound =
      kU * (3 * std::fabs(mid) + std::fabs(amp) * (3 * std::fabs(p) + 5 * reach_ + 2233));
  const bool fast = stepped_ && std::fabs(p) < 0x1p40;  // false for NaN too
  for (int k = 1; k < kSamples; ++k) {
    const double v = mid - amp * (sin_phi * cos_[k] + cos_phi * sin_[k]);
    if (fast && RoundClearOfHalf(v, bound, rows[k])) continue;
    rows[k] = SampleRow(centre, S, static_cast<Extended>(2 * k + 1) * f_ / 600 + phi);
  }
}

void rys_tlo(Canvas& area) {
  Panel panel(area, 0, 0, 600, 520);
  panel->Brush.Color = common::clWhite;
  panel->Pen.Color = common::clBlack;
  panel->Rectangle(0, 0, 600, 520);
  panel.Place();
}

void rys_obwod(Canvas& area, const Bitmap& picture) {
  Panel panel(area, 10, 10, 250, 200);
  panel->Draw(1, 1, picture);
  panel.Place();
}

void rys_wykresy(Canvas& area, const stan_obwodu& s) {
  const ResonanceTable e = krzywa_rezonansowa(s);

  Panel panel(area, 325, 5, 270, 160);
  Canvas& c = *panel;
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

  panel.Place();
}

void rys_wykresy_czas(Canvas& area, const stan_obwodu& s, const wynik_obwodu& w,
                      const Readout* readout) {
  const WaveformSampler sampler(s.f);
  SupplyPanel(area, s, sampler);
  SupplyLegends(area);
  DropsPanel(area, s, w, sampler);
  DropLegends(area);
  if (readout) ReadoutPanel(area, *readout);
}

}  // namespace circuit
