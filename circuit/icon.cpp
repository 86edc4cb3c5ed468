// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/icon.h"

#include <cmath>
#include <numbers>

#include "common/gfx/icon_design.h"

namespace circuit {

// Builds the program's icon by giving the shared icon builder two drawings for the board: a thin
// black axis line and a red sine curve.
common::IconArt ProgramIcon() {
  // One period of a sine around the time axis.
  constexpr double kLeft = 13.5;
  constexpr double kRight = 28.5;
  constexpr double kAxis = 10;
  constexpr double kAmplitude = 4.5;
  return common::ProgramIcon({
      common::FromSize(24, common::IconLine(common::clBlack, 1, {{12.5, kAxis}, {29, kAxis}})),
      common::IconCurve(common::clRed, 1.5, kLeft, kRight, 30,
                        [](double x) {
                          const double phase = (x - kLeft) / (kRight - kLeft);
                          // Rows grow downwards, so the sine is subtracted: x = 17.25 gives phase
                          // 0.25 and row 5.5, the crest above the axis.
                          return kAxis - kAmplitude * std::sin(phase * 2 * std::numbers::pi);
                        }),
  });
}

}  // namespace circuit
