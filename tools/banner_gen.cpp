// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the side banner of the information windows and writes it as a
// baseline JPEG of 54 x 285 pixels. Run once when the picture changes and
// commit the result as infowin/resources/banner.jpg:
//
//   cmake --build --preset release --target banner_gen
//   build/release/tools/banner_gen infowin/resources/banner.jpg
//
// The picture: a vertical strip shading from a darker golden top-left corner
// and a near-white top edge through pale cream to golden beige at the bottom,
// a faint light diagonal streak across its lower half, and a small figure in
// dark blue pointing at a yellow board.
// jpeglib.h expects FILE and size_t to be declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 54;
constexpr int kHeight = 285;
constexpr int kSamples = 4;  // per axis, for smooth edges of the figure

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

Rgb Background(double x, double y) {
  const Rgb white{252, 250, 243};
  const Rgb cream{246, 234, 204};
  const Rgb beige{224, 186, 103};
  const Rgb gold{196, 150, 62};
  Rgb c = y < 120 ? Mix(white, cream, y / 120) : Mix(cream, beige, (y - 120) / 165);
  // Near-white top edge.
  c = Mix(c, Rgb{255, 255, 252}, 1 - Smooth(0, 7, y));
  // Darker golden top-left corner.
  const double corner = std::exp(-std::hypot(x, y * 0.8) / 16);
  c = Mix(c, gold, corner * 0.85);
  // Faint light diagonal streak across the lower half.
  if (y > 142) {
    const double along = x - (y - 150) * 0.35;
    const double d = std::fabs(along - 30);
    const double fade = Smooth(142, 175, y) * (1 - Smooth(250, 285, y));
    c = Mix(c, Rgb{255, 248, 226}, (1 - Smooth(2, 9, d)) * 0.35 * fade);
  }
  return c;
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The figure and the board, or nothing: returns false outside them.
bool Figure(double x, double y, Rgb& colour) {
  const Rgb blue{22, 38, 110};
  const Rgb yellow{250, 214, 40};
  const Rgb frame{120, 84, 30};
  // Board on a stand, right part of the figure area.
  if (x >= 30 && x < 48 && y >= 55 && y < 73) {
    const bool edge = x < 31 || x >= 47 || y < 56 || y >= 72;
    colour = edge ? frame : yellow;
    // A few lines written on the board.
    if (!edge && (static_cast<int>(y) == 60 || static_cast<int>(y) == 64) && x > 33 && x < 45) {
      colour = Rgb{150, 110, 30};
    }
    return true;
  }
  if (DistanceToSegment(x, y, 39, 73, 35, 86) < 0.8 ||
      DistanceToSegment(x, y, 39, 73, 43, 86) < 0.8) {
    colour = frame;
    return true;
  }
  // The figure: head, body, the arm pointing at the board, the other arm, legs.
  if (std::hypot(x - 21, y - 59.5) < 3.6) {
    colour = blue;
    return true;
  }
  const double body = DistanceToSegment(x, y, 21, 63, 20.5, 75);
  const double arm = std::min(DistanceToSegment(x, y, 21, 66, 26, 64),
                              DistanceToSegment(x, y, 26, 64, 31.5, 59.5));
  const double other = std::min(DistanceToSegment(x, y, 21, 66, 17.5, 71),
                                DistanceToSegment(x, y, 17.5, 71, 18.5, 74.5));
  const double legs = std::min(DistanceToSegment(x, y, 20.5, 75, 17.5, 85.5),
                               DistanceToSegment(x, y, 20.5, 75, 24, 85.5));
  if (body < 2.0 || arm < 1.0 || other < 1.0 || legs < 1.2) {
    colour = blue;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.jpg\n", argv[0]);
    return 2;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = x + (sx + 0.5) / kSamples;
          const double py = y + (sy + 0.5) / kSamples;
          Rgb c = Background(px, py);
          Figure(px, py, c);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      const double n = kSamples * kSamples;
      unsigned char* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
      p[0] = static_cast<unsigned char>(std::lround(sum.r / n));
      p[1] = static_cast<unsigned char>(std::lround(sum.g / n));
      p[2] = static_cast<unsigned char>(std::lround(sum.b / n));
    }
  }

  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);  // baseline, Huffman coded, 4:2:0
  jpeg_set_quality(&cinfo, 92, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = &rgb[static_cast<std::size_t>(cinfo.next_scanline) * kWidth * 3];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
