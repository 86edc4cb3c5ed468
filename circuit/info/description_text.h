// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description text of ohmwave (the series RLC circuit): six paragraphs,
// each a message of the catalog po/ohmwave in the markup of
// infowin/text_markup.h, so that every language is written by the same
// composer calls as the Polish text.
// InfoSettings().write_description is WriteDescription.
#include <span>
#include <string_view>

#include "infowin/composer.h"

namespace circuit {

// Writes the text in the present language into a fresh composer (the
// Description window's FormCreate).
void WriteDescription(infowin::Composer& c);

// The paragraphs in Polish, as the catalogs translate them.
std::span<const std::string_view> DescriptionParagraphs();

}  // namespace circuit
