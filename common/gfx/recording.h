// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that keeps what is drawn on it instead of painting pixels. A
// recording is shown by playing it back into a bitmap at any scale
// (common/gfx/playback.h) or written as SVG (common/gfx/svg.h).
// A panel is kept as a group: its place (clip and offset), its white
// background, and what was drawn in it.
#include <string>
#include <variant>
#include <vector>

#include "common/base/geometry.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace common {

// The primitives as recorded: colours are as they show (system colours
// resolved), except the font's, which is kept as given.
struct RecordedLine {
  TPoint from;
  TPoint to;
  TPen pen;
};
struct RecordedRectangle {
  Rect box;
  TPen pen;
  TColor brush = clWhite;
};
struct RecordedEllipse {
  Rect box;
  TPen pen;
  TColor brush = clWhite;
};
struct RecordedPolygon {
  std::vector<TPoint> points;
  TPen pen;
  TColor brush = clWhite;
};
struct RecordedPixel {
  TPoint at;
  TColor color = clBlack;
};
struct RecordedText {
  TPoint at;
  TFont font;
  std::string text;
  TColor background = clWhite;
};
struct RecordedPicture {
  TPoint at;
  Bitmap picture;
};
// Opens a panel: what follows up to the matching RecordedPanelEnd is drawn
// in the panel's own coordinates.
struct RecordedPanel {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
struct RecordedPanelEnd {};

using RecordedOp =
    std::variant<RecordedLine, RecordedRectangle, RecordedEllipse, RecordedPolygon, RecordedPixel,
                 RecordedText, RecordedPicture, RecordedPanel, RecordedPanelEnd>;

// What was drawn on a width x height drawing area, in order.
struct Recording {
  int width = 0;
  int height = 0;
  std::vector<RecordedOp> ops;
};

class RecordingCanvas : public Canvas {
 public:
  // The recording of a drawing area of this size (negative sizes are 0).
  RecordingCanvas(int width, int height);

  const Recording& Recorded() const { return recording_; }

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

 private:
  Recording recording_;
  // Set for a panel: the canvas that began it, and where it goes.
  const RecordingCanvas* area_ = nullptr;
  RecordedPanel place_;
};

}  // namespace common
