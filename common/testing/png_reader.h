// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PNG reader for the tests (link ZLIB::ZLIB): it reads the files our
// writer may make, 8-bit RGB and indexed colour of 1, 2, 4 or 8 bits without
// interlace, by the format's rules on its own (chunks and their CRCs, the
// IDATs joined and inflated, every row filter undone, indices looked up),
// and refuses everything else.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "common/raster/bitmap.h"
#include "common/raster/colors.h"

namespace common::testing {

// Decodes a PNG held in memory into a Bitmap in three passes. The first walks the chunks from IHDR
// to IEND, checks their CRCs and order, and gathers the palette and the IDAT bytes. The second
// inflates those bytes into one buffer and insists on the exact size the header implies. The third
// undoes the row filters from the top down, since a row may need the restored one above it, and
// turns samples or palette indices into colours. A breach of a rule ends the read with false and a
// reason.
struct PngHeader {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  int colour_type = 0;  // 2 RGB, 3 indexed, 6 RGB with alpha
  std::size_t palette_size = 0;
  int idat_chunks = 0;
};

// The picture in `png`, or false with the reason in `error`.
inline bool ReadPng(std::span<const std::uint8_t> png, Bitmap& picture, std::string& error,
                    PngHeader* header_out = nullptr) {
  // It checks no bounds itself: the two length tests at the top of the chunk loop must pass before
  // it reads a length or a CRC.
  auto big32 = [&](std::size_t at) {
    return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
           (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
  };
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) {
    error = "no PNG signature";
    return false;
  }
  PngHeader h;
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> compressed;
  bool ended = false;
  std::vector<std::string> order;
  for (std::size_t at = 8; at < png.size();) {
    // The smallest chunk takes 12 bytes: 4 of length, 4 of type, no data and 4 of CRC.
    if (at + 12 > png.size()) {
      error = "truncated chunk";
      return false;
    }
    const std::uint32_t length = big32(at);
    // Subtracting cannot wrap, because the test above left at least 12 bytes; adding a huge length
    // to the offset is avoided this way.
    if (length > png.size() - at - 12) {
      error = "chunk longer than the file";
      return false;
    }
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    const std::uint8_t* data = png.data() + at + 8;
    uLong crc = crc32(0L, Z_NULL, 0);
    // The CRC covers the type and the data but not the length field, hence length + 4 bytes from
    // the type on.
    crc = crc32(crc, png.data() + at + 4, length + 4);
    if (crc != big32(at + 8 + length)) {
      error = "bad CRC in " + type;
      return false;
    }
    if (order.empty() && type != "IHDR") {
      error = "IHDR is not first";
      return false;
    }
    if (ended) {
      error = "chunk after IEND";
      return false;
    }
    if (type == "IHDR") {
      if (length != 13 || !order.empty()) {
        error = "bad IHDR";
        return false;
      }
      const std::uint32_t w =
          (std::uint32_t{data[0]} << 24) | (data[1] << 16) | (data[2] << 8) | data[3];
      const std::uint32_t ht =
          (std::uint32_t{data[4]} << 24) | (data[5] << 16) | (data[6] << 8) | data[7];
      // The upper limit also keeps both sides within an int for the casts below.
      if (w == 0 || ht == 0 || w > 100000 || ht > 100000) {
        error = "bad size";
        return false;
      }
      h.width = static_cast<int>(w);
      h.height = static_cast<int>(ht);
      h.bit_depth = data[8];
      h.colour_type = data[9];
      const bool rgb = (h.colour_type == 2 || h.colour_type == 6) && h.bit_depth == 8;
      const bool indexed = h.colour_type == 3 && (h.bit_depth == 1 || h.bit_depth == 2 ||
                                                  h.bit_depth == 4 || h.bit_depth == 8);
      if (!rgb && !indexed) {
        error = "colour type or depth not written by us";
        return false;
      }
      if (data[10] != 0 || data[11] != 0 || data[12] != 0) {
        error = "unknown compression, filter method or interlace";
        return false;
      }
    } else if (type == "PLTE") {
      // IHDR has been read by now, so the depth is known: at 4 bits the palette may hold 16
      // colours, 48 bytes. It must also come before the image data.
      if (length % 3 != 0 || length == 0 || length / 3 > (1u << h.bit_depth) ||
          !compressed.empty()) {
        error = "bad PLTE";
        return false;
      }
      palette.assign(data, data + length);
      h.palette_size = length / 3;
    } else if (type == "IDAT") {
      // `order` does not hold the current chunk yet, so its last entry is the chunk before this
      // one.
      if (!order.empty() && order.back() != "IDAT" && h.idat_chunks > 0) {
        error = "IDAT chunks not consecutive";
        return false;
      }
      compressed.insert(compressed.end(), data, data + length);
      ++h.idat_chunks;
    } else if (type == "IEND") {
      ended = true;
    } else if (!(type[0] & 0x20)) {
      // A capital first letter (bit 0x20 clear) marks a chunk a reader must understand; one with a
      // small letter, such as tEXt, is passed over once its CRC is checked.
      error = "unknown critical chunk " + type;
      return false;
    }
    order.push_back(type);
    at += 12 + length;
  }
  if (!ended || h.idat_chunks == 0) {
    error = "no IEND or no IDAT";
    return false;
  }
  if (h.colour_type == 3 && palette.empty()) {
    error = "indexed without PLTE";
    return false;
  }

  // The distance in bytes to the left neighbour that the filters use; for indexed pixels it is 1
  // even when several share a byte.
  const std::size_t bpp = h.colour_type == 2 ? 3 : h.colour_type == 6 ? 4 : 1;
  // Rows start on a whole byte, so indexed widths round up: 10 pixels of 1 bit give (10 + 7) / 8 =
  // 2 bytes.
  const std::size_t stride = h.colour_type == 3
                                 ? (static_cast<std::size_t>(h.width) * h.bit_depth + 7) / 8
                                 : bpp * static_cast<std::size_t>(h.width);
  std::vector<std::uint8_t> raw((stride + 1) * h.height + 1);  // one byte more: none may be left
  uLongf raw_size = raw.size();
  if (uncompress(raw.data(), &raw_size, compressed.data(), compressed.size()) != Z_OK) {
    error = "the zlib stream does not inflate";
    return false;
  }
  // A stream that is too short inflates without an error, so the size is compared as well. Each
  // row counts one byte more than its pixels, for the filter type.
  if (raw_size != (stride + 1) * h.height) {
    error = "inflated " + std::to_string(raw_size) + " bytes, not " +
            std::to_string((stride + 1) * h.height);
    return false;
  }

  // Refusals up to here leave the caller's picture untouched; a bad filter or index further down
  // leaves it resized and partly filled.
  picture.SetSize(h.width, h.height);
  // The row above the first one counts as zeros.
  std::vector<std::uint8_t> prior(stride, 0);
  std::vector<std::uint8_t> row(stride);
  for (int y = 0; y < h.height; ++y) {
    const std::uint8_t* f = raw.data() + y * (stride + 1);
    const int filter = f[0];
    if (filter > 4) {
      error = "unknown filter " + std::to_string(filter) + " in row " + std::to_string(y);
      return false;
    }
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= bpp ? row[i - bpp] : 0;
      const int b = prior[i];
      const int c = i >= bpp ? prior[i - bpp] : 0;
      int predicted = 0;
      if (filter == 1) predicted = a;
      if (filter == 2) predicted = b;
      if (filter == 3) predicted = (a + b) / 2;
      if (filter == 4) {
        // The neighbour nearest to a + b - c wins, ties going to a, then b. With a = 10, b = 20, c
        // = 12, p is 18 and the distances are 8, 2 and 6, so b is taken.
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      // The sum wraps at 256 as the filters require: 250 + 10 gives 4.
      row[i] = static_cast<std::uint8_t>(f[1 + i] + predicted);
    }
    TColor* out = picture.Row(y);
    for (int x = 0; x < h.width; ++x) {
      if (h.colour_type == 2) {
        out[x] = RGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        continue;
      }
      if (h.colour_type == 6) {  // the opacity in the top byte
        const std::uint8_t* p = row.data() + 4 * x;
        out[x] = (RGB(p[0], p[1], p[2]) & 0xFFFFFFu) | static_cast<TColor>(p[3]) << 24;
        continue;
      }
      const std::size_t bit = static_cast<std::size_t>(x) * h.bit_depth;
      // The leftmost pixel sits in the highest bits. At 2 bits, x = 5 starts at bit 10: byte 1,
      // shifted right by 8 - 2 - 2 = 4 and masked with 3.
      const int index = (row[bit / 8] >> (8 - h.bit_depth - bit % 8)) & ((1 << h.bit_depth) - 1);
      if (static_cast<std::size_t>(index) >= h.palette_size) {
        error = "index past the palette";
        return false;
      }
      out[x] = RGB(palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]);
    }
    // The old bytes now in `row` do no harm: the next pass writes each byte before reading it as a
    // left neighbour.
    prior.swap(row);
  }
  if (header_out) *header_out = h;
  return true;
}

}  // namespace common::testing
