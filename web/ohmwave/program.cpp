// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's page: its app layer and its information windows' record.
#include "circuit/app/app.h"
#include "circuit/info/info_settings.h"
#include "web/kit/binding.h"

namespace web {

std::unique_ptr<common::app::Program> MakeProgram(bool classroom) {
  return std::make_unique<circuit::App>(classroom);
}

const infowin::ProgramInfo& Info() { return circuit::InfoSettings(); }

}  // namespace web
