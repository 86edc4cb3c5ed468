// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/raster/png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace common {

namespace {

// Turns a bitmap into the bytes of a PNG file in memory. EncodePng first decides between palette
// indexes and direct colour, then packs each row, filters it against the row above and feeds it to
// one Deflater. Only after the last row has finished the zlib stream are the signature and the
// chunks put together, each chunk with its big-endian length and checksum. The rows must go in
// from top to bottom, because both the filters and the stream depend on what came before.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk: length, type, data, and the CRC-32 of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // An index rather than a pointer, since the inserts below may move the buffer. It lies behind
  // the length, which the checksum must not cover.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

// The picture's colours in the order they first appear, when there are at
// most 256; otherwise none.
std::vector<TColor> PaletteOf(const Bitmap& bitmap) {
  std::vector<TColor> palette;
  std::unordered_map<TColor, int> seen;
  TColor last = 0;
  bool any = false;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const TColor* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // The top byte is dropped, so pixels that differ only there share one entry. EncodePng masks
      // its pixels the same way before it looks them up.
      const TColor c = row[x] & 0xFFFFFF;
      // Skips the map lookup within a run of one colour. Without `any`, a black first pixel would
      // equal the initial `last` of 0 and never enter the palette.
      if (any && c == last) continue;
      any = true;
      last = c;
      if (seen.emplace(c, static_cast<int>(palette.size())).second) {
        // Reached at the 257th distinct colour. The empty result tells EncodePng to write direct
        // colour.
        if (palette.size() == 256) return {};
        palette.push_back(c);
      }
    }
  }
  return palette;
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. For 100, 50
// and 60 the estimate is 90, so a wins with a distance of 10. Ties must go to a, then b, then c,
// as in a decoder, or the row decodes wrongly.
int PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Row `row` filtered with `filter` against `prior` (the row above, zeros for
// the first), bpp bytes to a pixel (at least 1), into `out` (filter byte
// first).
void FilterRow(PngFilter filter, std::span<const std::uint8_t> row,
               std::span<const std::uint8_t> prior, std::size_t bpp,
               std::vector<std::uint8_t>& out) {
  out.resize(row.size() + 1);
  // The enumerator's value is written to the file, so kNone to kPaeth must keep their order, 0 to
  // 4.
  out[0] = static_cast<std::uint8_t>(filter);
  std::uint8_t* f = out.data() + 1;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // The neighbour is the same channel one pixel to the left, hence bpp bytes back; before the
    // row's start it counts as 0.
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prior[i];
    const int c = i >= bpp ? prior[i - bpp] : 0;
    int predicted = 0;
    switch (filter) {
      case PngFilter::kSub:
        predicted = a;
        break;
      case PngFilter::kUp:
        predicted = b;
        break;
      case PngFilter::kAverage:
        predicted = (a + b) / 2;
        break;
      case PngFilter::kPaeth:
        predicted = PaethPredictor(a, b, c);
        break;
      default:
        break;
    }
    // The difference wraps modulo 256: 5 minus a predicted 10 is stored as 251, and a reader
    // adding 10 gets 5 again.
    f[i] = static_cast<std::uint8_t>(row[i] - predicted);
  }
}

