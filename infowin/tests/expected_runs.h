#pragma once
// The vocabulary both Description texts' tests write their expected runs in.
#include <string>
#include <utility>

#include "common/colors.h"
#include "common/font.h"
#include "infowin/rich_edit.h"

namespace infowin::expected_runs {

// Times New Roman, 238, 10 points on the baseline, automatic colour.
inline RunFormat Auto() { return {"Times New Roman", 238, 200, 0, true, common::clWindowText, 0}; }
inline RunFormat Fixed(common::TColor color, common::TFontStyles style = 0) {
  RunFormat f = Auto();
  f.auto_color = false;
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

}  // namespace infowin::expected_runs
