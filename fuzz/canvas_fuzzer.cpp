// SPDX-License-Identifier: GPL-3.0-or-later
// The raster canvas's primitives with any coordinates, pens, fonts and
// texts, on a small bitmap. Checks, after every operation:
//  - every pixel the operation changed lies inside the rectangle the canvas
//    reports as drawn (TakeDirtyRect), which the windows repaint, and that
//    rectangle lies inside the bitmap;
//  - a panel placed on the canvas changes nothing outside its place.
// Coordinates come from the whole int range, with a bias towards the
// bitmap's neighbourhood so that most operations draw something.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "fuzz/check.h"

namespace {

constexpr int kWidth = 41;
constexpr int kHeight = 29;

int Coordinate(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegral<int>();  // anywhere
    case 1:
      return in.ConsumeIntegralInRange(-1000, 1000);
    default:
      return in.ConsumeIntegralInRange(-6, kWidth + 6);
  }
}

common::TColor Color(FuzzedDataProvider& in) {
  static const common::TColor kColors[] = {common::clBlack,     common::clRed,   common::clBlue,
                                           common::clGreen,     common::clWhite, common::clFuchsia,
                                           common::clWindowText};
  return in.PickValueInArray(kColors);
}

// Every pixel that differs between `before` and `after` lies in `drawn`.
void CheckDrawnRect(const common::Bitmap& before, const common::Bitmap& after,
                    const common::Rect& drawn, const char* what) {
  FUZZ_CHECK(drawn.IsEmpty() || (drawn.left >= 0 && drawn.top >= 0 && drawn.right <= kWidth &&
                                 drawn.bottom <= kHeight),
             what);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (before.Pixel(x, y) != after.Pixel(x, y)) FUZZ_CHECK(drawn.Contains(x, y), what);
}

void Operate(FuzzedDataProvider& in, common::Canvas& c, int op) {
  switch (op) {
    case 0:
      c.MoveTo(Coordinate(in), Coordinate(in));
      c.LineTo(Coordinate(in), Coordinate(in));
      break;
    case 1:
      c.Rectangle(Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in));
      break;
    case 2:
      c.Ellipse(Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in));
      break;
    case 3: {
      std::vector<common::TPoint> points(in.ConsumeIntegralInRange(0, 7));
      for (common::TPoint& p : points) p = {Coordinate(in), Coordinate(in)};
      c.Polygon(points);
      break;
    }
    case 4:
      c.Font.Height = in.ConsumeIntegralInRange(-40, 40);
      c.Font.Name = in.ConsumeBool() ? "Tahoma" : "Symbol";
      c.Font.Style = in.ConsumeIntegralInRange(0, 15);
      c.TextOut(Coordinate(in), Coordinate(in), in.ConsumeRandomLengthString(12));
      break;
    case 5: {
      common::Bitmap picture(in.ConsumeIntegralInRange(0, 12), in.ConsumeIntegralInRange(0, 12));
      picture.Fill(Color(in));
      c.Draw(Coordinate(in), Coordinate(in), picture);
      break;
    }
    default:
      c.SetPixel(Coordinate(in), Coordinate(in), Color(in));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  common::Bitmap bitmap(kWidth, kHeight);
  common::RasterCanvas canvas(bitmap);
  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    canvas.Pen.Color = Color(in);
    canvas.Pen.Width = in.ConsumeIntegralInRange(-2, 24);
    canvas.Brush.Color = Color(in);
    const common::Bitmap before = bitmap;
    const int op = in.ConsumeIntegralInRange(0, 7);
    if (op == 7) {
      // A panel: drawn inside its own place only.
      const int x = Coordinate(in), y = Coordinate(in);
      const int w = in.ConsumeIntegralInRange(1, 30), h = in.ConsumeIntegralInRange(1, 30);
      {
        common::Panel panel(canvas, x, y, w, h);
        Operate(in, *panel, in.ConsumeIntegralInRange(0, 6));
        panel.Place();
      }
      const common::Rect place = common::Rect{x, y, common::i64{x} + w, common::i64{y} + h};
      const common::Rect drawn = canvas.TakeDirtyRect();
      CheckDrawnRect(before, bitmap, drawn, "panel");
      for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px)
          if (before.Pixel(px, py) != bitmap.Pixel(px, py))
            FUZZ_CHECK(place.Contains(px, py), "panel outside its place");
    } else {
      Operate(in, canvas, op);
      CheckDrawnRect(before, bitmap, canvas.TakeDirtyRect(), "primitive");
    }
  }
  return 0;
}
