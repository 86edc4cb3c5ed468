// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/icon_art.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// Builds small icons from rectangles, lines, ellipses and polygons, and checks the two ways they
// are output. One path rasterises the art with RenderIcon and compares pixels, either as a text
// picture from Coverage or one by one; the other compares the text from IconSvg. Shape coordinates
// are in grid units, so a pixel position is the coordinate times size / grid. The tests share no
// state beyond this constant, whose three channels differ so that swapped channels show up.
constexpr TColor kInk = RGB(10, 20, 30);

// One character per pixel: '.' transparent, '#' opaque, '+' partly covered.
std::string Coverage(const IconImage& image) {
  // Each row ends in a newline, the last one too, so an expected picture must do the same.
  std::string out;
  for (int y = 0; y < image.size; ++y) {
    for (int x = 0; x < image.size; ++x) {
      const std::uint32_t alpha = image.Pixel(x, y) >> 24;
      out += alpha == 0 ? '.' : alpha == 255 ? '#' : '+';
    }
    out += '\n';
  }
  return out;
}

IconArt OnGrid(double grid, std::vector<IconShape> shapes) { return {grid, std::move(shapes)}; }

TEST(IconArtTest, ShapesCoverTheirScaledBoxesAtSharpSizes) {
  struct Case {
    const char* name;
    IconArt art;
    int size;
    const char* expected;
  };
  // No picture here contains '+', so a partly covered pixel fails the case. At 3/4 scale the
  // rectangle's y range 2..6 becomes 1.5..4.5, and the expected rows 2 to 4 mean that both edges
  // move to whole pixels, 2 and 5. The thin box spans x 1.1..1.2 at half scale, which would round
  // to no width at all, yet column 1 must remain.
  const Case cases[] = {
      {"rectangle, half the grid", OnGrid(8, {IconRectangle(kInk, {0, 2}, {4, 6})}), 8,
       "........\n"
       "........\n"
       "####....\n"
       "####....\n"
       "####....\n"
       "####....\n"
       "........\n"
       "........\n"},
      {"the same at 3/4 scale", OnGrid(8, {IconRectangle(kInk, {0, 2}, {4, 6})}), 6,
       "......\n"
       "......\n"
       "###...\n"
       "###...\n"
       "###...\n"
       "......\n"},
      {"a box thinner than a pixel keeps one", OnGrid(8, {IconRectangle(kInk, {2.2, 1}, {2.4, 3})}),
       4,
       "....\n"
       ".#..\n"
       "....\n"
       "....\n"},
      {"a 1-pixel line has both ends", OnGrid(6, {IconLine(kInk, 1, {{1.5, 1.5}, {4.5, 1.5}})}), 6,
       "......\n"
       ".####.\n"
       "......\n"
       "......\n"
       "......\n"
       "......\n"},
      {"ellipse", OnGrid(6, {IconEllipse(kInk, {0, 0}, {6, 6})}), 6,
       ".####.\n"
       "######\n"
       "######\n"
       "######\n"
       "######\n"
       ".####.\n"},
  };
  for (const Case& c : cases) {
    const IconImage image = RenderIcon(c.art, c.size);
    ASSERT_EQ(image.size, c.size) << c.name;
    EXPECT_EQ(Coverage(image), c.expected) << c.name;
    for (std::uint32_t pixel : image.pixels) {
      if (pixel >> 24) {
        // Alpha is masked off: coverage may change it, but not the colour bits.
        EXPECT_EQ(pixel & 0xFFFFFF, kInk & 0xFFFFFF) << c.name;
      }
    }
  }
}

TEST(IconArtTest, LargeSizesAverageTheirEdgesAndKeepTheColour) {
  // At 48 px a unit of a 32-unit grid is 1.5 px: a 1-unit column covers
  // pixel 0 and half of pixel 1.
  const IconArt art = OnGrid(32, {IconRectangle(kInk, {0, 0}, {1, 32})});
  const IconImage image = RenderIcon(art, 48);
  for (int y = 0; y < 48; ++y) {
    EXPECT_EQ(image.Pixel(0, y), kInk) << y;
    // Half of 255 is 127.5, expected as 128; the shift binds tighter than the '|'.
    EXPECT_EQ(image.Pixel(1, y), (kInk & 0xFFFFFF) | 128u << 24) << y;
    EXPECT_EQ(image.Pixel(2, y), 0u) << y;
  }
}

TEST(IconArtTest, LaterShapesPaintOverEarlierOnes) {
  const IconArt art =
      OnGrid(4, {IconRectangle(clRed, {0, 0}, {4, 4}), IconRectangle(clBlue, {1, 1}, {3, 3})});
  const IconImage image = RenderIcon(art, 4);
  EXPECT_EQ(image.Pixel(0, 0), clRed);
  EXPECT_EQ(image.Pixel(1, 1), clBlue);
  // The blue box ends at 3, which excludes pixel 3.
  EXPECT_EQ(image.Pixel(3, 3), clRed);
}

TEST(IconArtTest, SvgDrawsTheSameShapesOnTheGrid) {
  // The rectangle's corners are given right to left, yet must come out as x 1 and width 3; 1.0 / 3
  // shows the rounding to three decimals.
  const IconArt art = OnGrid(32, {
                                     IconRectangle(clRed, {4, 2}, {1, 10.5}),
                                     IconEllipse(clBlue, {0, 0}, {3, 1}),
                                     IconPolygon(clBlack, {{0, 0}, {1.0 / 3, 2}, {2, 0}}),
                                     IconLine(RGB(0, 128, 0), 1.5, {{0.25, 1}, {2, 3}}),
                                 });
  EXPECT_EQ(IconSvg(art),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
            "viewBox=\"0 0 32 32\">\n"
            "  <rect x=\"1\" y=\"2\" width=\"3\" height=\"8.5\" fill=\"#ff0000\"/>\n"
            "  <ellipse cx=\"1.5\" cy=\"0.5\" rx=\"1.5\" ry=\"0.5\" fill=\"#0000ff\"/>\n"
            "  <polygon points=\"0,0 0.333,2 2,0\" fill=\"#000000\"/>\n"
            "  <polyline points=\"0.25,1 2,3\" fill=\"none\" stroke=\"#008000\" "
            "stroke-width=\"1.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
            "</svg>\n");
}

}  // namespace
}  // namespace common
