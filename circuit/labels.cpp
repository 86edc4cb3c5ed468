// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/labels.h"

#include "common/numbers.h"

namespace circuit {

using common::Extended;

namespace {

// The readout's numbers: three significant digits, one decimal.
std::string ReadoutNumber(Extended x) { return common::FloatToStrF(x, common::ffFixed, 3, 1); }

// The numbers of the four bar labels.
std::string Frequency(const stan_obwodu& s) { return common::FloatToStr(s.f); }
// Fixed format with one decimal, so 10 ohms reads "10.0", while the other three bar numbers drop
// trailing zeros.
std::string Resistance(const stan_obwodu& s) {
  return common::FloatToStrF(s.R, common::ffFixed, 3, 1);
}
// Widened before multiplying, so the product is not rounded to double first; 0.1 H gives "100".
std::string Millihenries(const stan_obwodu& s) {
  return common::FloatToStr(static_cast<Extended>(s.L) * 1000);
}
// Farads times 1000000: 0.0001 F gives "100".
std::string Microfarads(const stan_obwodu& s) {
  return common::FloatToStr(static_cast<Extended>(s.C) * 1000000);
}

}  // namespace

// The only one of the four captions that carries its unit; the other units stand in labels of
// their own in the window.
std::string FrequencyCaption(const stan_obwodu& s) { return "f = " + Frequency(s) + " [Hz]"; }

std::string ResistanceCaption(const stan_obwodu& s) { return "R = " + Resistance(s); }

std::string InductanceCaption(const stan_obwodu& s) { return "L = " + Millihenries(s); }

std::string CapacitanceCaption(const stan_obwodu& s) { return "C = " + Microfarads(s); }

// The values fill Readout by position, and all are strings, so a swap would still compile. UC
// comes before UL here, unlike in wynik_obwodu. I0 and fi are read from the state, so oblicz_obwod
// must have run on it.
Readout FormatReadout(const stan_obwodu& s, const wynik_obwodu& w) {
  return {ReadoutNumber(s.U0) + " [V]",       ReadoutNumber(s.I0) + " [A]",
          ReadoutNumber(w.UR) + " [V]",       ReadoutNumber(w.UC) + " [V]",
          ReadoutNumber(w.UL) + " [V]",       ReadoutNumber(stopnie(s)) + " [deg]",
          ReadoutNumber(s.omega) + " [rad/s]"};
}

// The four value texts share their number helpers with the captions, so both show the same digits.
std::string FrequencyValue(const stan_obwodu& s) { return Frequency(s) + " Hz"; }

std::string ResistanceValue(const stan_obwodu& s) { return Resistance(s) + " \u03A9"; }

std::string InductanceValue(const stan_obwodu& s) { return Millihenries(s) + " mH"; }

std::string CapacitanceValue(const stan_obwodu& s) { return Microfarads(s) + " \u00B5F"; }

// Like FormatReadout, needs I0 and fi already stored by oblicz_obwod.
std::string DrawingDescription(const stan_obwodu& s, const wynik_obwodu& w) {
  return "Amplitudy: U0 = " + ReadoutNumber(s.U0) + " V, I0 = " + ReadoutNumber(s.I0) +
         " A, URmax = " + ReadoutNumber(w.UR) + " V, UCmax = " + ReadoutNumber(w.UC) +
         " V, ULmax = " + ReadoutNumber(w.UL) +
         " V. Przesunięcie fazowe \u03C6 = " + ReadoutNumber(stopnie(s)) +
         "\u00B0, częstość \u03C9 = " + ReadoutNumber(s.omega) +
         " rad/s. Punkt pracy na krzywej rezonansowej: f = " + FrequencyValue(s) +
         ", I0 = " + ReadoutNumber(s.I0) + " A.";
}

}  // namespace circuit
