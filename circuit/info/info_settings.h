// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ohmwave's information windows show: its title, copyright, the
// author's web address with the link's target (on another host), the About
// notice, its layout differences and its Description text.
//
//   infowin::qt::ShowDescription(owner, circuit::InfoSettings());
//   infowin::qt::ShowAbout(owner, circuit::InfoSettings());
#include "common/i18n/language.h"
#include "infowin/program_info.h"

namespace circuit {

const infowin::ProgramInfo& InfoSettings();

// Makes the program speak `language`: its own texts, the kit's, the
// information windows' and its Description text. Called at start, before
// any window is made; the forms and the settings above are made once per
// language and read the present one. A window made before a later call
// keeps the texts it was made with (the browser page builds its window
// again).
void ChooseLanguage(common::Language language);

}  // namespace circuit
