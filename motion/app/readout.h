// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readout memo's three lines and the descriptions for assistive
// technology, in the chosen language (motion/app/texts.h) and the current
// decimal separator.
#include <array>
#include <string>

#include "motion/model.h"

namespace motion {

// " v = 5.00 [m/s]", " s = 13 [m]", " x = 0 [m]" (each without its line
// break): v and s as UpdateFrame left them, x from t.
using ReadoutLines = std::array<std::string, 3>;
ReadoutLines FormatReadout(const MotionState& st);

// For assistive technology: what each panel shows in numbers, as the frame
// UpdateFrame prepared draws it (the car's position and velocity; the
// distance and the velocity reached at time t), and the track bars' values
// with their units ("-2 m/s²", "5 m/s").
std::string TrackDescription(const MotionState& st);
std::string DistanceChartDescription(const MotionState& st);
std::string VelocityChartDescription(const MotionState& st);
std::string AccelerationValue(int position);
// The values "Kopiuj wartości" copies: v0, a, t, v, s and x of the frame
// UpdateFrame prepared, one a line with its unit.
std::string ValuesText(const MotionState& st);
std::string InitialVelocityValue(int position);

}  // namespace motion
