// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's page: its app layer and its information windows' record.
#include "motion/app/app.h"
#include "motion/info/info_settings.h"
#include "web/kit/binding.h"

namespace web {

std::unique_ptr<common::app::Program> MakeProgram(bool classroom) {
  return std::make_unique<motion::App>(classroom);
}

const infowin::ProgramInfo& Info() { return motion::InfoSettings(); }

}  // namespace web
