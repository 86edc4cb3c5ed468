// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave for Windows: the series RLC circuit demonstration.
#include "circuit/app/app.h"
#include "circuit/app/figure_export.h"
#include "circuit/app/texts.h"
#include "circuit/icon.h"
#include "circuit/info/info_settings.h"
#include "common/i18n/language.h"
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
  const win32::DemoProgram program = {{"ohmwave", circuit::Texts().command_summary},
                                      circuit::ExportFigure,
                                      false,
                                      circuit::kSetExample};
  return win32::RunProgram(args, program, [](const win32::WindowRequest& request) {
    circuit::App app(request.classroom);
    win32::AppWindow window(app, "ohmwave", circuit::ProgramIcon(), request.zoom);
    window.OpenInfoWindow = [&window](common::app::InfoWindow shown) {
      win32::ShowInfoWindow(window.Handle(), circuit::InfoSettings(), shown, window.Scale());
    };
    window.Create();
    return window.Run();
  });
}
