// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series RLC circuit driven by U = U0 sin(omega t): its state, the setters
// the scroll bars call, the animation step and every computed quantity the
// drawing area shows. No drawing, no windows.
//
// Formulas are evaluated in common::Extended; a value is rounded to double
// only where it is stored (state fields, the fields of wynik_obwodu and the
// two reactances of each resonance-table point).
#include <array>
#include <cstdint>

#include "common/base/extended.h"

namespace circuit {

// The state of the circuit, owned by the main window for the whole run.
struct stan_obwodu {
  double R = 0;      // resistance, ohms
  double L = 0;      // inductance, henries
  double C = 0;      // capacitance, farads
  double U0 = 0;     // supply amplitude, volts
  double f = 0;      // supply frequency, hertz
  double omega = 0;  // angular frequency, rad/s, always a whole number
  double t = 0;      // animation phase, radians
  double I0 = 0;     // current amplitude, amperes (written by oblicz_obwod)
  double fi = 0;     // phase of the current behind the supply, radians (oblicz_obwod)
};

// What oblicz_obwod computes besides fi and I0.
struct wynik_obwodu {
  double XL = 0;  // inductive reactance, ohms
  double XC = 0;  // capacitive reactance, ohms
  double Z = 0;   // impedance, ohms
  double UR = 0;  // voltage amplitude across the resistor
  double UL = 0;  // voltage amplitude across the coil
  double UC = 0;  // voltage amplitude across the capacitor
};

// The resonance table: entries 1 .. 239 (index 0 is unused and 0). Entry i is
// the current amplitude in pixels (140 per ampere) at omega = 3 i + 100.
inline constexpr int kCurvePoints = 239;
using ResonanceTable = std::array<int, kCurvePoints + 1>;

// The value of pi the program uses throughout (not the true pi).
inline constexpr common::Extended kPi = 3.1415L;
// The animation step per timer tick.
inline constexpr common::Extended kTimeStep = kPi / 60;

// R = 10, L = 0.1, C = 0.0001, f = 30, U0 = 10, t = 0, then
// omega = Round(f * 2 * 3.1415) = 188; I0 and fi are 0.
stan_obwodu InitialState();

// Frequency bar position 0 .. 800: f = p * 0.1 + 30, omega follows f.
void ustaw_czestotliwosc(stan_obwodu& s, int p);
// Resistance bar position 0 .. 20: R = p * 0.5 + 10.
void ustaw_opor(stan_obwodu& s, int p);
// Inductance bar position 0 .. 150: L = p * 0.001 + 0.05.
void ustaw_indukcyjnosc(stan_obwodu& s, int p);
// Capacitance bar position 0 .. 150: C = p * 0.000001 + 0.00005.
void ustaw_pojemnosc(stan_obwodu& s, int p);
// One timer tick: t grows by 3.1415 / 60.
void krok_czasu(stan_obwodu& s);

// Reactances, impedance and amplitudes at the present omega; stores fi and I0.
// The main window calls it once per tick and per bar change, before drawing.
wynik_obwodu oblicz_obwod(stan_obwodu& s);
// The resonance table for the present R, L and C (independent of f and t).
ResonanceTable krzywa_rezonansowa(const stan_obwodu& s);
// Index of the table point nearest to the present omega, always an index of
// the table (1 .. kCurvePoints): an omega outside the table's 103 .. 817 rad/s
// (never reached from the bars, whose 188 .. 691 rad/s give 29 .. 197), NaN
// included, gives the nearer end, so a caller may index the table with it.
int punkt_pracy(const stan_obwodu& s);
// fi in degrees, as the readout prints it (not stored).
common::Extended stopnie(const stan_obwodu& s);

}  // namespace circuit
