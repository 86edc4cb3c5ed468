// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/model.h"

#include <cmath>

#include "common/base/numbers.h"

namespace circuit {

using common::Extended;

namespace {

double OmegaOf(double f) {
  return static_cast<double>(common::Round(static_cast<Extended>(f) * 2 * kPi));
}

}  // namespace

stan_obwodu InitialState() {
  stan_obwodu s;
  s.R = 10.0;
  s.L = 0.1;
  s.C = 0.0001;
  s.f = 30.0;
  s.U0 = 10.0;
  s.t = 0.0;
  s.omega = OmegaOf(s.f);
  return s;
}

// Sets f and omega together, so the two cannot disagree. Position 800 gives f = 110 and omega =
// Round(691.13) = 691.
void ustaw_czestotliwosc(stan_obwodu& s, int p) {
  s.f = static_cast<double>(p * 0.1L + 30);
  s.omega = OmegaOf(s.f);
}

void ustaw_opor(stan_obwodu& s, int p) { s.R = static_cast<double>(p * 0.5L + 10); }

void ustaw_indukcyjnosc(stan_obwodu& s, int p) { s.L = static_cast<double>(p * 0.001L + 0.05L); }

void ustaw_pojemnosc(stan_obwodu& s, int p) { s.C = static_cast<double>(p * 0.000001L + 0.00005L); }

// t is not wrapped; 120 steps add one full period of 2 * kPi.
void krok_czasu(stan_obwodu& s) { s.t = static_cast<double>(s.t + kTimeStep); }

// For the initial state XL = 18.8 and XC = 53.19, so X = -34.39, Z = 35.8, I0 = 0.279 and fi is
// about -73.8 degrees. R, C and omega must not be 0, which the bar ranges ensure.
wynik_obwodu oblicz_obwod(stan_obwodu& s) {
  const Extended omega = s.omega;
  wynik_obwodu w;
  w.XL = static_cast<double>(omega * s.L);
  w.XC = static_cast<double>(1 / (omega * s.C));
  const Extended X = static_cast<Extended>(w.XL) - w.XC;
  const Extended R = s.R;
  w.Z = static_cast<double>(std::sqrt(X * X + R * R));
  s.fi = static_cast<double>(std::atan(X / R));
  s.I0 = static_cast<double>(static_cast<Extended>(s.U0) / w.Z);
  const Extended I0 = s.I0;
  w.UC = static_cast<double>(I0 * w.XC);
  w.UL = static_cast<double>(I0 * w.XL);
  w.UR = static_cast<double>(I0 * s.R);
  return w;
}

// 1400 is 140 pixels per ampere times 10 V; U0 is not read. With the initial R, L and C the peak
// is at i = 72 (omega 316), where the entry is 140.
ResonanceTable krzywa_rezonansowa(const stan_obwodu& s) {
  ResonanceTable k{};
  const Extended R = s.R;
  for (int i = 1; i <= kCurvePoints; ++i) {
    const double x = 3 * i + 100;
    const double XLw = static_cast<double>(static_cast<Extended>(x) * s.L);
    const double XCw = static_cast<double>(1 / (static_cast<Extended>(x) * s.C));
    const Extended X = static_cast<Extended>(XLw) - XCw;
    k[i] = static_cast<int>(common::Round(1400 / std::sqrt(X * X + R * R)));
  }
  return k;
}

// Inverts omega = 3 i + 100: 188 gives 29.33, hence 29.
int punkt_pracy(const stan_obwodu& s) {
  const Extended k = (static_cast<Extended>(s.omega) - 100) / 3;
  // Written so that NaN falls to the first entry.
  if (!(k >= 1)) return 1;
  // Clamped before rounding, so a huge omega never reaches the conversion to int.
  if (k >= kCurvePoints) return kCurvePoints;
  return static_cast<int>(common::Round(k));
}

Extended stopnie(const stan_obwodu& s) { return static_cast<Extended>(s.fi) * 180 / kPi; }

}  // namespace circuit
