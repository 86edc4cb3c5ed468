// ohmwave: the series RLC circuit demonstration.
#include "circuit/ui/main_window.h"
#include "common/ui/application.h"

int main(int argc, char** argv) {
  return common::ui::RunDemo(
      argc, argv, "ohmwave", [] { return circuit::CreateMainWindow(); },
      common::ui::Zoom{0, QSize{794, 551 + 22}});
}
