// kinetrak: constant-acceleration motion on a track, with distance and
// velocity charts.
#include "common/ui/application.h"
#include "motion/ui/main_window.h"

int main(int argc, char** argv) {
  return common::ui::RunDemo(argc, argv, QStringLiteral("kinetrak"), motion::CreateMainWindow,
                             common::ui::Zoom{0, QSize{794, 552 + 22}});
}
