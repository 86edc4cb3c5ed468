#pragma once
// The Description text of kinetrak (constant-acceleration motion): five
// paragraphs with the three formulas, written with the composer's operations
// exactly as the Description window writes them. The window shows it through
//   infowin::ui::ShowDescription(owner, infowin::Program::Kinetrak,
//                                kinetrak::DescriptionText());
#include "infowin/composer.h"
#include "infowin/rich_edit.h"

namespace kinetrak {

// Writes the text into a fresh composer (the Description window's FormCreate).
void WriteDescription(infowin::Composer& c);
// The composed text.
infowin::Document DescriptionText();

}  // namespace kinetrak
