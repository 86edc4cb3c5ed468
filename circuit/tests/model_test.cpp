// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "circuit/app/captions.h"
#include "circuit/number_texts.h"
#include "common/base/numbers.h"

namespace circuit {
namespace {

// Checks the circuit model by moving its bars to integer positions and comparing the state,
// currents, voltages and table entries with known figures. A test builds a stan_obwodu, changes it
// through the setters and calls oblicz_obwod, which returns reactances and voltages but leaves I0
// and fi in the state, so their computed values are read after that call. The resonance table and
// the operating point are tied together by omega = 3 k + 100. The caption tests also change the
// shared decimal separator, which their fixture puts back.
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();  // not checked

// The state the four bar positions give, starting from the initial values.
stan_obwodu StateForBars(int pf, int pr, int pl, int pc) {
  stan_obwodu s = InitialState();
  ustaw_czestotliwosc(s, pf);
  ustaw_opor(s, pr);
  ustaw_indukcyjnosc(s, pl);
  ustaw_pojemnosc(s, pc);
  return s;
}

// A value given to a number of decimals: the tolerance is half a unit of the
// last digit given.
struct Figure {
  // A Figure written as {} in a table keeps this NaN, which marks the quantity as one the case
  // says nothing about.
  double value = kUnchecked;
  double tolerance = 0;
};
// D(53.1915, 4) accepts 53.1915 within 0.00005. D(18.8, 10) stands for an exact product, 188 *
// 0.1, and leaves room for binary rounding only.
Figure D(double v, int decimals) { return {v, 0.5 * std::pow(10.0, -decimals)}; }

void ExpectFigure(const char* name, Figure expected, double actual) {
  // This has to come before the comparison: NaN is near no number, so EXPECT_NEAR would fail for
  // every figure left out.
  if (std::isnan(expected.value)) return;
  EXPECT_NEAR(actual, expected.value, expected.tolerance) << name;
}

TEST(CircuitModelTest, InitialValuesEqualTheBarsInitialPositions) {
  const stan_obwodu s = InitialState();
  EXPECT_EQ(s.R, 10.0);
  EXPECT_EQ(s.L, 0.1);
  EXPECT_EQ(s.C, 0.0001);
  EXPECT_EQ(s.f, 30.0);
  EXPECT_EQ(s.U0, 10.0);
  EXPECT_EQ(s.t, 0.0);
  EXPECT_EQ(s.omega, 188.0);
  EXPECT_EQ(s.I0, 0.0);
  EXPECT_EQ(s.fi, 0.0);

  // Compared with EXPECT_EQ, not within a tolerance: a setter at its initial position must give
  // the very same double as InitialState, or the first touch of a bar would shift the value.
  const stan_obwodu from_bars = StateForBars(0, 0, 50, 50);
  EXPECT_EQ(from_bars.R, s.R);
  EXPECT_EQ(from_bars.L, s.L);
  EXPECT_EQ(from_bars.C, s.C);
  EXPECT_EQ(from_bars.f, s.f);
  EXPECT_EQ(from_bars.omega, s.omega);
}

// Every figure of the circuit's edge cases, to the digits they are known to.
TEST(CircuitModelTest, EdgeCases) {
  struct Case {
    const char* name;
    int pf, pr, pl, pc;  // bar positions
    double f, omega;
    // The nearest whole number to (omega - 100) / 3: omega 188 gives 29.33 and so 29, omega 189
    // gives 29.67 and so 30.
    int k;  // punkt_pracy
    // For the initial state XL = 188 * 0.1 = 18.8 and XC = 1 / (188 * 0.0001) = 53.19. With R = 10
    // that makes Z = 35.816, I0 = 10 / Z = 0.2792 and fi = atan((XL - XC) / R) = -1.2878.
    Figure XL, XC, Z, fi, stopnie, I0, UR, UL, UC;
  };
  const Case cases[] = {
      {"initial state", 0, 0, 50, 50, 30.0, 188, 29, D(18.8, 10), D(53.1915, 4), D(35.816, 3),
       D(-1.2878, 4), D(-73.79, 2), D(0.27921, 5), D(2.792, 3), D(5.249, 3), D(14.851, 3)},
      {"frequency at its maximum",
       800,
       0,
       50,
       50,
       110.0,
       691,
       197,
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {}},
      {"near resonance, 50.3 Hz",
       203,
       0,
       50,
       50,
       50.3,
       316,
       72,
       {},
       {},
       D(10.0001, 4),
       D(-0.00456, 5),
       {},
       D(0.99999, 5),
       {},
       {},
       {}},
      {"frequency position 1", 1, 0, 50, 50, 30.1, 189, 30, {}, {}, {}, {}, {}, {}, {}, {}, {}},
      {"frequency position 2", 2, 0, 50, 50, 30.2, 190, 30, {}, {}, {}, {}, {}, {}, {}, {}, {}},
      {"frequency position 3, same omega",
       3,
       0,
       50,
       50,
       30.3,
       190,
       30,
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {},
       {}},
      {"largest L and C at 110 Hz",
       800,
       0,
       150,
       150,
       110.0,
       691,
       197,
       {},
       {},
       {},
       D(1.4946, 4),
       D(85.64, 2),
       D(0.07614, 5),
       {},
       {},
       {}},
      {"same with R = 20: smallest current",
       800,
       20,
       150,
       150,
       110.0,
       691,
       197,
       {},
       {},
       {},
       {},
       {},
       D(0.07548, 5),
       {},
       {},
       {}},
      {"smallest L and C at 30 Hz",
       0,
       0,
       0,
       0,
       30.0,
       188,
       29,
       {},
       {},
       {},
       D(-1.4680, 4),
       D(-84.12, 2),
       {},
       {},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Not const, since oblicz_obwod below writes I0 and fi into it.
    stan_obwodu s = StateForBars(c.pf, c.pr, c.pl, c.pc);
    EXPECT_DOUBLE_EQ(s.f, c.f);
    // Omega is 2 pi f rounded to the nearest whole number, not cut off: 30.2 Hz gives 189.75 and
    // so 190, and 30.3 Hz gives 190.4 and so 190 again.
    EXPECT_EQ(s.omega, c.omega);
    EXPECT_EQ(punkt_pracy(s), c.k);
    // Must run before s.fi, s.I0 and stopnie(s) are read below; punkt_pracy above needs nothing
    // but omega.
    const wynik_obwodu w = oblicz_obwod(s);
    ExpectFigure("XL", c.XL, w.XL);
    ExpectFigure("XC", c.XC, w.XC);
    ExpectFigure("Z", c.Z, w.Z);
    ExpectFigure("fi", c.fi, s.fi);
    ExpectFigure("stopnie", c.stopnie, static_cast<double>(stopnie(s)));
    ExpectFigure("I0", c.I0, s.I0);
    ExpectFigure("UR", c.UR, w.UR);
    ExpectFigure("UL", c.UL, w.UL);
    ExpectFigure("UC", c.UC, w.UC);
  }
}

TEST(CircuitModelTest, ComputedQuantitiesHangTogether) {
  // Across the corners of the reachable ranges: Z is at least R, the voltage
  // amplitudes follow from I0 and fi says which reactance dominates.
  for (int pf : {0, 203, 800})
    for (int pr : {0, 20})
      for (int pl : {0, 150})
        for (int pc : {0, 150}) {
          stan_obwodu s = StateForBars(pf, pr, pl, pc);
          const wynik_obwodu w = oblicz_obwod(s);
          SCOPED_TRACE(testing::Message() << pf << " " << pr << " " << pl << " " << pc);
          EXPECT_GE(w.Z, s.R);
          EXPECT_NEAR(s.I0 * w.Z, s.U0, 1e-12);
          EXPECT_NEAR(w.UR, s.I0 * s.R, 1e-12);
          // Compares two truth values, so it checks both directions: fi is positive when the coil
          // dominates and not positive otherwise.
          EXPECT_EQ(s.fi > 0, w.XL > w.XC);
          // The smallest current is 0.07548, at 110 Hz with R = 20, L = 0.2 and C = 0.0002, just
          // above this bound.
          EXPECT_GT(s.I0, 0.0754);
          // The current would reach U0 / R = 1 only at exact resonance. L = 0.05 with C = 0.0002
          // resonates at omega 316.23, and position 203 gives 316, so the current comes very close
          // to 1 but stays below it.
          EXPECT_LT(s.I0, 1.0);
        }
}

TEST(CircuitModelTest, OmegaIsAWholeNumberFollowingTheFrequencyOnly) {
  double previous = 0;
  for (int p = 0; p <= 800; ++p) {
    stan_obwodu s = InitialState();
    ustaw_czestotliwosc(s, p);
    EXPECT_EQ(s.omega, std::floor(s.omega)) << p;
    // Not strictly greater, because neighbouring positions can round to the same omega, as
    // positions 2 and 3 do.
    EXPECT_GE(s.omega, previous) << p;
    const int k = punkt_pracy(s);
    EXPECT_GE(k, 29);
    EXPECT_LE(k, 197);
    previous = s.omega;
  }

  // From here on everything except the frequency changes, including the time and the computed
  // results, and omega must come out untouched.
  stan_obwodu s = StateForBars(400, 0, 50, 50);
  const double omega = s.omega;
  ustaw_opor(s, 20);
  ustaw_indukcyjnosc(s, 150);
  ustaw_pojemnosc(s, 0);
  krok_czasu(s);
  oblicz_obwod(s);
  EXPECT_EQ(s.omega, omega);
}

TEST(CircuitModelTest, SettersCoverTheirRanges) {
  struct Case {
    void (*setter)(stan_obwodu&, int);
    int p;
    // A pointer to member, so that a row can name both the setter and the field it is expected to
    // change.
    double stan_obwodu::*field;
    double expected;
  };
  const Case cases[] = {
      {ustaw_opor, 0, &stan_obwodu::R, 10.0},
      {ustaw_opor, 1, &stan_obwodu::R, 10.5},
      {ustaw_opor, 20, &stan_obwodu::R, 20.0},
      {ustaw_indukcyjnosc, 0, &stan_obwodu::L, 0.05},
      {ustaw_indukcyjnosc, 50, &stan_obwodu::L, 0.1},
      {ustaw_indukcyjnosc, 150, &stan_obwodu::L, 0.2},
      {ustaw_pojemnosc, 0, &stan_obwodu::C, 0.00005},
      {ustaw_pojemnosc, 50, &stan_obwodu::C, 0.0001},
      {ustaw_pojemnosc, 150, &stan_obwodu::C, 0.0002},
      {ustaw_czestotliwosc, 0, &stan_obwodu::f, 30.0},
      {ustaw_czestotliwosc, 800, &stan_obwodu::f, 110.0},
  };
  for (const Case& c : cases) {
    stan_obwodu s = InitialState();
    c.setter(s, c.p);
    // Allows a few units in the last place, because a value reached by steps, such as 30 + 800 *
    // 0.1, need not be the same double as the literal.
    EXPECT_DOUBLE_EQ(s.*c.field, c.expected) << c.p;
  }
}

TEST(CircuitModelTest, ResonanceTable) {
  struct Case {
    const char* name;
    int pr, pl, pc;
    int first, last, peak, peak_from, peak_to;  // entries 1, 239, the peak and where
  };
  // The peak is 140 * U0 / R: 140 for R = 10 and 70 for R = 20. It lies at omega = 1 / sqrt(L C),
  // which is 316.2 or entry 72.1 in the first case and 158.1 or entry 19.4 in the second. Rounding
  // to whole pixels flattens the top over a few neighbouring entries.
  const Case cases[] = {
      {"initial R, L, C", 0, 50, 50, 16, 20, 140, 71, 73},
      {"R = 20, L = 0.2, C = 0.0002", 20, 150, 150, 41, 9, 70, 18, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResonanceTable k = krzywa_rezonansowa(StateForBars(0, c.pr, c.pl, c.pc));
    EXPECT_EQ(k[1], c.first);
    EXPECT_EQ(k[kCurvePoints], c.last);
    // Entries count from 1, so index 0 is not looked at.
    for (int i = 1; i <= kCurvePoints; ++i) {
      if (i >= c.peak_from && i <= c.peak_to)
        EXPECT_EQ(k[i], c.peak) << i;
      else
        EXPECT_LT(k[i], c.peak) << i;
    }
  }
  // The operating point's entry at the start.
  EXPECT_EQ(krzywa_rezonansowa(InitialState())[29], 39);
}

// Where omega lies exactly on a table point (omega = 3 k + 100), the curve
// passes through the operating point: the entry is the current oblicz_obwod
// computes, in pixels. A table computed at a shifted omega fails here on the
// curve's flanks.
TEST(CircuitModelTest, ResonanceTableMeetsTheOperatingPoint) {
  for (int pr : {0, 20})
    for (int pl : {0, 50, 150})
      for (int pc : {0, 50, 150}) {
        // One table serves the whole frequency loop, since it depends on R, L and C alone.
        const ResonanceTable table = krzywa_rezonansowa(StateForBars(0, pr, pl, pc));
        for (int pf = 0; pf <= 800; ++pf) {
          stan_obwodu s = StateForBars(pf, pr, pl, pc);
          // Omega 190 is 90 above 100 and lies on entry 30. Omega 188 falls between two entries,
          // where table and current may rightly differ, so it is skipped.
          if (static_cast<int>(s.omega - 100) % 3 != 0) continue;
          oblicz_obwod(s);
          const int k = punkt_pracy(s);
          // Scaled in Extended and rounded with common::Round, so that values near half a pixel
          // agree with the table too. ASSERT stops at the first mismatch instead of reporting
          // hundreds.
          ASSERT_EQ(table[k], common::Round(140 * static_cast<common::Extended>(s.I0)))
              << "R " << pr << ", L " << pl << ", C " << pc << ", omega " << s.omega;
        }
      }
}

// The operating point indexes the table for any omega, also one no bar gives.
TEST(CircuitModelTest, OperatingPointStaysInsideTheTable) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Omega 818.6 would round to entry 240 and is held at 239; omega 0 would give -33 and is held at
  // 1. The infinities go to the nearer end and NaN goes to 1, so a conversion to int must not
  // happen before the limits are applied.
  const struct {
    double omega;
    int k;
  } cases[] = {
      {103, 1}, {104.4, 1},   {816, 239},  {817, 239},   {0, 1},      {-1e300, 1}, {102, 1},
      {50, 1},  {818.6, 239}, {2000, 239}, {1e300, 239}, {kInf, 239}, {-kInf, 1},  {kUnchecked, 1},
  };
  for (const auto& c : cases) {
    stan_obwodu s = InitialState();
    // Written directly, because the frequency setter cannot produce these values.
    s.omega = c.omega;
    EXPECT_EQ(punkt_pracy(s), c.k) << c.omega;
  }
}

TEST(CircuitModelTest, ResonanceTableDependsOnRLCOnly) {
  stan_obwodu s = InitialState();
  const ResonanceTable before = krzywa_rezonansowa(s);
  ustaw_czestotliwosc(s, 800);
  krok_czasu(s);
  oblicz_obwod(s);
  EXPECT_EQ(krzywa_rezonansowa(s), before);
  // One step of R, from 10 to 10.5, lowers the peak from 140 to 133, enough to show in whole
  // pixels.
  ustaw_opor(s, 1);
  EXPECT_NE(krzywa_rezonansowa(s), before);
}

TEST(CircuitModelTest, ResonanceEntriesStayInsideThePanelFrame) {
  // Entries 7 .. 140 keep the curve on rows 10 .. 143 of the panel.
  int smallest = 1000, largest = 0;
  // Every fifth position and then max itself. The loop stops short of max so that it is not listed
  // twice: 150 gives 0, 5, ..., 145, 150.
  auto positions = [](int max) {
    std::vector<int> p;
    for (int i = 0; i < max; i += 5) p.push_back(i);
    p.push_back(max);
    return p;
  };
  for (int pr = 0; pr <= 20; ++pr)
    for (int pl : positions(150))
      for (int pc : positions(150)) {
        // An entry is a height that ends up on row 150 - entry, so 140 is row 10 and 7 is row 143.
        const ResonanceTable k = krzywa_rezonansowa(StateForBars(0, pr, pl, pc));
        for (int i = 1; i <= kCurvePoints; ++i) {
          smallest = std::min(smallest, k[i]);
          largest = std::max(largest, k[i]);
        }
      }
  // Equality, not a bound: the extremes are really reached. The 7 comes from the smallest L and C
  // at entry 1, where XC is about 194 ohms.
  EXPECT_EQ(smallest, 7);
  EXPECT_EQ(largest, 140);
}

TEST(CircuitModelTest, TimeStepKeepsGrowing) {
  stan_obwodu s = InitialState();
  krok_czasu(s);
  EXPECT_DOUBLE_EQ(s.t, 3.1415 / 60);
  // Starts at 1 because one step is already done. After 120 steps t is 2 * 3.1415, about one full
  // period.
  for (int i = 1; i < 120; ++i) krok_czasu(s);
  EXPECT_NEAR(s.t, 6.283, 0.0005);
  const double after_120 = s.t;
  krok_czasu(s);
  // The time must run on past the period instead of wrapping back to 0.
  EXPECT_GT(s.t, after_120);
}

// The captions the handlers write beside the bars.
class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { common::SetDecimalSeparator(saved_); }
  // Copied when the fixture is constructed, before the test body sets a separator, so TearDown
  // restores the one that was in force.
  std::string saved_ = common::DecimalSeparator();
};

TEST_F(LabelTest, CaptionsPerPosition) {
  struct Case {
    std::string (*caption)(const stan_obwodu&);
    int pf, pr, pl, pc;
    const char* with_point;  // with '.' as the separator
    const char* with_comma;
  };
  const Case cases[] = {
      {FrequencyCaption, 0, 0, 50, 50, "f = 30 [Hz]", "f = 30 [Hz]"},
      {FrequencyCaption, 1, 0, 50, 50, "f = 30.1 [Hz]", "f = 30,1 [Hz]"},
      {FrequencyCaption, 203, 0, 50, 50, "f = 50.3 [Hz]", "f = 50,3 [Hz]"},
      {FrequencyCaption, 800, 0, 50, 50, "f = 110 [Hz]", "f = 110 [Hz]"},
      {ResistanceCaption, 0, 0, 50, 50, "R = 10.0", "R = 10,0"},
      {ResistanceCaption, 0, 1, 50, 50, "R = 10.5", "R = 10,5"},
      {ResistanceCaption, 0, 20, 50, 50, "R = 20.0", "R = 20,0"},
      {InductanceCaption, 0, 0, 0, 50, "L = 50", "L = 50"},
      {InductanceCaption, 0, 0, 50, 50, "L = 100", "L = 100"},
      {InductanceCaption, 0, 0, 150, 50, "L = 200", "L = 200"},
      {CapacitanceCaption, 0, 0, 50, 0, "C = 50", "C = 50"},
      {CapacitanceCaption, 0, 0, 50, 50, "C = 100", "C = 100"},
      {CapacitanceCaption, 0, 0, 50, 150, "C = 200", "C = 200"},
  };
  for (const Case& c : cases) {
    const stan_obwodu s = StateForBars(c.pf, c.pr, c.pl, c.pc);
    // The same state is captioned under both separators, so a caption has to look up the separator
    // when it is called.
    common::SetDecimalSeparator(".");
    EXPECT_EQ(c.caption(s), c.with_point);
    common::SetDecimalSeparator(",");
    EXPECT_EQ(c.caption(s), c.with_comma);
  }
}

TEST_F(LabelTest, EveryPositionGivesItsDecimalValue) {
  // Each step is 0.1 Hz, 1 mH or 1 uF: the caption shows it without any
  // trace of binary rounding.
  common::SetDecimalSeparator(".");
  for (int p = 0; p <= 800; ++p) {
    stan_obwodu s = InitialState();
    ustaw_czestotliwosc(s, p);
    // Worked out in whole tenths, so the expected text is free of binary rounding: p = 203 gives
    // 503, hence "50" and a tenth of 3.
    const int tenths = (300 + p) % 10;
    std::string expected = std::to_string((300 + p) / 10);
    // A whole number of hertz is shown without a decimal, "30" and not "30.0", unlike the
    // resistance caption.
    if (tenths != 0) {
      expected += '.';
      expected += static_cast<char>('0' + tenths);
    }
    EXPECT_EQ(FrequencyCaption(s), "f = " + expected + " [Hz]");
  }
  for (int p = 0; p <= 150; ++p) {
    stan_obwodu s = InitialState();
    ustaw_indukcyjnosc(s, p);
    ustaw_pojemnosc(s, p);
    EXPECT_EQ(InductanceCaption(s), "L = " + std::to_string(50 + p));
    EXPECT_EQ(CapacitanceCaption(s), "C = " + std::to_string(50 + p));
  }
}

}  // namespace
}  // namespace circuit
