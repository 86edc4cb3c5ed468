// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ohmwave icon: the shared figure at the board, the board showing a sine
// wave over its time axis.
#include "common/gfx/icon_art.h"

namespace circuit {

common::IconArt ProgramIcon();

}  // namespace circuit
