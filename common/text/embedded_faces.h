// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font files a build without fontconfig (the browser's, the Windows
// one) carries inside the program: the families and styles the programs
// draw in, as fontconfig on the build machine found them, cut down to the
// characters of the programs' texts (common/text/fonts.py writes the table
// at build time; the test programs get the whole files).
#include <span>
#include <vector>

namespace common {

struct EmbeddedFace {
  const char* family;
  bool bold;
  bool italic;
  std::span<const unsigned char> (*data)();
};

// Every face of the generated table.
const std::vector<EmbeddedFace>& EmbeddedFaces();

// Registers every face of the table in BuiltInFonts() (common/text/
// font_source.h), once; later calls do nothing.
void RegisterEmbeddedFaces();

}  // namespace common
