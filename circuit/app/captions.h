// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a bar move writes: the captions of the four value labels, each
// bar's value with its unit for assistive technology, and the description
// of the drawing area's numbers, in the chosen language (circuit/app/texts.h)
// and the current decimal separator.
#include <string>

#include "circuit/model.h"

namespace circuit {

// "f = 30.1 [Hz]", "R = 10.5", "L = 100" (millihenries), "C = 100" (microfarads).
std::string FrequencyCaption(const stan_obwodu& s);
std::string ResistanceCaption(const stan_obwodu& s);
std::string InductanceCaption(const stan_obwodu& s);
std::string CapacitanceCaption(const stan_obwodu& s);

// "50,3 Hz", "10,5 Ω", "100 mH", "100 µF".
std::string FrequencyValue(const stan_obwodu& s);
std::string ResistanceValue(const stan_obwodu& s);
std::string InductanceValue(const stan_obwodu& s);
std::string CapacitanceValue(const stan_obwodu& s);

// What the drawing area shows in numbers: the readout and the operating
// point on the resonance curve.
std::string DrawingDescription(const stan_obwodu& s, const wynik_obwodu& w);

}  // namespace circuit
