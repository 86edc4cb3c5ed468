#pragma once
// The readout memo's three lines, in the current decimal separator.
#include <array>
#include <string>

#include "motion/model.h"

namespace motion {

// " v = 5.00 [m/s]", " s = 13 [m]", " x = 0 [m]" (each without its line
// break): v and s as UpdateFrame left them, x from t.
using ReadoutLines = std::array<std::string, 3>;
ReadoutLines FormatReadout(const MotionState& st);

}  // namespace motion
