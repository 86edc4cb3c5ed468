// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of a run from its command line and environment (the rules in
// common/i18n/language.h): --lang, then DEMOS_LANG, then the locale.
//
// A bad --lang or DEMOS_LANG value is refused by the command line (the
// option of LanguageOption); the choice then falls back to the next rule, so
// the refusal is said in the language the rest would choose.
#include <span>
#include <string_view>

#include "common/base/environment.h"
#include "common/cli/command_line.h"
#include "common/i18n/language.h"

namespace common {

// Rules 1 to 3 over the arguments after the program's name, skipping values
// that are not a language of the programs.
Language StartLanguage(std::span<const std::string_view> args,
                       const EnvironmentLookup& environment);
// The same over main's arguments and the process environment.
Language StartLanguage(int argc, char** argv);

// --lang CODE (or DEMOS_LANG): checks the value and stores it. Its help and
// its refusal list the build's languages (common::Languages()).
CommandLineOption LanguageOption(Language& language);

}  // namespace common
