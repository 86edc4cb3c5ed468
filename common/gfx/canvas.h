// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing target with a pen, a brush, a font and a current position. The
// drawing routines paint on a Canvas and know nothing of what is behind it:
// RasterCanvas paints a Bitmap, RecordingCanvas (common/gfx/recording.h) keeps
// the primitives for a scaled playback or an SVG.
//
// The pixel rules, as the raster paints them:
//   LineTo excludes its end point; Rectangle and Ellipse exclude the right and
//   bottom edge and fill with the brush; Polygon closes, outlines and fills;
//   pens wider than 1 are centred on the path with round ends; TextOut fills
//   the text cell with the brush colour and moves the current position to the
//   end of the text; Draw copies a bitmap, clipped.
// Wide pens stamp their footprint on every pixel of the path, both ends
// included: width 2 is the 2x2 block {x-1, x} x {y-1, y}, width 3 the 3x3
// block around (x, y), wider ones a disc of that diameter (common/raster/primitives.h
// has the exact rules).
// Everything outside the bitmap is cut off, whatever the coordinates.
//
// Panels: BeginPanel gives a fresh canvas (default pen, brush, font and
// position) over a white width x height picture whose (0, 0) is (x, y) of
// this canvas and outside which nothing shows; EndPanel puts it in place,
// replacing what lay under it. The Panel class below pairs the two.
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "common/base/geometry.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace common {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // A fresh canvas: black 1-pixel pen, solid white brush, position (0, 0),
  // the default font ("Tahoma", Height -11, clWindowText, no style).
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;

  void MoveTo(int x, int y) { PenPos = {x, y}; }
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polygon(std::span<const TPoint> points) = 0;
  void Polygon(std::initializer_list<TPoint> points) {
    Polygon(std::span<const TPoint>(points.begin(), points.size()));
  }
  // One pixel set to `color` (a system colour as it shows).
  virtual void SetPixel(int x, int y, TColor color) = 0;
  virtual void TextOut(int x, int y, std::string_view utf8) = 0;
  virtual void Draw(int x, int y, const Bitmap& picture) = 0;

  // Measures in the present font, the same for every kind of canvas.
  int TextWidth(std::string_view utf8) const;
  // The height of the present font's text cell.
  int TextHeight() const;

  // The panel at (x, y), width x height, as described at the top. Only the
  // canvas that began a panel may end it; a panel dropped without EndPanel
  // leaves this canvas in an unspecified (but valid) state.
  virtual std::unique_ptr<Canvas> BeginPanel(int x, int y, int width, int height) = 0;
  virtual void EndPanel(std::unique_ptr<Canvas> panel) = 0;

 protected:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  Canvas& operator=(const Canvas&) = default;
};

// A panel of `area` drawn through its own canvas and put in place by Place.
//   common::Panel panel(area, 235, 170, 360, 140);
//   panel->Rectangle(0, 0, 360, 140);
//   panel.Place();
class Panel {
 public:
  Panel(Canvas& area, int x, int y, int width, int height)
      : area_(area), canvas_(area.BeginPanel(x, y, width, height)) {}
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  Canvas& operator*() const { return *canvas_; }
  Canvas* operator->() const { return canvas_.get(); }
  // Puts the panel onto the area; the panel's canvas is gone afterwards.
  void Place() { area_.EndPanel(std::move(canvas_)); }

 private:
  Canvas& area_;
  std::unique_ptr<Canvas> canvas_;
};

// The canvas over a Bitmap. It keeps the box of what its operations drew
// (TakeDirtyRect), so an owner that shows the bitmap can refresh only that
// part.
//
// A panel at (0, 0) of the bitmap's own size is made in the bitmap itself,
// made fresh (white all over): nothing is copied when it is placed. Any other
// panel is a bitmap of its own, copied on when placed.
class RasterCanvas : public Canvas {
 public:
  explicit RasterCanvas(Bitmap& target) : target_(&target) {}

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }

  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const TPoint> points) override;
  using Canvas::Polygon;
  void SetPixel(int x, int y, TColor color) override;
  void TextOut(int x, int y, std::string_view utf8) override;
  void Draw(int x, int y, const Bitmap& picture) override;
  std::unique_ptr<Canvas> BeginPanel(int x, int y, int width, int height) override;
  void EndPanel(std::unique_ptr<Canvas> panel) override;

  // The union of the clipped boxes drawn into since the last call (empty when
  // nothing was): every pixel an operation may have changed lies inside it,
  // and it is no wider than what the operations reached (a line its path and
  // pen, a rectangle or ellipse its box and pen, TextOut its cell and glyphs,
  // Draw the picture's place, a placed panel its place), cut to the bitmap.
  // Starts a new union.
  Rect TakeDirtyRect();

 private:
  void Touch(const Rect& drawn) { dirty_ = dirty_.Union(drawn); }

  Bitmap* target_;
  Rect dirty_;
};

}  // namespace common
