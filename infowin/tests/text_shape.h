// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a Description text in another language keeps from the Polish one:
// its paragraphs, sub- and superscripts, Greek letters, colours and styles,
// fonts and the author's address, in the same order. Only the words differ.
// And the check of a Description's translations in every language of the
// build: each paragraph translated, in markup that parses, the whole with
// the Polish shape.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/i18n/catalog.h"
#include "common/testing/languages.h"
#include "infowin/text_markup.h"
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

// `paragraphs` the Polish text in markup; `catalog_for` gives the program's
// catalog of a language.
template <class CatalogFor>
void ExpectTranslationsFitTheText(std::span<const std::string_view> paragraphs,
                                  CatalogFor catalog_for) {
  const std::vector<TextStep> polish = MarkupText(paragraphs, common::Catalog());
  for (const common::Language language : common::testing::Translations()) {
    SCOPED_TRACE(std::string(common::LanguageCode(language)));
    const common::Catalog& catalog = catalog_for(language);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
      SCOPED_TRACE("paragraph " + std::to_string(i + 1));
      EXPECT_TRUE(catalog.Find(paragraphs[i]).has_value());
      EXPECT_EQ(ParseParagraph(catalog.Translate(paragraphs[i])).error, "");
    }
    ExpectSameShape(polish, MarkupText(paragraphs, catalog));
  }
}

}  // namespace infowin::testing
