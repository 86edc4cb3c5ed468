// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description window ("Opis programu", form3) and the About window
// ("O programie", form2) as data, for a program's record: every control's
// kind, name, place, font, caption and accessible name, the tab order and
// the control with the focus. A front end builds the windows from these
// forms; the Description's text comes from the record's writer.
#include "common/app/form.h"
#include "infowin/program_info.h"

namespace infowin {

common::app::Form DescriptionForm(const ProgramInfo& info);
common::app::Form AboutForm(const ProgramInfo& info);

}  // namespace infowin
