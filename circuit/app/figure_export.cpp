// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/figure_export.h"

#include "common/cli/command_line.h"
#include "common/i18n/kit_texts.h"

namespace circuit {

namespace {

using common::app::SettingBar;

const SettingBar kSettingBars[] = {
    {"f", "freqbar", 0, 800, 30, 0.1},
    {"R", "resbar", 0, 20, 10, 0.5},
    {"L", "indbar", 0, 150, 50, 1},
    {"C", "capbar", 0, 150, 50, 1},
};

}  // namespace

std::string ApplySettings(App& app, const std::vector<std::string>& settings) {
  const common::KitTexts& t = common::KitText();
  using common::app::PlainNumber;
  for (const std::string& setting : settings) {
    const auto split = common::app::SplitSetting(setting);
    if (!split) return common::FillText(t.setting_malformed, {common::QuotedArgument(setting)});
    const SettingBar* bar = nullptr;
    for (const SettingBar& b : kSettingBars)
      if (b.setting == split->first) bar = &b;
    if (!bar) {
      return common::FillText(t.setting_unknown,
                              {common::QuotedArgument(split->first), "f, R, L, C"});
    }
    const std::optional<int> position = common::app::PositionFor(*bar, split->second);
    if (!position) {
      return common::FillText(
          t.setting_unreachable,
          {common::QuotedArgument(setting), PlainNumber(bar->first),
           PlainNumber(bar->first + bar->step * (bar->max - bar->min)), PlainNumber(bar->step)});
    }
    app.BarMoved(bar->bar, *position);
  }
  return {};
}

int ExportFigure(std::string_view program, const common::app::FigureRequest& request) {
  return common::app::RunFigure(program, request, [&request](common::Recording& figure) {
    App app;
    app.FormCreate();
    std::string error = ApplySettings(app, request.settings);
    if (error.empty()) figure = app.Figure();
    return error;
  });
}

}  // namespace circuit
