// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/readout.h"

#include "common/numbers.h"

namespace motion {

namespace {

// The readout's numbers.
std::string Velocity(const MotionState& st) {
  // Reads the stored st.v, so UpdateFrame must have run for the current t; a v of 17.17 gives
  // "17.17".
  return common::FloatToStrF(st.v, common::ffFixed, 4, 2);
}
std::string Position(const MotionState& st) {
  // Worked out afresh from t and shown without decimals: 19.48 m reads "19".
  return common::FloatToStrF(polozenie(st, st.t), common::ffFixed, 4, 0);
}
std::string Time(const MotionState& st) { return common::FloatToStrF(st.t, common::ffFixed, 4, 2); }

}  // namespace

ReadoutLines FormatReadout(const MotionState& st) {
  return {" v = " + Velocity(st) + " [m/s]", " s = " + common::IntToStr(st.s) + " [m]",
          " x = " + Position(st) + " [m]"};
}

std::string TrackDescription(const MotionState& st) {
  // The direction comes from t but the printed velocity from st.v, so the two agree only after
  // UpdateFrame. Exactly zero counts as right, as when v0 = 4, a = -2 and t = 2.
  const bool right = predkosc(st, st.t) >= 0;
  return "Samochód w położeniu x = " + Position(st) + " m, prędkość v = " + Velocity(st) +
         " m/s, zwrócony w " + (right ? "prawo." : "lewo.");
}

std::string DistanceChartDescription(const MotionState& st) {
  return "Po czasie t = " + Time(st) + " s droga s = " + common::IntToStr(st.s) + " m.";
}

std::string VelocityChartDescription(const MotionState& st) {
  return "Po czasie t = " + Time(st) + " s prędkość v = " + Velocity(st) + " m/s.";
}

std::string AccelerationValue(int position) { return common::IntToStr(position) + " m/s\u00B2"; }

std::string InitialVelocityValue(int position) { return common::IntToStr(position) + " m/s"; }

}  // namespace motion
