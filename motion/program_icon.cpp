#include "motion/program_icon.h"

#include "common/program_icon.h"

namespace motion {

common::IconArt ProgramIcon() {
  // s = a t^2 / 2 from the origin of the axes to the board's top right.
  constexpr double kLeft = 12.5;
  constexpr double kRight = 28.5;
  constexpr double kBottom = 15.5;
  constexpr double kTop = 4.5;
  std::vector<common::IconPoint> parabola;
  constexpr int kSteps = 20;
  for (int i = 0; i <= kSteps; ++i) {
    const double u = static_cast<double>(i) / kSteps;
    parabola.push_back({kLeft + u * (kRight - kLeft), kBottom - u * u * (kBottom - kTop)});
  }
  return common::ProgramIcon({
      common::FromSize(
          24, common::IconLine(common::clBlack, 1, {{12.5, 4}, {12.5, kBottom}, {29, kBottom}})),
      common::IconLine(common::clBlue, 1.5, parabola),
  });
}

}  // namespace motion
