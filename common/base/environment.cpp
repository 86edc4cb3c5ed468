// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/environment.h"

#include <cstdlib>

namespace common {

// Wraps getenv as a replaceable lookup and reads unset variables as empty text; the name is copied
// first because getenv needs a terminated string.
EnvironmentLookup ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
}

std::string EnvironmentValue(const EnvironmentLookup& environment, std::string_view name) {
  if (!environment) return {};
  return environment(name).value_or(std::string());
}

}  // namespace common
