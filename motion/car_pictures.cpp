// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/car_pictures.h"

#include "common/gfx/canvas.h"

namespace motion {

common::Bitmap CarFacingRight() {
  common::Bitmap picture;
  picture.SetHeight(kCarHeight);
  picture.SetWidth(kCarWidth);
  common::RasterCanvas c(picture);

  // Body: low rear deck, open cockpit, long bonnet sloping to the nose.
  c.Pen.Color = kBodyColor;
  c.Brush.Color = kBodyColor;
  c.Polygon({{1, 13},
             {4, 10},
             {14, 10},
             {16, 12},
             {27, 12},
             {31, 11},
             {44, 12},
             {60, 14},
             {68, 17},
             {69, 20},
             {69, 23},
             {1, 23}});

  // Windscreen leaning back over the cockpit.
  c.Pen.Color = common::RGB(90, 110, 130);
  c.MoveTo(34, 11);
  c.LineTo(30, 4);

  // Driver: shoulders in the cockpit, red helmet above them.
  c.Pen.Color = common::RGB(40, 40, 40);
  c.Brush.Color = common::RGB(40, 40, 40);
  c.Rectangle(17, 9, 24, 12);
  c.Pen.Color = kHelmetColor;
  c.Brush.Color = kHelmetColor;
  c.Ellipse(17, 2, 24, 9);

  // Headlight at the nose, tail light at the rear.
  c.Pen.Color = common::RGB(250, 220, 60);
  c.MoveTo(67, 18);
  c.LineTo(69, 18);
  c.Pen.Color = common::clRed;
  c.MoveTo(1, 14);
  c.LineTo(1, 16);

  // Wheels over the body's lower edge, each with a grey hub.
  for (int x : {8, 49}) {
    c.Pen.Color = common::clBlack;
    c.Brush.Color = common::clBlack;
    c.Ellipse(x, 17, x + 14, 31);
    c.Pen.Color = common::clGray;
    c.Brush.Color = common::clGray;
    c.Ellipse(x + 5, 22, x + 9, 26);
  }
  return picture;
}

common::Bitmap CarFacingLeft() {
  const common::Bitmap right = CarFacingRight();
  common::Bitmap left;
  left.SetHeight(kCarHeight);
  left.SetWidth(kCarWidth);
  for (int y = 0; y < kCarHeight; ++y) {
    for (int x = 0; x < kCarWidth; ++x) {
      left.SetPixel(kCarWidth - 1 - x, y, right.Pixel(x, y));
    }
  }
  return left;
}

}  // namespace motion
