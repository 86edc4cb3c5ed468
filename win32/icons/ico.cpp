// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/icons/ico.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace win32 {

namespace {

// Builds icon and PNG files as byte vectors, with small writers that fix the byte order whatever
// the machine's: low byte first for the icon, high byte first for the PNG. EncodeIco renders the
// art at each size and encodes it, through EncodeRgbaPng at 256 and BitmapEntry below that. The
// images come before the directory because it states their lengths and offsets. Chunk frames each
// part of a PNG with its length and checksum.
void Little16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Little32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// 0x01020304 is written as 01 02 03 04 here, and as 04 03 02 01 by Little32.
void Big32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void Chunk(std::vector<std::uint8_t>& png, std::string_view type,
           const std::vector<std::uint8_t>& data) {
  Big32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because a PNG checksum covers the type and the data but not
  // the length. With empty data, as for IEND, it covers the type alone.
  const std::size_t start = png.size();
  png.insert(png.end(), type.begin(), type.end());
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
  Big32(png, static_cast<std::uint32_t>(crc));
}

// The image as a bitmap entry: a BITMAPINFOHEADER of twice the height (the
// colours and the mask), the colours bottom-up as B, G, R, A, then the mask
// (1 where nothing is drawn), its rows padded to four bytes.
std::vector<std::uint8_t> BitmapEntry(const common::IconImage& image) {
  const int size = image.size;
  // One bit a pixel, rounded up to whole 32-bit words: a size of 16 takes 4 bytes a row, and 40
  // takes (40 + 31) / 32 = 2 words, 8 bytes.
  const std::size_t mask_row = static_cast<std::size_t>((size + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  Little32(out, 40);
  Little32(out, static_cast<std::uint32_t>(size));
  Little32(out, static_cast<std::uint32_t>(size * 2));
  Little16(out, 1);   // planes
  Little16(out, 32);  // bits per pixel
  Little32(out, 0);   // BI_RGB
  // The bytes of colours and mask together, without the header: 16 * 16 * 4 + 4 * 16 = 1088 for a
  // size of 16.
  Little32(out, static_cast<std::uint32_t>(size * size * 4 + mask_row * size));
  // The resolution and palette fields, left at zero; they bring the header to the 40 bytes stated
  // in its first field.
  for (int i = 0; i < 4; ++i) Little32(out, 0);
  // A pixel has its alpha in the top byte and blue in the lowest, so writing it low byte first
  // gives B, G, R, A with no reordering.
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) Little32(out, image.Pixel(x, y));
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(mask_row, 0);
    // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1. An alpha of
    // exactly 0 sets the bit; a partly transparent pixel leaves it clear.
    for (int x = 0; x < size; ++x)
      if ((image.Pixel(x, y) >> 24) == 0) row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeRgbaPng(const common::IconImage& image) {
  const int size = image.size;
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Big32(header, static_cast<std::uint32_t>(size));
  Big32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(png, "IHDR", header);
  std::vector<std::uint8_t> rows;
  // Each row takes four bytes a pixel and one for its filter type: 256 * 1025 = 262400 for a size
  // of 256.
  rows.reserve(static_cast<std::size_t>(size) * (size * 4 + 1));
  for (int y = 0; y < size; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < size; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      rows.insert(rows.end(),
                  {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                   static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
  }
  // compressBound gives the most the deflated rows can take, so the buffer is large enough.
  // compress2 then sets `length` to the bytes it wrote, and the buffer is cut to that before it
  // becomes the IDAT data.
  uLongf length = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> deflated(length);
  if (compress2(deflated.data(), &length, rows.data(), static_cast<uLong>(rows.size()), 9) != Z_OK)
    throw std::runtime_error("EncodeRgbaPng: zlib failed");
  deflated.resize(length);
  Chunk(png, "IDAT", deflated);
  Chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> EncodeIco(const common::IconArt& art, std::span<const int> sizes) {
  std::vector<std::vector<std::uint8_t>> entries;
  for (int size : sizes) {
    // The directory has one byte for each side, with 0 for 256, so a larger size could not be
    // stated. The exception leaves before any output is built.
    if (size < 1 || size > 256) throw std::invalid_argument("EncodeIco: sizes are 1 to 256");
    const common::IconImage image = common::RenderIcon(art, size);
    entries.push_back(size == 256 ? EncodeRgbaPng(image) : BitmapEntry(image));
  }
  std::vector<std::uint8_t> out;
  Little16(out, 0);  // reserved
  Little16(out, 1);  // an icon
  Little16(out, static_cast<unsigned>(entries.size()));
  // Offsets count from the start of the file, and the first image follows the 6-byte header and 16
  // bytes for each entry: 6 + 160 = 166 with ten sizes.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int size = sizes[i];
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));  // 0 stands for 256
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    Little16(out, 1);
    Little16(out, 32);
    Little32(out, static_cast<std::uint32_t>(entries[i].size()));
    Little32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  // The images follow in the directory's order with nothing between them, as the offsets summed
  // above assume.
  for (const std::vector<std::uint8_t>& entry : entries)
    out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

}  // namespace win32
