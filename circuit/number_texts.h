// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers the circuit program writes as text, in the current decimal
// separator: the four bar values as their labels show them and the readout
// of the waveform panels. The words around them belong to the app layer's
// text table (circuit/app/captions.h).
#include <string>

#include "circuit/model.h"

namespace circuit {

// "30.1" (hertz, general format), "10.5" (ohms, one decimal), "100"
// (millihenries), "100" (microfarads).
std::string FrequencyNumber(const stan_obwodu& s);
std::string ResistanceNumber(const stan_obwodu& s);
std::string InductanceNumber(const stan_obwodu& s);
std::string CapacitanceNumber(const stan_obwodu& s);
// A readout number: three significant digits, one decimal ("-73.8").
std::string ReadoutNumber(common::Extended x);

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

}  // namespace circuit
