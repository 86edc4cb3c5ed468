// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a Description text in another language keeps from the Polish one:
// its paragraphs, sub- and superscripts, Greek letters, colours and styles,
// fonts and the author's address, in the same order. Only the words differ.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "infowin/text_steps.h"

namespace infowin::testing {

inline std::vector<std::string> Shape(std::span<const TextStep> steps) {
  using Kind = TextStep::Kind;
  std::vector<std::string> shape;
  for (const TextStep& step : steps) {
    switch (step.kind) {
      case Kind::kWrite:
        break;
      case Kind::kStart:
        shape.push_back("start");
        break;
      case Kind::kParagraph:
        shape.push_back("paragraph");
        break;
      case Kind::kIndex:
        shape.push_back((step.position < 0 ? "sub " : "sup ") + std::string(step.text));
        break;
      case Kind::kSymbol:
        shape.push_back("symbol " + std::string(step.text));
        break;
      case Kind::kColour:
        shape.push_back("colour " + std::to_string(step.colour) + " " +
                        std::to_string(static_cast<int>(step.style)));
        break;
      case Kind::kFont:
        shape.push_back("font " + std::string(step.text) + " " + std::to_string(step.size));
        break;
      case Kind::kAddress:
        shape.push_back("address");
        break;
    }
  }
  return shape;
}

inline void ExpectSameShape(std::span<const TextStep> polish, std::span<const TextStep> other) {
  EXPECT_EQ(Shape(other), Shape(polish));
  // A translation says something in every run the Polish text writes.
  for (const TextStep& step : other) {
    if (step.kind == TextStep::Kind::kWrite) {
      EXPECT_FALSE(step.text.empty());
    }
  }
}

}  // namespace infowin::testing
