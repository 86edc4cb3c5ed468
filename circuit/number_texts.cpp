// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/number_texts.h"

#include "common/base/numbers.h"

namespace circuit {

using common::Extended;

// Serves each field of the readout, so the panel's numbers share one format.
std::string ReadoutNumber(Extended x) { return common::FloatToStrF(x, 3, 1); }

std::string FrequencyNumber(const stan_obwodu& s) { return common::FloatToStr(s.f); }

std::string ResistanceNumber(const stan_obwodu& s) { return common::FloatToStrF(s.R, 3, 1); }

// Widened first, so the product is not rounded to double before it is written.
std::string InductanceNumber(const stan_obwodu& s) {
  return common::FloatToStr(static_cast<Extended>(s.L) * 1000);
}

std::string CapacitanceNumber(const stan_obwodu& s) {
  return common::FloatToStr(static_cast<Extended>(s.C) * 1000000);
}

// Filled by position, with UC before UL. Needs oblicz_obwod to have stored I0 and fi in the state.
Readout FormatReadout(const stan_obwodu& s, const wynik_obwodu& w) {
  return {ReadoutNumber(s.U0) + " [V]",       ReadoutNumber(s.I0) + " [A]",
          ReadoutNumber(w.UR) + " [V]",       ReadoutNumber(w.UC) + " [V]",
          ReadoutNumber(w.UL) + " [V]",       ReadoutNumber(stopnie(s)) + " [deg]",
          ReadoutNumber(s.omega) + " [rad/s]"};
}

}  // namespace circuit
