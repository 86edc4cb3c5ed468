// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description text of kinetrak (constant-acceleration motion): five
// paragraphs with the three formulas, each a message of the catalog
// po/kinetrak in the markup of infowin/text_markup.h, so that every
// language is written by the same composer calls as the Polish text.
// InfoSettings().write_description is WriteDescription.
#include <span>
#include <string_view>

#include "infowin/composer.h"

namespace motion {

// Writes the text in the present language into a fresh composer (the
// Description window's FormCreate).
void WriteDescription(infowin::Composer& c);

// The paragraphs in Polish, as the catalogs translate them.
std::span<const std::string_view> DescriptionParagraphs();

}  // namespace motion
