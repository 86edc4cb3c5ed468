// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/icon_design.h"

namespace common {
namespace {

constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kFace = RGB(255, 0, 0);
constexpr TColor kStick = RGB(128, 0, 0);
constexpr TColor kBoard = RGB(255, 255, 0);
constexpr TColor kStand = RGB(128, 128, 0);

}  // namespace

IconArt ProgramIcon(std::vector<IconShape> board_picture) {
  IconArt art;
  art.grid = 32;
  art.shapes = {
      // The board on its stand.
      IconRectangle(kStand, {22, 17}, {24, 24}),
      IconRectangle(kStand, {20, 24}, {26, 25.5}),
      IconRectangle(kBoard, {10, 2}, {31, 18}),
      // The frame is a line, so that it keeps at least one pixel at any size.
      IconLine(clBlack, 1, {{10.5, 2.5}, {30.5, 2.5}, {30.5, 17.5}, {10.5, 17.5}, {10.5, 2.5}}),
      // The figure: head, body, the arm holding the stick, legs and feet.
      IconEllipse(kFace, {2, 10.5}, {7.5, 16}),
      IconPolygon(kNavy, {{1, 18}, {2, 17}, {6, 17}, {6, 24}, {5, 25}, {2, 25}, {1, 24}}),
      IconLine(kNavy, 1.5, {{5, 18.5}, {7.5, 16.5}}),
      IconLine(kStick, 1, {{7.5, 16.5}, {10.5, 12.5}}),
      IconLine(kNavy, 1, {{2.5, 25}, {2.5, 29.5}, {1.5, 29.5}}),
      IconLine(kNavy, 1, {{4.5, 25}, {4.5, 29.5}, {5.5, 29.5}}),
  };
  for (IconShape& shape : board_picture) art.shapes.push_back(std::move(shape));
  return art;
}

}  // namespace common
