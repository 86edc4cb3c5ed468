#include "circuit/labels.h"

#include "common/numbers.h"

namespace ohmwave {

using common::Extended;

std::string napis_czestotliwosci(const stan_obwodu& s) {
  return "f = " + common::FloatToStr(s.f) + " [Hz]";
}

std::string napis_oporu(const stan_obwodu& s) {
  return "R = " + common::FloatToStrF(s.R, common::ffFixed, 3, 1);
}

std::string napis_indukcyjnosci(const stan_obwodu& s) {
  return "L = " + common::FloatToStr(static_cast<Extended>(s.L) * 1000);
}

std::string napis_pojemnosci(const stan_obwodu& s) {
  return "C = " + common::FloatToStr(static_cast<Extended>(s.C) * 1000000);
}

}  // namespace ohmwave
