// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave: the series RLC circuit demonstration.
#include "circuit/ui/main_window.h"
#include "common/ui/application.h"

int main(int argc, char** argv) {
  // DEMOS_DESKTOP_ID: the desktop entry of packaging/.
  const common::ui::DemoProgram program = {
      {"ohmwave",
       "A series RLC circuit driven by a sine voltage: resonance curve and waveforms\n"
       "(an interactive demonstration with a Polish interface)."},
      DEMOS_DESKTOP_ID,
      QSize{794, 551 + 22}};
  return common::ui::RunProgram(argc, argv, program, [] { return circuit::CreateMainWindow(); });
}
