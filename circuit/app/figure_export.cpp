// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/figure_export.h"

namespace circuit {

namespace {

using common::app::SettingBar;

// Maps a setting to a bar position by start value and step, then records the figure: f=50.3 is
// position 203, since 30 + 203 · 0.1 = 50.3.
const SettingBar kSettingBars[] = {
    {"f", "freqbar", 0, 800, 30, 0.1, "Hz"},
    {"R", "resbar", 0, 20, 10, 0.5, "Ω"},
    {"L", "indbar", 0, 150, 50, 1, "mH"},
    {"C", "capbar", 0, 150, 50, 1, "µF"},
};

}  // namespace

std::string ApplySettings(App& app, const std::vector<std::string>& settings) {
  return common::app::ApplySettings(app, kSettingBars, settings);
}

int ExportFigure(std::string_view program, const common::app::FigureRequest& request) {
  return common::app::RunFigure(program, request, [&request](common::Recording& figure) {
    App app;
    // The bars can be moved once FormCreate has set the start state.
    app.FormCreate();
    std::string error = ApplySettings(app, request.settings);
    // A refused setting leaves the figure unrecorded.
    if (error.empty()) figure = app.Figure();
    return error;
  });
}

}  // namespace circuit
