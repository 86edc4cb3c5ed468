/*
 * Draws the program's icon from two lines, a black horizontal axis and a red sine wave laid over
 * it.
 */
#include "circuit/program_icon.h"

#include <cmath>
#include <numbers>

#include "common/program_icon.h"

namespace circuit {

common::IconArt ProgramIcon() {
  // One period of a sine around the time axis.
  constexpr double kLeft = 13.5;
  constexpr double kRight = 28.5;
  constexpr double kAxis = 10;
  constexpr double kAmplitude = 4.5;
  std::vector<common::IconPoint> wave;
  constexpr int kSteps = 30;
  // Both ends count, giving 31 points, so the wave ends exactly at kRight.
  for (int i = 0; i <= kSteps; ++i) {
    const double u = static_cast<double>(i) / kSteps;
    wave.push_back(
        {kLeft + u * (kRight - kLeft), kAxis - kAmplitude * std::sin(u * 2 * std::numbers::pi)});
  }
  return common::ProgramIcon({
      common::FromSize(24, common::IconLine(common::clBlack, 1, {{12.5, kAxis}, {29, kAxis}})),
      common::IconLine(common::clRed, 1.5, wave),
  });
}

}  // namespace circuit
