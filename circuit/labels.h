#pragma once
// The captions of the four value labels beside the scroll bars, written with
// the current decimal separator.
#include <string>

#include "circuit/model.h"

namespace ohmwave {

// "f = 30.1 [Hz]"
std::string napis_czestotliwosci(const stan_obwodu& s);
// "R = 10.5" (one decimal)
std::string napis_oporu(const stan_obwodu& s);
// "L = 100" (millihenries)
std::string napis_indukcyjnosci(const stan_obwodu& s);
// "C = 100" (microfarads)
std::string napis_pojemnosci(const stan_obwodu& s);

}  // namespace ohmwave
