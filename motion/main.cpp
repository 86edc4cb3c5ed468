// kinetrak: constant-acceleration motion on a track, with distance and
// velocity charts.
#include "common/command_line.h"
#include "common/ui/application.h"
#include "motion/ui/main_window.h"

int main(int argc, char** argv) {
  // Options first: --help and --version need no display.
  const common::ProgramIdentity identity = {
      "kinetrak",
      "Straight-line motion with constant acceleration: a car on a track with distance\n"
      "and velocity charts (an interactive demonstration with a Polish interface)."};
  if (const auto exit_code = common::HandleCommandLine(identity, argc, argv)) return *exit_code;
  // The desktop entry the windows belong to (DEMOS_DESKTOP_ID: packaging/).
  QGuiApplication::setDesktopFileName(QStringLiteral(DEMOS_DESKTOP_ID));
  return common::ui::RunDemo(argc, argv, QStringLiteral("kinetrak"), motion::CreateMainWindow);
}
