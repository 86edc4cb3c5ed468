// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The release version, set once by project() in the top CMakeLists.txt.
#include <string_view>

namespace common {

// "1.0.0"
std::string_view Version();

}  // namespace common
