#pragma once
// What every window of both programs sets up the same way.
#include <QWidget>

namespace common::ui {

// The window fills its background with the dialog face colour, which the
// application's style puts in the palette (common/ui/style.h).
void ApplyFormLook(QWidget* form);

// Centres the whole window, frame included, on the work area of its screen
// (the primary screen when it has none yet). Before the window is first shown
// its frame is not known and the client area stands for it, so call it again
// once the window is visible.
void CentreOnScreen(QWidget* form);

}  // namespace common::ui
