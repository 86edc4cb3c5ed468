// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the programs' Windows icons from their descriptions, at build time
// (under wine in the cross build):
//
//   make_icons DIR
//
// writes DIR/ohmwave.ico and DIR/kinetrak.ico at every size of
// win32::kIconSizes. Exit status 1 when a file cannot be written.
#include <cstdio>
#include <fstream>
#include <string>

#include "circuit/icon.h"
#include "motion/icon.h"
#include "win32/icons/ico.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const struct {
    const char* name;
    common::IconArt art;
  } icons[] = {{"ohmwave", circuit::ProgramIcon()}, {"kinetrak", motion::ProgramIcon()}};
  for (const auto& icon : icons) {
    const std::vector<std::uint8_t> bytes = win32::EncodeIco(icon.art, win32::kIconSizes);
    const std::string path = dir + "/" + icon.name + ".ico";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
