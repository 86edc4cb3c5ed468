// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/drawing.h"

#include <string>

#include "common/base/numbers.h"
#include "common/raster/colors.h"

namespace motion {
namespace {

using common::Bitmap;
using common::Canvas;
using common::clBlack;
using common::clBlue;
using common::clGray;
using common::clGreen;
using common::clRed;
using common::clWhite;
using common::fsBold;
using common::IntToStr;
using common::Panel;
using common::TColor;

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// White panel with a one-pixel grey frame, small Arial for the scale labels.
void PanelBackground(Canvas& c, int width, int height) {
  c.Font.Name = "Arial";
  c.Font.Height = -10;
  c.Pen.Color = clGray;
  c.Brush.Color = clWhite;
  c.Rectangle(0, 0, width, height);
}

// A chart's axes: the value axis from row `bottom` up to row 10 on column
// x, then the time axis on row `time_row` from column x to `time_right`.
void Axes(Canvas& c, int x, int bottom, int time_row, int time_right) {
  c.Pen.Color = clBlack;
  c.MoveTo(x, bottom);
  c.LineTo(x, 10);
  c.MoveTo(x, time_row);
  c.LineTo(time_right, time_row);
}

// Five marks on the value axis at column x, from `first_row` up by `step`
// rows, each 5 pixels long.
void ValueMarks(Canvas& c, int x, int first_row, int step) {
  for (int i = 0; i < 5; ++i) {
    c.MoveTo(x, first_row - step * i);
    c.LineTo(x + 5, first_row - step * i);
  }
}

// The value axis's labels: `count` values from `first` in steps of
// `value_step`, each moved `char_width` pixels left of `right` per
// character, from `first_top` up by `top_step` rows.
void ValueLabels(Canvas& c, int count, int first, int value_step, int right, int char_width,
                 int first_top, int top_step) {
  for (int i = 0; i < count; ++i) {
    const std::string label = IntToStr(first + value_step * i);
    c.TextOut(right - char_width * Length(label), first_top - top_step * i, label);
  }
}

// The time axis of a chart, 26 pixels per second from column 21: a label
// every two seconds under the mark of its second (its top at label_top),
// then a mark every second from row mark_from to mark_to.
void TimeScale(Canvas& c, int label_top, int mark_from, int mark_to) {
  for (int j = 1; j <= 6; ++j) {
    const std::string seconds = IntToStr(2 * j);
    c.TextOut(52 * j + 21 - 3 * Length(seconds), label_top, seconds);
  }
  for (int k = 1; k <= 14; ++k) {
    c.MoveTo(26 * k + 21, mark_from);
    c.LineTo(26 * k + 21, mark_to);
  }
}

// A chart's two bold captions in its colour: the value axis's at the top
// left, "t [s]" beside the time axis.
void Captions(Canvas& c, TColor color, int value_left, const char* value_caption, int time_left,
              int time_top) {
  c.Font.Height = -12;
  c.Font.Style = fsBold;
  c.Font.Color = color;
  c.TextOut(value_left, 10, value_caption);
  c.TextOut(time_left, time_top, "t [s]");
}

// Where a chart puts its axes, scale and captions.
struct ChartLayout {
  int axis_x, axis_bottom, time_row, time_right;  // Axes
  int marks_first_row, marks_step;                // ValueMarks
  int label_count, label_first, label_step, label_right, char_width, label_top,
      label_top_step;                                // ValueLabels
  int time_label_top, time_mark_from, time_mark_to;  // TimeScale
  TColor color;                                      // Captions
  int value_left;
  const char* value_caption;
  int time_left, time_top;
};

constexpr ChartLayout kDistanceChart = {.axis_x = 21,
                                        .axis_bottom = 280,
                                        .time_row = 280,
                                        .time_right = 384,
                                        .marks_first_row = 230,
                                        .marks_step = 50,
                                        .label_count = 6,
                                        .label_first = 0,
                                        .label_step = 40,
                                        .label_right = 17,
                                        .char_width = 5,
                                        .label_top = 274,
                                        .label_top_step = 50,
                                        .time_label_top = 283,
                                        .time_mark_from = 280,
                                        .time_mark_to = 275,
                                        .color = clRed,
                                        .value_left = 28,
                                        .value_caption = "s [m]",
                                        .time_left = 351,
                                        .time_top = 282};
constexpr ChartLayout kVelocityChart = {.axis_x = 20,
                                        .axis_bottom = 290,
                                        .time_row = 150,
                                        .time_right = 380,
                                        .marks_first_row = 290,
                                        .marks_step = 70,
                                        .label_count = 5,
                                        .label_first = -50,
                                        .label_step = 25,
                                        .label_right = 12,
                                        .char_width = 3,
                                        .label_top = 284,
                                        .label_top_step = 70,
                                        .time_label_top = 153,
                                        .time_mark_from = 147,
                                        .time_mark_to = 153,
                                        .color = clBlue,
                                        .value_left = 30,
                                        .value_caption = "v [m/s]",
                                        .time_left = 350,
                                        .time_top = 152};

// A 385 x 300 chart panel's background, axes, scale and captions.
void DrawChartPanel(Canvas& c, const ChartLayout& l) {
  PanelBackground(c, 385, 300);
  Axes(c, l.axis_x, l.axis_bottom, l.time_row, l.time_right);
  ValueMarks(c, l.axis_x, l.marks_first_row, l.marks_step);
  ValueLabels(c, l.label_count, l.label_first, l.label_step, l.label_right, l.char_width,
              l.label_top, l.label_top_step);
  TimeScale(c, l.time_label_top, l.time_mark_from, l.time_mark_to);
  Captions(c, l.color, l.value_left, l.value_caption, l.time_left, l.time_top);
}

}  // namespace

void rysuj(const MotionState& st, Canvas& rysunek1, const Bitmap& facing_right,
           const Bitmap& facing_left) {
  Panel panel(rysunek1, 0, 0, 780, 140);
  Canvas& c = *panel;
  PanelBackground(c, 780, 140);

  // Track axis with a mark and a label every 50 m from -200 m to 200 m.
  c.Pen.Color = clBlack;
  c.MoveTo(1, 100);
  c.LineTo(779, 100);
  for (int i = 1; i <= 9; ++i) {
    const int x = 90 * i - 70;
    c.MoveTo(x, 99);
    c.LineTo(x, 103);
    const std::string label = IntToStr(50 * i - 250);
    c.TextOut(x - 3 * Length(label), 105, label);
  }

  c.Font.Height = -12;
  c.Font.Color = clGreen;
  c.Font.Style = fsBold;
  c.TextOut(371, 117, "x [m]");

  const double vl = static_cast<double>(predkosc(st, st.t));
  c.Pen.Width = 2;
  c.Pen.Color = clBlue;
  c.Font.Color = clBlue;

  // The arrow runs 2 pixels per m/s from the car's middle; its head points
  // 7 pixels ahead to the right, 8 to the left.
  const int x = st.x_auta;
  const double p = static_cast<double>(2 * Extended(vl) + Extended(x + 35));
  const int h = static_cast<int>(common::Round(p));
  const bool right = vl >= 0;
  c.Draw(x, 65, right ? facing_right : facing_left);
  c.TextOut(x + (right ? 20 : 45), 15, "V");
  c.MoveTo(x + 35, 25);
  c.LineTo(h, 25);
  const int tip = static_cast<int>(common::Round(Extended(p) + (right ? 7 : -8)));
  c.Polygon({{h, 21}, {h, 29}, {tip, 25}});

  panel.Place();
}

void rysuj1(const MotionState& st, Canvas& wykres1) {
  Panel panel(wykres1, 0, 0, 385, 300);
  Canvas& c = *panel;
  DrawChartPanel(c, kDistanceChart);
  // The distance line, folded at the reversal so it never falls.
  c.Pen.Color = clRed;
  c.Pen.Width = 2;
  c.MoveTo(21, 280);
  const std::int32_t n = SampleCount(st.t);
  for (std::int32_t k = 1; k <= n; ++k) c.LineTo(21 + k, ChartDistanceRow(st, k));
  panel.Place();
}

void rysuj2(const MotionState& st, Canvas& wykres2) {
  Panel panel(wykres2, 0, 0, 385, 300);
  Canvas& c = *panel;
  DrawChartPanel(c, kVelocityChart);
  c.Pen.Color = clBlue;
  c.Pen.Width = 2;
  c.MoveTo(20, VelocityStartRow(st));
  const std::int32_t n = SampleCount(st.t);
  for (std::int32_t m = 1; m <= n; ++m) c.LineTo(20 + m, ChartVelocityRow(st, m));
  panel.Place();
}

}  // namespace motion
