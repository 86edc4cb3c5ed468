// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window icon from an icon description, rendered at the sizes window
// managers and task bars ask for.
#include <QIcon>

#include "common/gfx/icon_art.h"

namespace common::qt {

QIcon WindowIcon(const IconArt& art);

}  // namespace common::qt
