// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/text_steps.h"

namespace infowin {

// Keeps nothing between steps: what one step leaves for the next lives in `c`. A table without a
// Start step therefore continues from the composer's present state.
void PlayText(std::span<const TextStep> steps, Composer& c, const TextValues& values) {
  using Kind = TextStep::Kind;
  for (const TextStep& step : steps) {
    // There is no default branch, so a kind added without a case here would be skipped silently.
    switch (step.kind) {
      case Kind::kStart:
        StartText(c);
        break;
      case Kind::kWrite:
        c.dopisz(step.text);
        break;
      case Kind::kParagraph:
        c.RichEdit1.LinesAdd(step.text);
        break;
      case Kind::kIndex:
        WriteIndex(c, step.position, step.text);
        break;
      case Kind::kSymbol:
        WriteSymbol(c, step.text);
        break;
      case Kind::kColour:
        c.ustaw_kolor(step.colour, step.style);
        break;
      case Kind::kFont:
        // The face name travels in the step's text field.
        c.ustaw_czcionke(step.charset, step.text, step.size);
        break;
      case Kind::kAddress:
        c.dopisz(values.author_address);
        break;
    }
  }
}

}  // namespace infowin
