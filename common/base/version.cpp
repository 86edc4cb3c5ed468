// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/version.h"

// DEMOS_VERSION is PROJECT_VERSION, passed in by common/CMakeLists.txt.
#ifndef DEMOS_VERSION
#error "DEMOS_VERSION is not defined"
#endif

namespace common {

std::string_view Version() { return DEMOS_VERSION; }

}  // namespace common
