// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every number the circuit program writes as text: the captions of the four
// value labels beside the scroll bars and the readout of the waveform
// panels, in the current decimal separator.
#include <string>

#include "circuit/model.h"

namespace circuit {

// "f = 30.1 [Hz]"
std::string FrequencyCaption(const stan_obwodu& s);
// "R = 10.5" (one decimal)
std::string ResistanceCaption(const stan_obwodu& s);
// "L = 100" (millihenries)
std::string InductanceCaption(const stan_obwodu& s);
// "C = 100" (microfarads)
std::string CapacitanceCaption(const stan_obwodu& s);

// The numbers of the readout panel, each with its unit as the panel shows
// it: three significant digits, one decimal ("10.0 [V]", "-73.8 [deg]").
struct Readout {
  std::string U0;     // supply amplitude, " [V]"
  std::string I0;     // current amplitude, " [A]"
  std::string UR;     // resistor voltage amplitude, " [V]"
  std::string UC;     // capacitor voltage amplitude, " [V]"
  std::string UL;     // coil voltage amplitude, " [V]"
  std::string fi;     // phase shift in degrees, " [deg]"
  std::string omega;  // angular frequency, " [rad/s]"

  bool operator==(const Readout&) const = default;
};

// The readout for the state and what oblicz_obwod computed from it.
Readout FormatReadout(const stan_obwodu& s, const wynik_obwodu& w);

// For assistive technology: each bar's value with its unit, as its label
// shows the number ("50,3 Hz", "10,5 Ω", "100 mH", "100 µF"), and what the
// drawing area shows in numbers: the readout and the operating point on the
// resonance curve.
std::string FrequencyValue(const stan_obwodu& s);
std::string ResistanceValue(const stan_obwodu& s);
std::string InductanceValue(const stan_obwodu& s);
std::string CapacitanceValue(const stan_obwodu& s);
std::string DrawingDescription(const stan_obwodu& s, const wynik_obwodu& w);

}  // namespace circuit