// The filtered rows deflated as one zlib stream.
class Deflater {
 public:
  explicit Deflater(int level) {
    if (deflateInit(&stream_, level) != Z_OK) throw std::bad_alloc();
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Takes the next bytes of the stream; `last` must be true on the final call and on no earlier
  // one, since it ends the stream.
  void Add(std::span<const std::uint8_t> bytes, bool last) {
    // zlib counts in uInt: very long inputs go in parts.
    do {
      const std::size_t part = std::min<std::size_t>(bytes.size(), 1u << 30);
      stream_.next_in = const_cast<Bytef*>(bytes.data());
      stream_.avail_in = static_cast<uInt>(part);
      bytes = bytes.subspan(part);
      // Z_FINISH may go only with the very last part, even when one call is split into several.
      const int flush = last && bytes.empty() ? Z_FINISH : Z_NO_FLUSH;
      int status = Z_OK;
      do {
        if (out_.size() - used_ < 4096) out_.resize(std::max<std::size_t>(out_.size() * 2, 65536));
        // Set anew on each pass because the resize above may have moved the buffer.
        stream_.next_out = out_.data() + used_;
        stream_.avail_out = static_cast<uInt>(std::min<std::size_t>(out_.size() - used_, 1u << 30));
        const uInt room = stream_.avail_out;
        status = deflate(&stream_, flush);
        used_ += room - stream_.avail_out;
        if (status == Z_STREAM_ERROR) throw std::runtime_error("EncodePng: zlib failed");
      } while (stream_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    } while (!bytes.empty());
  }

  // A view into out_, valid until the next Add and complete only after the call with `last`.
  std::span<const std::uint8_t> Stream() const { return {out_.data(), used_}; }

 private:
  z_stream stream_{};
  std::vector<std::uint8_t> out_;
  std::size_t used_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap, const PngOptions& options) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (width <= 0 || height <= 0) throw std::invalid_argument("EncodePng: empty bitmap");
  if (options.level < 0 || options.level > 9)
    throw std::invalid_argument("EncodePng: zlib's levels are 0 to 9");

  const std::vector<TColor> palette =
      options.palette && !options.alpha ? PaletteOf(bitmap) : std::vector<TColor>{};
  // The bitmap has at least one pixel here, so an empty palette means that it was not wanted or
  // that there were too many colours.
  const bool indexed = !palette.empty();
  // Indexed: 1, 2, 4 or 8 bits to a pixel, as few as the colours allow.
  int bits = 8;
  if (indexed) {
    bits = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
  }
  std::unordered_map<TColor, std::uint8_t> index;
  for (std::size_t i = 0; i < palette.size(); ++i)
    index.emplace(palette[i], static_cast<std::uint8_t>(i));
  // The filters' bytes to a pixel.
  const std::size_t bpp = indexed ? 1 : options.alpha ? 4 : 3;
  // Rounded up to whole bytes: 5 pixels of 1 bit take (5 + 7) / 8 = 1 byte.
  const std::size_t stride = indexed ? (static_cast<std::size_t>(width) * bits + 7) / 8
                                     : bpp * static_cast<std::size_t>(width);

  Deflater deflater(options.level);
  std::vector<std::uint8_t> row(stride);
  std::vector<std::uint8_t> prior(stride, 0);
  std::vector<std::uint8_t> filtered;
  std::vector<std::uint8_t> best;
  for (int y = 0; y < height; ++y) {
    const TColor* pixels = bitmap.Row(y);
    if (indexed) {
      // The indexes are OR-ed in below, and after the swap this buffer holds an older row, so it
      // must be cleared.
      std::fill(row.begin(), row.end(), 0);
      TColor last = pixels[0] & 0xFFFFFF;
      std::uint8_t last_index = index.at(last);
      for (int x = 0; x < width; ++x) {
        const TColor c = pixels[x] & 0xFFFFFF;
        if (c != last) {
          last = c;
          last_index = index.at(c);
        }
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 is shifted by 4 and x = 1 by
        // 0 within the same byte.
        row[bit / 8] |= static_cast<std::uint8_t>(last_index << (8 - bits - bit % 8));
      }
    } else {
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = row.data() + bpp * x;
        p[0] = RedOf(pixels[x]);
        p[1] = GreenOf(pixels[x]);
        p[2] = BlueOf(pixels[x]);
        if (options.alpha) p[3] = static_cast<std::uint8_t>(pixels[x] >> 24);
      }
    }
    if (options.filter == PngFilter::kAdaptive) {
      long best_sum = std::numeric_limits<long>::max();
      for (const PngFilter f : {PngFilter::kNone, PngFilter::kSub, PngFilter::kUp,
                                PngFilter::kAverage, PngFilter::kPaeth}) {
        FilterRow(f, row, prior, bpp, filtered);
        long sum = 0;
        // Starts at 1 to leave out the filter byte. A byte of 251 counts as 5, its distance from 0
        // as a signed value.
        for (std::size_t i = 1; i < filtered.size(); ++i)
          sum += filtered[i] < 128 ? filtered[i] : 256 - filtered[i];
        // Strictly less, so on a tie the filter tried first stays.
        if (sum < best_sum) {
          best_sum = sum;
          best.swap(filtered);
        }
      }
    } else {
      FilterRow(options.filter, row, prior, bpp, best);
    }
    deflater.Add(best, y + 1 == height);
    // The next row is predicted from this row's unfiltered bytes, so `row` is kept and not `best`.
    prior.swap(row);
  }

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(width));
  PutBig32(header, static_cast<std::uint32_t>(height));
  // Bit depth, colour type (3 indexed, 2 RGB, 6 RGB with alpha), deflate,
  // filter method 0, no interlace.
  const int colour_type = indexed ? 3 : options.alpha ? 6 : 2;
  header.insert(header.end(),
                {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(colour_type), 0, 0, 0});
  PutChunk(png, "IHDR", header);
  if (indexed) {
    std::vector<std::uint8_t> entries;
    // The entries must follow the palette's order, since the pixels store positions in it.
    for (const TColor c : palette) entries.insert(entries.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    PutChunk(png, "PLTE", entries);
  }
  // The stream in chunks of at most 1 MiB: a chunk's length must stay below
  // 2^31, and readers that take a chunk whole need no more.
  std::span<const std::uint8_t> stream = deflater.Stream();
  do {
    const std::size_t part = std::min<std::size_t>(stream.size(), 1u << 20);
    PutChunk(png, "IDAT", stream.first(part));
    stream = stream.subspan(part);
  } while (!stream.empty());
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace common
