// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process environment as a lookup that tests can replace: a value of a
// variable, or nothing when the variable is unset.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace common {

using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The environment of the process.
EnvironmentLookup ProcessEnvironment();

// The value of `name` in `environment`, empty when it is unset (or when
// there is no environment).
std::string EnvironmentValue(const EnvironmentLookup& environment, std::string_view name);

}  // namespace common
