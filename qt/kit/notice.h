// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notice a person sees without a terminal: one line of text across the
// foot of a window, over its controls, for a few seconds; then it is gone
// and the window is as before. Assistive technology is told the text.
#include <QString>
#include <QWidget>

namespace common::qt {

inline constexpr int kNoticeMilliseconds = 8000;

// Shows `text` at the foot of `window` for `milliseconds`; a notice shown
// before is replaced. The line is the child named "notice".
void ShowNotice(QWidget* window, const QString& text, int milliseconds = kNoticeMilliseconds);

}  // namespace common::qt
