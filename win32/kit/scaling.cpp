// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/scaling.h"

#include <algorithm>
#include <cmath>

#include "common/gfx/playback.h"

namespace win32 {

int Times(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

RECT Times(const common::app::Place& place, double scale) {
  return {Times(place.left, scale), Times(place.top, scale), Times(place.left + place.width, scale),
          Times(place.top + place.height, scale)};
}

double FillingScale(int width, int height, int pixels_width, int pixels_height, double scale) {
  if (width <= 0 || height <= 0) return scale;
  const double low = std::max((pixels_width - 0.5) / width, (pixels_height - 0.5) / height);
  const double high = std::min((pixels_width + 0.5) / width, (pixels_height + 0.5) / height);
  // Inside the range, kept away from its upper end, where a size would
  // round up.
  if (low < high) return std::clamp(scale, low, (low + high) / 2 + (high - low) / 4);
  return static_cast<double>(pixels_width) / width;
}

WindowScale ChooseWindowScale(const common::ZoomRequest& zoom, double screen_scale,
                              common::SizeF client, common::SizeF frame, common::SizeF work_area) {
  WindowScale chosen;
  chosen.asked =
      screen_scale * (zoom.fit ? common::kMaxZoom : std::clamp(zoom.factor, 1.0, common::kMaxZoom));
  chosen.scale = chosen.asked;
  if (work_area.width <= 0 || work_area.height <= 0) return chosen;
  const double fitting =
      common::FittingFactor(client, frame, work_area, chosen.asked, std::min(1.0, screen_scale));
  // A scale within a thousandth of the one asked for is the one asked for.
  if (fitting < chosen.asked - 0.001) chosen.scale = fitting;
  // "fit" asks for the largest that fits: it always fits.
  if (zoom.fit) chosen.asked = chosen.scale;
  return chosen;
}

double FillingContentScale(common::SizeF client, common::SizeF area, double least) {
  return common::FittingFactor(client, {}, area, common::kMaxPlayBackScale, least);
}

}  // namespace win32
