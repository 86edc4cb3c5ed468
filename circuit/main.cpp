// ohmwave: the series RLC circuit demonstration.
#include "circuit/ui/main_window.h"
#include "common/command_line.h"
#include "common/ui/application.h"

int main(int argc, char** argv) {
  // Options first: --help and --version need no display.
  const common::ProgramIdentity identity = {
      "ohmwave",
      "A series RLC circuit driven by a sine voltage: resonance curve and waveforms\n"
      "(an interactive demonstration with a Polish interface)."};
  if (const auto exit_code = common::HandleCommandLine(identity, argc, argv)) return *exit_code;
  // The desktop entry the windows belong to (DEMOS_DESKTOP_ID: packaging/).
  QGuiApplication::setDesktopFileName(QStringLiteral(DEMOS_DESKTOP_ID));
  return common::ui::RunDemo(argc, argv, "ohmwave", [] { return circuit::CreateMainWindow(); });
}
