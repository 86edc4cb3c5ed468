// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/captions.h"

#include "circuit/app/texts.h"
#include "circuit/number_texts.h"
#include "common/i18n/kit_texts.h"

namespace circuit {

using common::FillText;

// Turns the circuit's state into display text: a number formatter's output goes into a template of
// the current language. A quantity's caption and its spoken value use the same formatter, so they
// can differ in wording but not in digits.
std::string FrequencyCaption(const stan_obwodu& s) {
  return FillText(Texts().frequency_caption, {FrequencyNumber(s)});
}

std::string ResistanceCaption(const stan_obwodu& s) {
  return FillText(Texts().resistance_caption, {ResistanceNumber(s)});
}

std::string InductanceCaption(const stan_obwodu& s) {
  return FillText(Texts().inductance_caption, {InductanceNumber(s)});
}

std::string CapacitanceCaption(const stan_obwodu& s) {
  return FillText(Texts().capacitance_caption, {CapacitanceNumber(s)});
}

std::string FrequencyValue(const stan_obwodu& s) {
  return FillText(Texts().frequency_value, {FrequencyNumber(s)});
}

std::string ResistanceValue(const stan_obwodu& s) {
  return FillText(Texts().resistance_value, {ResistanceNumber(s)});
}

std::string InductanceValue(const stan_obwodu& s) {
  return FillText(Texts().inductance_value, {InductanceNumber(s)});
}

std::string CapacitanceValue(const stan_obwodu& s) {
  return FillText(Texts().capacitance_value, {CapacitanceNumber(s)});
}

// The order here is fixed by the template's placeholders: {0} is U0, {1} I0, {5} the angle in
// degrees and {7} the frequency with its unit. Swapping two arguments would mislabel the numbers
// in the translations too.
std::string DrawingDescription(const stan_obwodu& s, const wynik_obwodu& w) {
  return FillText(
      Texts().drawing_description,
      {ReadoutNumber(s.U0), ReadoutNumber(s.I0), ReadoutNumber(w.UR), ReadoutNumber(w.UC),
       ReadoutNumber(w.UL), ReadoutNumber(stopnie(s)), ReadoutNumber(s.omega), FrequencyValue(s)});
}

}  // namespace circuit
