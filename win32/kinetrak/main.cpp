// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak for Windows: constant-acceleration motion on a track, with
// distance and velocity charts.
#include "common/i18n/language.h"
#include "motion/app/app.h"
#include "motion/app/figure_export.h"
#include "motion/app/texts.h"
#include "motion/icon.h"
#include "motion/info/info_settings.h"
#include "win32/infowin/info_windows.h"
#include "win32/kit/app_window.h"
#include "win32/kit/fonts.h"
#include "win32/kit/program.h"

int main() {
  const std::vector<std::string> args = win32::CommandLineArguments();
  // The language first: --help, the errors and every window speak it.
  common::SetLanguage(win32::StartLanguage(args));
  // The figures and the windows are drawn in the faces built in.
  win32::RegisterFaces();
  const win32::DemoProgram program = {{"kinetrak", motion::Texts().command_summary},
                                      motion::ExportFigure,
                                      true,
                                      motion::kSetExample};
  return win32::RunProgram(args, program, [](const win32::WindowRequest& request) {
    motion::App app(request.classroom);
    win32::AppWindow window(app, "kinetrak", motion::ProgramIcon(), request.zoom);
    window.OpenInfoWindow = [&window](common::app::InfoWindow shown) {
      win32::ShowInfoWindow(window.Handle(), motion::InfoSettings(), shown, window.Scale());
    };
    window.Create();
    return window.Run();
  });
}
