// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ohmwave's information windows show: its title, copyright, the
// author's web address with the link's target (on another host), the About
// notice, its layout differences and its Description text.
//
//   infowin::qt::ShowDescription(owner, circuit::InfoSettings());
//   infowin::qt::ShowAbout(owner, circuit::InfoSettings());
#include "infowin/program_info.h"

namespace circuit {

// In the present language (common::CurrentLanguage()), made once per language.
const infowin::ProgramInfo& InfoSettings();

}  // namespace circuit
