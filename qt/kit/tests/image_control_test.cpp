// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/image_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdio>

#include "qt/kit/application.h"
#include "qt/kit/qt_bridge.h"
#include "qt/kit/testing/gui_test.h"
#include "qt/kit/timer.h"

namespace common::qt {
namespace {

TEST(ImageControlTest, CanvasIsCreatedWhiteAtTheControlSizeOnFirstUse) {
  QWidget parent;
  ImageControl image(&parent, 8, 23, 60, 52);
  EXPECT_FALSE(image.HasPicture());
  RasterCanvas& canvas = image.GetCanvas();
  EXPECT_TRUE(image.HasPicture());
  EXPECT_EQ(canvas.Target().Width(), 60);
  EXPECT_EQ(canvas.Target().Height(), 52);
  EXPECT_EQ(canvas.Target().Pixel(59, 51), clWhite);
  EXPECT_EQ(image.geometry(), QRect(8, 23, 60, 52));
}

TEST(ImageControlTest, PenBrushFontAndDrawingPersistBetweenCalls) {
  QWidget parent;
  ImageControl image(&parent, 0, 0, 20, 20);
  image.GetCanvas().Pen.Color = clRed;
  image.GetCanvas().Font.Height = 14;
  image.Picture().SetPixel(3, 4, clBlue);
  RasterCanvas& again = image.GetCanvas();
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

// What a handler draws is repainted, and only that. Outside a timer the
// rectangle is collected when the event loop next runs; a timer's tick asks
// for its repaint before it returns, so Qt's next frame (the repaint request
// alone, no other event) shows it.
TEST(ImageControlTest, RepaintsWhatWasDrawnAfterAHandlerAndATick) {
  QWidget window;
  window.resize(100, 80);
  ImageControl image(&window, 10, 10, 60, 50);
  image.GetCanvas();
  window.show();
  testing::PaintNextFrame(&window);
  const auto draw = [&image] { image.GetCanvas().Rectangle(5, 6, 15, 10); };
  testing::PaintLog log(&image);

  draw();
  testing::PaintNextFrame(&window);
  EXPECT_EQ(log.Painted(), QRegion(5, 6, 10, 4));

  log.Clear();
  Timer timer(nullptr, 1000, false);
  timer.OnTimer = draw;
  timer.Fire();
  testing::PaintNextFrame(&window, testing::Frame::DueOnly);
  EXPECT_EQ(log.Painted(), QRegion(5, 6, 10, 4));
}

TEST(QtBridgeTest, QImageSharesTheBitmapsPixels) {
  Bitmap bitmap(3, 2);
  bitmap.SetPixel(1, 1, RGB(10, 20, 30));
  const QImage image = AsQImage(bitmap);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(10, 20, 30));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

// At a ratio that is not whole (a desktop scale of 1.319, a window at a
// place that falls between device pixels), a control with a renderer shows
// its drawing drawn afresh on exactly the device pixels Qt gives it: the
// frame drawn on the drawing's edge is on the first and last pixel columns
// and rows, and nothing but the drawing's colours shows.
int RatioChild(int& argc, char** argv, const QString& ratio) {
  qputenv("QT_SCALE_FACTOR", ratio.toUtf8());
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  const double s = ratio.toDouble();
  QWidget parent;
  parent.resize(60, 50);
  ImageControl image(&parent, 7, 5, 40, 30);
  image.Picture();  // white at factor 1
  image.SetRenderer([](Canvas& c) {
    c.Pen.Color = clRed;
    c.Brush.Color = clWhite;
    c.Rectangle(0, 0, 40, 30);
    c.Pen.Color = clBlue;
    c.MoveTo(3, 3);
    c.LineTo(37, 27);
  });
  parent.show();
  const QImage shown = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect pixels(QPoint(qRound(7 * s), qRound(5 * s)),
                     QPoint(qRound(47 * s) - 1, qRound(35 * s) - 1));
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QRgb p = shown.pixel(x, y) | 0xFF000000u;
      const bool edge =
          x == pixels.left() || x == pixels.right() || y == pixels.top() || y == pixels.bottom();
      if (edge && p != red) {
        std::fprintf(stderr, "at %d,%d in %d,%d-%d,%d: %08x\n", x, y, pixels.left(), pixels.top(),
                     pixels.right(), pixels.bottom(), p);
        return 10;
      }
      if (p != red && p != blue && p != white) return 11;
    }
  }
  return 0;
}
const bool kRatioChild = testing::RegisterChild("ratio", &RatioChild);

TEST(ImageControlTest, AtAFractionalRatioTheDrawingIsDrawnAfreshOnItsExactPixels) {
  for (const char* ratio : {"1.319", "1.5", "1.75", "2.25"}) {
    const testing::ChildRun run = testing::RunChild("ratio", ratio);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << "ratio " << ratio << ": " << run.err.toStdString();
  }
}

// At a zoom of N (Qt scaling the whole application), each pixel of the
// picture is an N x N block of its colour: no smoothing, no seams.
int ZoomChild(int& argc, char** argv, const QString& zoom) {
  qputenv("QT_SCALE_FACTOR", zoom.toUtf8());
  QApplication app(argc, argv);
  const int n = zoom.toInt();
  QWidget parent;
  ImageControl image(&parent, 0, 0, 40, 30);
  RasterCanvas& c = image.GetCanvas();
  c.Pen.Color = clRed;
  c.MoveTo(0, 0);
  c.LineTo(40, 30);
  c.Font.Color = clBlue;
  c.TextOut(2, 10, "Ag");
  parent.show();
  const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != QSize(40 * n, 30 * n)) return 10;
  for (int y = 0; y < 30 * n; ++y) {
    for (int x = 0; x < 40 * n; ++x) {
      if ((shown.pixel(x, y) | 0xFF000000u) != image.Picture().Pixel(x / n, y / n)) return 11;
    }
  }
  return 0;
}
const bool kZoomChild = testing::RegisterChild("zoom", &ZoomChild);

TEST(ImageControlTest, AtZoomNEachPixelIsAnNByNBlock) {
  for (const char* zoom : {"2", "3"}) {
    const testing::ChildRun run = testing::RunChild("zoom", zoom);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << "zoom " << zoom << ": " << run.err.toStdString();
  }
}

}  // namespace
}  // namespace common::qt
