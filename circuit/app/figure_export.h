// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ohmwave's figures without a window: --set f=, R=, L=, C= as moves of the
// bars they name (each value one the bar reaches exactly: f 30 to 110 Hz in
// steps of 0.1, R 10 to 20 Ω in steps of 0.5, L 50 to 200 mH and C 50 to
// 200 µF in whole steps), then the drawing area, 600 x 520, as the window
// would show it right after those moves.
#include <string>
#include <string_view>
#include <vector>

#include "circuit/app/app.h"
#include "common/app/figure.h"

namespace circuit {

// The example of --set in --help.
inline constexpr std::string_view kSetExample = "f=50.3";

// Moves the bars the settings name, in order, on an app whose window has
// been shown. Returns the first setting's error line, or empty.
std::string ApplySettings(App& app, const std::vector<std::string>& settings);

// --export: the exit status (common::app::RunFigure).
int ExportFigure(std::string_view program, const common::app::FigureRequest& request);

}  // namespace circuit
