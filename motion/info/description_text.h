// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description text of kinetrak (constant-acceleration motion): five
// paragraphs with the three formulas, kept as a table of composer steps
// (infowin/text_steps.h) that plays the composer's operations exactly as the
// Description window writes them.
// InfoSettings().write_description is this function.
#include <span>

#include "infowin/composer.h"
#include "infowin/text_steps.h"

namespace motion {

// Writes the text into a fresh composer (the Description window's FormCreate).
void WriteDescription(infowin::Composer& c);

// The text's steps in each language: WriteDescription plays the one of
// common::CurrentLanguage().
std::span<const infowin::TextStep> DescriptionPl();
std::span<const infowin::TextStep> DescriptionEn();
std::span<const infowin::TextStep> DescriptionUk();

}  // namespace motion
