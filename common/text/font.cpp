// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/font.h"

#include "common/base/geometry.h"

namespace common {

// Height = -MulDiv(points, 96, 72) and back. MulDiv gives -1 where the result
// does not fit an int, and the negation saturates (-INT_MIN is INT_MAX), so
// both are defined for every int.
int TFont::Size() const { return ClampToInt(-i64{MulDiv(Height, 72, 96)}); }

void TFont::SetSize(int points) { Height = ClampToInt(-i64{MulDiv(points, 96, 72)}); }

}  // namespace common
