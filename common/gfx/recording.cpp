// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gfx/recording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/base/utf.h"
#include "common/raster/png.h"
#include "common/raster/primitives.h"
#include "common/text/text.h"

namespace common {

// ---- Recording --------------------------------------------------------------

RecordingCanvas::RecordingCanvas(int width, int height) {
  recording_.width = std::max(width, 0);
  recording_.height = std::max(height, 0);
}

namespace {

// The width is kept as given, even below 1; scaled playback and the SVG writer raise it to 1
// themselves.
TPen Resolved(const TPen& pen) { return {ColorToRGB(pen.Color), pen.Width}; }

}  // namespace

void RecordingCanvas::LineTo(int x, int y) {
  // Recorded before PenPos moves, since the old position is the line's start.
  recording_.ops.push_back(RecordedLine{PenPos, {x, y}, Resolved(Pen)});
  PenPos = {x, y};
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  recording_.ops.push_back(
      RecordedRectangle{Rect::FromCorners(x1, y1, x2, y2), Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  recording_.ops.push_back(
      RecordedEllipse{Rect::FromCorners(x1, y1, x2, y2), Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::Polygon(std::span<const TPoint> points) {
  // The points are copied because the span only borrows the caller's memory.
  recording_.ops.push_back(RecordedPolygon{std::vector<TPoint>(points.begin(), points.end()),
                                           Resolved(Pen), ColorToRGB(Brush.Color)});
}

void RecordingCanvas::SetPixel(int x, int y, TColor color) {
  recording_.ops.push_back(RecordedPixel{{x, y}, ColorToRGB(color)});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view utf8) {
  recording_.ops.push_back(RecordedText{{x, y}, Font, std::string(utf8), ColorToRGB(Brush.Color)});
  // A LineTo after the text starts at its right edge: x 10 and width 30 leave the pen at 40. The
  // sum is made in 64 bits so that a large x is clamped instead of overflowing.
  PenPos = {ClampToInt(i64{x} + TextWidth(utf8)), y};
}

void RecordingCanvas::Draw(int x, int y, const Bitmap& picture) {
  recording_.ops.push_back(RecordedPicture{{x, y}, picture});
}

std::unique_ptr<Canvas> RecordingCanvas::BeginPanel(int x, int y, int width, int height) {
  auto panel = std::make_unique<RecordingCanvas>(width, height);
  // A plain pointer that EndPanel compares, so this canvas must stay where it is until then. Its
  // own recording gets nothing of the panel before EndPanel.
  panel->area_ = this;
  // The size comes from the panel's recording, where a negative one is already 0.
  panel->place_ = {x, y, panel->recording_.width, panel->recording_.height};
  return panel;
}

void RecordingCanvas::EndPanel(std::unique_ptr<Canvas> panel) {
  auto* p = dynamic_cast<RecordingCanvas*>(panel.get());
  // A null panel fails the cast and throws here too.
  if (!p || p->area_ != this) throw std::invalid_argument("EndPanel: not a panel of this canvas");
  std::vector<RecordedOp>& ops = recording_.ops;
  // Two more for the opening and closing markers: 5 ops need 7 places.
  ops.reserve(ops.size() + p->recording_.ops.size() + 2);
  ops.push_back(p->place_);
  // Panels nested in this one were already flattened into its ops with their own markers, so the
  // groups stay properly nested.
  std::move(p->recording_.ops.begin(), p->recording_.ops.end(), std::back_inserter(ops));
  ops.push_back(RecordedPanelEnd{});
}

}  // namespace common
