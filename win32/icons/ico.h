// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows icon file (.ico) of an icon description: one image for each
// size, drawn from the description at that size (common::RenderIcon), so
// every size is as crisp as the description makes it. Sizes below 256 are
// 32-bit bitmaps with their transparency (and the mask older readers take);
// 256 is a PNG with an alpha channel, as Windows keeps its large icons. No
// toolkit: the bytes are written here, the PNG's rows deflated with zlib.
#include <cstdint>
#include <span>
#include <vector>

#include "common/gfx/icon_art.h"

namespace win32 {

// The sizes the programs' icons carry: the shell's small and large icons at
// every screen scale up to 200 %, its tiles, and the jumbo icon.
inline constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

// The .ico file of `art` at `sizes` (each 1 to 256), smallest first.
std::vector<std::uint8_t> EncodeIco(const common::IconArt& art, std::span<const int> sizes);

// A picture with transparency as a PNG file (8-bit RGBA, no interlace).
std::vector<std::uint8_t> EncodeRgbaPng(const common::IconImage& image);

}  // namespace win32
