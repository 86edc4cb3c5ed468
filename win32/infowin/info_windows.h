// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description window ("Opis programu") and the About window ("O
// programie") for Windows, built from their forms (infowin/info_forms.h)
// with the system's controls: static texts, the banner, the right-aligned
// copyright note, the default button "OK", the link that opens its address
// with ShellExecuteW, the About notice in a read-only EDIT, and the
// Description in a read-only rich edit (MSFTEDIT) written run by run with
// EM_SETCHARFORMAT: each run's face, height, colour, style and its offset
// above or below the baseline.
//
// A window opens modally over its owner, centred on the screen, and
// returns when it is closed (OK, Enter, the close box); its message loop
// keeps dispatching the owner's timer, so an animation goes on behind it.
// Escape does nothing (there is no Cancel button).
#include "common/app/changes.h"
#include "infowin/program_info.h"
#include "win32/kit/windows_api.h"
// After windows.h.
#include <richedit.h>

#include <string>

#include "infowin/rich_text.h"

namespace win32 {

// `scale`: the owner's scale (device pixels per design pixel); the window
// is built at it, or at the largest smaller scale at which it fits the
// screen: its places, its fonts, the Description's text (the rich edit's
// zoom), the banner enlarged smoothly.
void ShowInfoWindow(HWND owner, const infowin::ProgramInfo& info, common::app::InfoWindow window,
                    double scale = 1);

// A run's character format as the rich edit takes it: the free face that
// stands for its name (a Symbol run takes the surrounding face, its Latin
// letters written as the Greek ones they show), the height in twips of a
// whole pixel's em at 96 dpi, the offset in twips, colour and effects.
CHARFORMAT2W RunCharFormat(const infowin::RunFormat& format, const std::string& surrounding_face);

}  // namespace win32
