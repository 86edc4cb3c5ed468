#pragma once
// Colours as 0xAARRGGBB words, the layout of Bitmap pixels (alpha always 0xFF).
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
// System colours as the default desktop theme shows them.
inline constexpr TColor clBtnFace = RGB(240, 240, 240);
inline constexpr TColor clWindowText = RGB(0, 0, 0);

}  // namespace common
