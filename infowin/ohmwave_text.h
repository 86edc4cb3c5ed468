#pragma once
// The Description text of ohmwave (the series RLC circuit): six paragraphs,
// written with the composer's operations exactly as the window writes them.
#include "infowin/composer.h"
#include "infowin/rich_edit.h"

namespace infowin {

// Writes the text into a fresh composer (the Description window's FormCreate).
void WriteOhmwaveDescription(Composer& c);
// The composed text, for the Description window.
Document OhmwaveDescriptionText();

}  // namespace infowin
