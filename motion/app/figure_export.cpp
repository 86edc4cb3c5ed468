// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/figure_export.h"

#include <algorithm>
#include <cmath>

#include "common/app/figure.h"
#include "common/base/numbers.h"
#include "common/cli/command_line.h"
#include "common/i18n/kit_texts.h"

namespace motion {

namespace {

using common::app::SettingBar;

// The ranges repeat the reach of 5 and 10 that form.cpp gives the two track bars, so a change to a
// bar must be made in both places.
const SettingBar kSettingBars[] = {
    {"a", "suwak1", -5, 5, -5, 1, "m/s²"},
    {"v0", "suwak2", -10, 10, -10, 1, "m/s"},
};

}  // namespace

std::string ApplySettings(App& app, const std::vector<std::string>& settings) {
  return common::app::ApplySettings(app, kSettingBars, settings);
}

std::string RunUntil(App& app, std::string_view time) {
  const common::KitTexts& t = common::KitText();
  // A comma counts as the decimal point ("20,5" is read as 20.5). Only the copy is changed, so an
  // error line quotes the time as it was given.
  std::string text(time);
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0;
  // "inf" is refused here, while 1e300 is finite and goes on to the tick limit.
  if (!common::app::ParseDecimal(text, value) || !std::isfinite(value) || value < 0)
    return common::FillText(t.time_malformed, {common::QuotedArgument(time)});
  if (app.Position("suwak1") == 0 && app.Position("suwak2") == 0)
    return std::string(t.time_without_motion);
  // Every run ends within 14 s, long before this many ticks: a larger time
  // is one the run does not reach, however large.
  constexpr double kTickLimit = 1e9;
  // 3.5 / 0.0239 = 146.4 gives 146 ticks. The quotient is capped before rounding because lround
  // has no defined result for a value that long cannot hold.
  const long ticks = std::lround(std::min(value / kDt, kTickLimit));
  app.Command("Start1");
  for (long tick = 0; tick < ticks; ++tick) {
    // Tested before a tick, not after it, so a run that ends exactly on the last tick asked for
    // still succeeds.
    if (!app.Timer().enabled) {
      return common::FillText(
          t.time_unreachable,
          {common::QuotedArgument(time),
           common::app::PlainNumber(app.ShownState().t, 4, common::DecimalSeparator())});
    }
    app.Tick();
  }
  return {};
}

int ExportFigure(std::string_view program, const common::app::FigureRequest& request) {
  return common::app::RunFigure(program, request, [&request](common::Recording& figure) {
    App app;
    app.FormCreate();
    // Settings come before the run, since "Start" locks the bars.
    std::string error = ApplySettings(app, request.settings);
    if (error.empty() && request.time) error = RunUntil(app, *request.time);
    if (error.empty()) figure = app.Figure();
    return error;
  });
}

}  // namespace motion
