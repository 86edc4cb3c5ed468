// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design both program icons share, after the classic 32 x 32 window
// icon: a dark-blue figure with a red face points a stick at a yellow board
// on an olive stand. Each program draws its own picture on the board, within
// kBoardInside (grid units of a 32-unit grid).
#include <vector>

#include "common/gfx/icon_art.h"

namespace common {

struct IconBox {
  IconPoint top_left;
  IconPoint bottom_right;
};

// The yellow inside of the board's black frame.
inline constexpr IconBox kBoardInside = {{11, 3}, {30, 17}};

// The figure, the board and its stand, then board_picture on top.
IconArt ProgramIcon(std::vector<IconShape> board_picture);

}  // namespace common
