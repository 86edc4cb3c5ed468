// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kinetrak's information windows show: its title, copyright, the
// author's web address (which the link also opens), the About notice, its
// layout differences and its Description text.
//
//   infowin::qt::ShowDescription(owner, motion::InfoSettings());
//   infowin::qt::ShowAbout(owner, motion::InfoSettings());
#include "common/language.h"
#include "infowin/program_info.h"

namespace motion {

const infowin::ProgramInfo& InfoSettings();

// Makes the program speak `language`: its own texts, the kit's, the
// information windows' and its Description text. Called once at start,
// before any window, form or the settings above are made (they keep the
// texts they were made with).
void ChooseLanguage(common::Language language);

}  // namespace motion
