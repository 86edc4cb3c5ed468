// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kinetrak's figures without a window: --set a=, v0= as moves of the track
// bars (whole numbers, a from -5 to 5 m/s², v0 from -10 to 10 m/s), --time
// as "Start" and round(time / 0.0239) ticks, then the three drawing areas at
// their places in the window (App::Figure), as the window would show them.
#include <string>
#include <string_view>
#include <vector>

#include "common/app/figure.h"
#include "motion/app/app.h"

namespace motion {

// The example of --set in --help.
inline constexpr std::string_view kSetExample = "v0=5, a=-2";

// Moves the bars the settings name, in order, on an app whose window has
// been shown. Returns the first setting's error line, or empty.
std::string ApplySettings(App& app, const std::vector<std::string>& settings);

// Starts a run and ticks until `time` (seconds, as given) is reached:
// round(time / kDt) ticks. Refused when a and v0 are both 0, or when the
// run ends before that tick (any time past its end, 1e300 too: the line
// names the last frame's time). Returns the error line, or empty.
std::string RunUntil(App& app, std::string_view time);

// --export: the exit status (common::app::RunFigure).
int ExportFigure(std::string_view program, const common::app::FigureRequest& request);

}  // namespace motion
