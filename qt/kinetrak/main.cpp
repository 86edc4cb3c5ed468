// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak: constant-acceleration motion on a track, with distance and
// velocity charts.
#include "common/cli/language_option.h"
#include "common/i18n/language.h"
#include "motion/app/figure_export.h"
#include "motion/app/texts.h"
#include "qt/kinetrak/main_window.h"
#include "qt/kit/application.h"

int main(int argc, char** argv) {
  // The language first: --help, the errors and every window speak it.
  common::SetLanguage(common::StartLanguage(argc, argv));
  // DEMOS_DESKTOP_ID: the desktop entry of packaging/.
  const common::qt::DemoProgram program = {{"kinetrak", motion::Texts().command_summary},
                                           DEMOS_DESKTOP_ID,
                                           QSize{794, 552 + 22},
                                           motion::ExportFigure,
                                           true,
                                           motion::kSetExample};
  return common::qt::RunProgram(argc, argv, program, motion::CreateMainWindow);
}
