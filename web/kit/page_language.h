// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a browser page starts in, first that applies:
//  1. the address's ?lang= (a code of the build's languages, as --lang
//     takes them);
//  2. the language last picked in the page's language menu (as the page
//     stored it);
//  3. the browser's languages in its order of preference (BCP 47 tags such
//     as "uk-UA" or "en-GB"): the first whose primary subtag is the code
//     of one of the build's languages, in any case;
//  4. Polish.
// A value that names none of them (a mistyped ?lang=, a stored value from
// elsewhere) counts as absent: the choice goes on to the next rule.
#include <span>
#include <string_view>

#include "common/i18n/language.h"

namespace web {

common::Language PageLanguage(std::string_view asked, std::string_view remembered,
                              std::span<const std::string_view> browser_languages);

// The same with the browser's languages as one text, one tag a line.
common::Language PageLanguage(std::string_view asked, std::string_view remembered,
                              std::string_view browser_languages);

}  // namespace web
