#include "motion/readout.h"

#include "common/numbers.h"

namespace motion {

ReadoutLines FormatReadout(const MotionState& st) {
  return {" v = " + common::FloatToStrF(st.v, common::ffFixed, 4, 2) + " [m/s]",
          " s = " + common::IntToStr(st.s) + " [m]",
          " x = " + common::FloatToStrF(polozenie(st, st.t), common::ffFixed, 4, 0) + " [m]"};
}

}  // namespace motion
