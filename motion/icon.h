// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinetrak icon: the shared figure at the board, the board showing the
// distance-time parabola of a uniformly accelerated motion over its axes.
#include "common/gfx/icon_art.h"

namespace motion {

common::IconArt ProgramIcon();

}  // namespace motion
