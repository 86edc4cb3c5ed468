#pragma once
// The information windows of both programs, as the main windows' "Pomoc"
// menus open them.
//
//   // ohmwave, "Opis programu":
//   infowin::ui::ShowDescription(this, infowin::Program::Ohmwave,
//                                infowin::OhmwaveDescriptionText());
//   // kinetrak, "Opis programu" (#include "motion/description/description_text.h"):
//   infowin::ui::ShowDescription(this, infowin::Program::Kinetrak,
//                                kinetrak::DescriptionText());
//   // either program, "O programie":
//   infowin::ui::ShowAbout(this, infowin::Program::Ohmwave);   // or ::Kinetrak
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

#include "infowin/program_info.h"
#include "infowin/rich_edit.h"

class QWidget;

namespace infowin::ui {

// The Description window ("Opis programu") of `program`, showing `text`
// (composed afresh by the caller each time the window opens).
void ShowDescription(QWidget* owner, Program program, const Document& text);

// The About window ("O programie") of `program`.
void ShowAbout(QWidget* owner, Program program);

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

}  // namespace infowin::ui
