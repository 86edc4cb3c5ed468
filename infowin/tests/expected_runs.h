// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary the Description texts' tests write their expected runs in,
// and the comparison of a composed text with them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/rich_text.h"

namespace infowin::expected_runs {

// Times New Roman, 238, 10 points on the baseline, automatic colour.
inline RunFormat Auto() { return {"Times New Roman", 238, 200, 0, common::clWindowText, 0}; }
inline RunFormat Fixed(common::TColor color, common::TFontStyles style = 0) {
  RunFormat f = Auto();
  f.color = color;
  f.effects = style;
  return f;
}
// 7 points, 42 twips below (-42) or above (42) the baseline.
inline RunFormat Index(RunFormat f, int offset) {
  f.height = 140;
  f.offset = offset;
  return f;
}
inline RunFormat Sub(RunFormat f) { return Index(std::move(f), -42); }
inline RunFormat Symbol(RunFormat f) {
  f.face = "Symbol";
  f.charset = 2;
  return f;
}

struct Item {
  int paragraph;
  std::string text;  // empty: a Lines.Add that only ends a paragraph
  RunFormat format;
};

// Every run of `text` is the next item that adds text, in its paragraph
// (counted from 1) and format, and no run is missing or left over.
inline void ExpectRuns(const Document& text, const std::vector<Item>& expected) {
  std::vector<const Item*> written;
  for (const Item& item : expected) {
    if (!item.text.empty()) written.push_back(&item);
  }
  ASSERT_EQ(text.RunCount(), written.size());
  std::size_t n = 0;
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    for (const TextRun& run : text.paragraphs[p].runs) {
      const Item& item = *written[n++];
      SCOPED_TRACE("run " + std::to_string(n) + " \"" + item.text + "\"");
      EXPECT_EQ(static_cast<int>(p) + 1, item.paragraph);
      EXPECT_EQ(run.text, item.text);
      EXPECT_EQ(run.format, item.format);
    }
  }
}

}  // namespace infowin::expected_runs
