#include "circuit/labels.h"

#include "common/numbers.h"

namespace circuit {

using common::Extended;

namespace {

// Three significant digits, one decimal, then the unit.
std::string WithUnit(Extended x, const char* unit) {
  return common::FloatToStrF(x, common::ffFixed, 3, 1) + unit;
}

}  // namespace

std::string FrequencyCaption(const stan_obwodu& s) {
  return "f = " + common::FloatToStr(s.f) + " [Hz]";
}

std::string ResistanceCaption(const stan_obwodu& s) {
  return "R = " + common::FloatToStrF(s.R, common::ffFixed, 3, 1);
}

std::string InductanceCaption(const stan_obwodu& s) {
  return "L = " + common::FloatToStr(static_cast<Extended>(s.L) * 1000);
}

std::string CapacitanceCaption(const stan_obwodu& s) {
  return "C = " + common::FloatToStr(static_cast<Extended>(s.C) * 1000000);
}

Readout FormatReadout(const stan_obwodu& s, const wynik_obwodu& w) {
  return {WithUnit(s.U0, " [V]"),       WithUnit(s.I0, " [A]"), WithUnit(w.UR, " [V]"),
          WithUnit(w.UC, " [V]"),       WithUnit(w.UL, " [V]"), WithUnit(stopnie(s), " [deg]"),
          WithUnit(s.omega, " [rad/s]")};
}

}  // namespace circuit
