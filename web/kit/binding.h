// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser page's binding needs of one program: its app layer and
// the record its information windows show, both in the present language
// (common::SetLanguage). web/ohmwave/program.cpp and web/kinetrak/program.cpp
// each define these once; web/kit/binding.cpp exports the rest to the page's
// script.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/app/program.h"
#include "infowin/program_info.h"

namespace web {

std::unique_ptr<common::app::Program> MakeProgram(bool classroom);
const infowin::ProgramInfo& Info();

}  // namespace web
