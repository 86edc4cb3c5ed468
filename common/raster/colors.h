// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as 0xAARRGGBB words, the layout of Bitmap pixels (alpha always
// 0xFF in a picture; 0 marks a system colour).
#include <cstdint>

namespace common {

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (TColor(r) << 16) | (TColor(g) << 8) | TColor(b);
}
constexpr std::uint8_t RedOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor c) { return c & 0xFF; }

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
// System colours name a role rather than a colour: the face colour of
// dialogs and the window text colour. Their alpha is 0, so no colour of a
// picture equals them; ColorToRGB gives what they show on the default
// desktop theme.
inline constexpr TColor clBtnFace = 0x0000000F;
inline constexpr TColor clWindowText = 0x00000008;

constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0; }

constexpr TColor ColorToRGB(TColor c) {
  if (!IsSystemColor(c)) return c;
  return c == clBtnFace ? RGB(240, 240, 240) : RGB(0, 0, 0);
}

}  // namespace common
