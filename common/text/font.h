// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font description as the canvas and the windows use it.
#include <cstdint>
#include <string>

#include "common/raster/colors.h"

namespace common {

enum TFontStyle : std::uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

struct TFont {
  std::string Name = "Tahoma";
  // Pixels at 96 dpi: negative = character height without internal leading
  // (the em), positive = whole character cell.
  int Height = -11;
  TColor Color = clWindowText;
  TFontStyles Style = 0;

  // Points at 96 pixels per inch: SetSize(10) gives Height -13.
  int Size() const;
  void SetSize(int points);
};

}  // namespace common
