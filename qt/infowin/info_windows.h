// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information windows, as a main window's "Pomoc" menu opens them with
// the record of its program (infowin/program_info.h):
//
//   infowin::qt::ShowDescription(this, info);  // "Opis programu"
//   infowin::qt::ShowAbout(this, info);        // "O programie"
//
// Each call creates a fresh window owned by `owner` (the main window), shows
// it modally centred on the screen with the focus on its OK button, and
// returns once the window has closed, after freeing it. The modal loop keeps
// delivering the owner's timer events, so a running animation goes on behind
// the window; the owner takes no input meanwhile. The window closes through
// its OK button, Enter while the button has the focus, or its close box;
// Escape does nothing. Nothing is returned: the caller needs no result.
// `owner` may be null (the window is then centred on the primary screen).
#include <QUrl>
#include <functional>
#include <string>

#include "common/app/changes.h"
#include "common/gfx/icon_art.h"
#include "infowin/program_info.h"

class QWidget;

namespace common::qt {
class AppWindow;
}

namespace infowin::qt {

// The Description window ("Opis programu") of the program `info` describes;
// its text is written afresh through info.write_description at each opening.
void ShowDescription(QWidget* owner, const ProgramInfo& info);

// The About window ("O programie") of the program `info` describes.
void ShowAbout(QWidget* owner, const ProgramInfo& info);

// The information window an app layer asks for, by its kind.
void ShowInfoWindow(QWidget* owner, const ProgramInfo& info, common::app::InfoWindow window);

// What a program's main window does once built: "Opis programu" and "O
// programie" open their windows with the program's record in the language
// of the moment (`info`), and the window shows the program's icon.
void SetUpProgramWindow(common::qt::AppWindow& window, const common::IconArt& icon,
                        const ProgramInfo& (*info)());

// How the Description window's link asks the desktop to open a web address.
// The default calls QDesktopServices::openUrl and ignores its outcome.
// Only addresses that pass infowin::IsWebAddress ever reach it. Returns the
// previous hook; an empty function restores the default (tests capture the
// call with this instead of starting a browser).
using OpenUrlHook = std::function<void(const QUrl&)>;
OpenUrlHook SetOpenUrlHook(OpenUrlHook hook);

// Asks the hook to open `address` when it is a plain http or https address;
// otherwise prints one line on stderr and opens nothing. Returns whether the
// hook was called.
bool OpenWebAddress(const std::string& address);

}  // namespace infowin::qt
