// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser page's binding needs of one program: its app layer, the
// record its information windows show, its choice of language, and the font
// files its texts are drawn in (built into the page). web/ohmwave.cpp and web/kinetrak.cpp each
// define these once; web/binding.cpp exports the rest to the page's script.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/app/program.h"
#include "common/language.h"
#include "infowin/program_info.h"

namespace web {

std::unique_ptr<common::app::Program> MakeProgram(bool classroom);
const infowin::ProgramInfo& Info();
// Makes the program speak `language` (its ChooseLanguage); the next
// MakeProgram and Info() are in it.
void ChooseLanguage(common::Language language);

// A font file built into the page, registered under its family and style.
struct EmbeddedFace {
  const char* family;
  bool bold;
  bool italic;
  std::span<const unsigned char> (*data)();
};
// Every face of the generated table (web_fonts.cpp).
const std::vector<EmbeddedFace>& EmbeddedFaces();

}  // namespace web
