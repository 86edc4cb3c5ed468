// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A minimal PNG writer: 8-bit RGB, no interlace, the image data in stored
// (uncompressed) deflate blocks. Files are larger than a compressing
// writer's, but any PNG reader takes them and nothing beyond the C++
// library is needed.
#include <cstdint>
#include <span>
#include <vector>

#include "common/raster/bitmap.h"

namespace common {

// The PNG file of the bitmap; throws std::invalid_argument for an empty one
// (PNG has no image without pixels).
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

// The checksums the format uses: CRC-32 (ISO 3309, as in PNG chunks) and
// Adler-32 (as at the end of a zlib stream).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace common
