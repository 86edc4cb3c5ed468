// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/readout.h"

#include "common/base/numbers.h"
#include "common/i18n/kit_texts.h"
#include "motion/app/texts.h"

namespace motion {

using common::FillText;

namespace {

// The readout's numbers.
std::string Velocity(const MotionState& st) { return common::FloatToStrF(st.v, 4, 2); }
// The position is worked out from t through polozenie, not read from a stored field, and shown
// without decimals: 6.24 m reads "6".
std::string Position(const MotionState& st) {
  return common::FloatToStrF(polozenie(st, st.t), 4, 0);
}
std::string Time(const MotionState& st) { return common::FloatToStrF(st.t, 4, 2); }

}  // namespace

ReadoutLines FormatReadout(const MotionState& st) {
  const MotionTexts& t = Texts();
  return {FillText(t.velocity_line, {Velocity(st)}),
          FillText(t.distance_line, {common::IntToStr(st.s)}),
          FillText(t.position_line, {Position(st)})};
}

std::string ValuesText(const MotionState& st) {
  // v0 and a are doubles but hold whole bar positions, so the casts lose nothing. The arguments
  // fill the text by position: v0, a, t, v, s, x.
  return FillText(Texts().values_text, {common::IntToStr(static_cast<std::int32_t>(st.v0)),
                                        common::IntToStr(static_cast<std::int32_t>(st.a)), Time(st),
                                        Velocity(st), common::IntToStr(st.s), Position(st)});
}

std::string TrackDescription(const MotionState& st) {
  const MotionTexts& t = Texts();
  // The direction comes from the velocity at t, and a car standing still (v = 0) counts as facing
  // right.
  const bool right = predkosc(st, st.t) >= 0;
  return FillText(t.track_description,
                  {Position(st), Velocity(st), right ? t.facing_right : t.facing_left});
}

std::string DistanceChartDescription(const MotionState& st) {
  return FillText(Texts().distance_description, {Time(st), common::IntToStr(st.s)});
}

std::string VelocityChartDescription(const MotionState& st) {
  return FillText(Texts().velocity_description, {Time(st), Velocity(st)});
}

// Takes the bar's position as it is, because one step of the bar is one m/s².
std::string AccelerationValue(int position) {
  return FillText(Texts().acceleration_value, {common::IntToStr(position)});
}

std::string InitialVelocityValue(int position) {
  return FillText(Texts().initial_velocity_value, {common::IntToStr(position)});
}

}  // namespace motion
