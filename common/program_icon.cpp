/*
 * Builds the window icon from a picture typed as 32 strings of 32 letters, turning each letter
 * into a colour and writing it as one pixel of a new Bitmap.
 */
#include "common/program_icon.h"

#include <array>
#include <string_view>

namespace common {
namespace {

// One character a pixel; every colour is one of the 16 classic icon colours.
constexpr std::array<std::string_view, 32> kRows = {
    "................................", "................................",
    "..........kkkkkkkkkkkkkkkkkkkkk.", "..........kyyyyyyyyyyyyyyyyyyyk.",
    "..........kyyyyyyyyyyyyyyyyyyyk.", "..........kyykkkkkyyyyyyyyyyyyk.",
    "..........kyyyyyyyyyyyyyyyyyyyk.", "..........kyykkkyyykkkkyyyyyyyk.",
    "..........kyyyyyyyyyyyyyyyyyyyk.", "..........kyykkkkkkkyyykkkyyyyk.",
    "..........kyyyyyyyyyyyyyyyyyyyk.", "...rrr....kyykkkkyyyyyyyyyyyyyk.",
    "..rrrrr...kyyyyyyyyyyyyyyyyyyyk.", "..rrrrr..skyykkkkkkyyykkkyyyyyk.",
    "..rrrrr.s.kyyyyyyyyyyyyyyyyyyyk.", "...rrr.s..kyyyyyyyyyyyyyyyyyyyk.",
    "....n.ns..kyyyyyyyyyyyyyyyyyyyk.", "..nnnnnn..kkkkkkkkkkkkkkkkkkkkk.",
    ".nnnnnn...............ww........", ".nnnnn................ww........",
    ".nnnnn................ww........", ".nnnnn................ww........",
    ".nnnnn................ww........", ".nnnnn................ww........",
    "..nnn...............wwwwww......", "..n.n...........................",
    "..n.n...........................", "..n.n...........................",
    "..n.n...........................", ".nn.nn..........................",
    "................................", "................................",
};

// The dots of kRows have no case of their own: they reach the default, as does any letter not
// listed, so a mistyped letter shows as ground. A new letter in kRows needs a case here.
TColor ColourOf(char c) {
  switch (c) {
    case 'k':
      return RGB(0, 0, 0);  // black
    case 'y':
      return RGB(255, 255, 0);  // yellow
    case 'r':
      return RGB(255, 0, 0);  // red
    case 'n':
      return RGB(0, 0, 128);  // navy
    case 's':
      return RGB(128, 0, 0);  // maroon stick
    case 'w':
      return RGB(128, 128, 0);  // olive stand
    default:
      return RGB(192, 192, 192);  // silver ground
  }
}

}  // namespace

Bitmap ProgramIcon() {
  Bitmap icon(32, 32);
  for (int y = 0; y < 32; ++y) {
    // The row comes first in kRows but second in SetPixel: kRows[11][3] is 'r', so the pixel at x
    // = 3, y = 11 turns red. The indexing is unchecked, so each string must keep at least 32
    // characters.
    for (int x = 0; x < 32; ++x) icon.SetPixel(x, y, ColourOf(kRows[y][x]));
  }
  return icon;
}

}  // namespace common
