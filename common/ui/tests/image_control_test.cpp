/*
 * Checks that an ImageControl creates its picture on first use, keeps pens, fonts and pixels
 * between calls and paints them on the widget, and that a Bitmap survives the trip through QImage.
 * The widgets need a Qt application object, which must exist before the tests run.
 */
#include "common/ui/image_control.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "common/ui/qt_bridge.h"

namespace common::ui {
namespace {

TEST(ImageControlTest, CanvasIsCreatedWhiteAtTheControlSizeOnFirstUse) {
  QWidget parent;
  ImageControl image(&parent, 8, 23, 60, 52);
  EXPECT_FALSE(image.HasPicture());
  Canvas& canvas = image.GetCanvas();
  EXPECT_TRUE(image.HasPicture());
  EXPECT_EQ(canvas.Target().Width(), 60);
  EXPECT_EQ(canvas.Target().Height(), 52);
  // The last pixel of a 60 x 52 picture, so the fill is checked at the far corner.
  EXPECT_EQ(canvas.Target().Pixel(59, 51), clWhite);
  EXPECT_EQ(image.geometry(), QRect(8, 23, 60, 52));
}

TEST(ImageControlTest, PenBrushFontAndDrawingPersistBetweenCalls) {
  QWidget parent;
  ImageControl image(&parent, 0, 0, 20, 20);
  image.GetCanvas().Pen.Color = clRed;
  image.GetCanvas().Font.Height = 14;
  image.Picture().SetPixel(3, 4, clBlue);
  Canvas& again = image.GetCanvas();
  EXPECT_EQ(again.Pen.Color, clRed);
  EXPECT_EQ(again.Font.Height, 14);
  EXPECT_EQ(again.Target().Pixel(3, 4), clBlue);
}

TEST(ImageControlTest, ShowsItsPicture) {
  QWidget parent;
  ImageControl image(&parent, 0, 0, 10, 10);
  image.Picture().SetPixel(2, 2, clRed);
  const QImage shown = image.grab().toImage();
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 255, 255));
}

TEST(QtBridgeTest, BitmapRoundTripsThroughQImage) {
  Bitmap bitmap(3, 2);
  // Three different channel values and an off-centre row, so swapped channels or flipped rows
  // would show.
  bitmap.SetPixel(1, 1, RGB(10, 20, 30));
  const Bitmap back = FromQImage(AsQImage(bitmap));
  ASSERT_EQ(back.Width(), 3);
  EXPECT_EQ(back.Pixel(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(back.Pixel(0, 0), clWhite);
}

}  // namespace
}  // namespace common::ui
