// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child process's check of a main window in classroom mode put in full
// screen on an offscreen screen of a given size: how much of the screen the
// content fills, whether the drawing areas hold only the colours of their
// drawing at factor 1 (drawn afresh, not enlarged with blended pixels), and
// whether leaving full screen gives back exactly the window of before; and
// the sizes of the dialogs the window opens, before and in full screen.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace common::qt::testing {

// Creates the application on an offscreen screen of `screen` pixels and the
// window with `create`, then checks as said above. Prints "fill F" (the
// larger share of the screen's width or height the content takes),
// "factor F", and a line "FAULT ..." for every fault on stdout; returns 0
// when there is none, else 1.
int FullScreenChild(int& argc, char** argv, QSize screen,
                    const std::function<std::unique_ptr<QWidget>()>& create,
                    const QStringList& areas);

// Creates the application on an offscreen screen of `screen` pixels and the
// window with `create`, then opens the save dialog and an error message box
// (AskSaveFile, MessageDlg), at the window's own size and again in full
// screen, and prints a line for each on stdout:
//   "save|message FACTOR: font PX, size WxH, button WxH, icon PX"
// (the window's factor, the dialog's font height in pixels, its size, its
// first button's size, its icon's height; 0 where it has none); returns 0.
int DialogsChild(int& argc, char** argv, QSize screen,
                 const std::function<std::unique_ptr<QWidget>()>& create);

}  // namespace common::qt::testing
