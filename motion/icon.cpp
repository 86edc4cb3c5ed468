// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/icon.h"

#include "common/gfx/icon_design.h"

namespace motion {

common::IconArt ProgramIcon() {
  // s = a t^2 / 2 from the origin of the axes to the board's top right.
  constexpr double kLeft = 12.5;
  constexpr double kRight = 28.5;
  constexpr double kBottom = 15.5;
  constexpr double kTop = 4.5;
  return common::ProgramIcon({
      common::FromSize(
          24, common::IconLine(common::clBlack, 1, {{12.5, 4}, {12.5, kBottom}, {29, kBottom}})),
      common::IconCurve(common::clBlue, 1.5, kLeft, kRight, 20,
                        [](double x) {
                          const double t = (x - kLeft) / (kRight - kLeft);
                          return kBottom - t * t * (kBottom - kTop);
                        }),
  });
}

}  // namespace motion
