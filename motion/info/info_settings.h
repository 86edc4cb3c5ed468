// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kinetrak's information windows show: its title, copyright, the
// author's web address (which the link also opens), the About notice, its
// layout differences and its Description text.
//
//   infowin::qt::ShowDescription(owner, motion::InfoSettings());
//   infowin::qt::ShowAbout(owner, motion::InfoSettings());
#include "infowin/program_info.h"

namespace motion {

// In the present language (common::CurrentLanguage()), made once per language.
const infowin::ProgramInfo& InfoSettings();

}  // namespace motion
