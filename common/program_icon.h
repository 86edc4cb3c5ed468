#pragma once
// The window icon both programs share: a 32 x 32 picture in the 16 classic
// colours of a dark-blue figure with a red face pointing a stick at a yellow
// board.
#include "common/bitmap.h"

namespace common {

Bitmap ProgramIcon();

}  // namespace common
