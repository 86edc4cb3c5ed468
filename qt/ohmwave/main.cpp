// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave: the series RLC circuit demonstration.
#include "circuit/app/figure_export.h"
#include "circuit/app/texts.h"
#include "common/cli/language_option.h"
#include "common/i18n/language.h"
#include "qt/kit/application.h"
#include "qt/ohmwave/main_window.h"

int main(int argc, char** argv) {
  // The language first: --help, the errors and every window speak it.
  common::SetLanguage(common::StartLanguage(argc, argv));
  // DEMOS_DESKTOP_ID: the desktop entry of packaging/.
  const common::qt::DemoProgram program = {{"ohmwave", circuit::Texts().command_summary},
                                           DEMOS_DESKTOP_ID,
                                           QSize{794, 551 + 22},
                                           circuit::ExportFigure,
                                           false,
                                           circuit::kSetExample};
  return common::qt::RunProgram(argc, argv, program, circuit::CreateMainWindow);
}
