// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/kit/shown_image.h"

#include <algorithm>

namespace web {
namespace {

// Whether `count` pixels of `a` and `b` differ. A row that did not change is
// read to its end without a branch, which the compiler turns into
// WebAssembly's 128-bit vector instructions.
bool RowDiffers(const std::uint32_t* a, const std::uint32_t* b, int count) {
  // An XOR is zero just for equal pixels, and the OR keeps each bit that differed, so one test
  // after the loop answers for the whole row.
  std::uint32_t diff = 0;
  for (int x = 0; x < count; ++x) diff |= a[x] ^ b[x];
  return diff != 0;
}

}  // namespace

// Drops the flag alone: the size and both copies stay allocated, and the next Update overwrites
// them in full.
void ShownImage::Forget() { known_ = false; }

const std::vector<common::Rect>& ShownImage::Update(const common::Bitmap& bitmap,
                                                    common::Rect rect) {
  // The vector handed back is this member, so a reference a caller still holds changes with the
  // next Update.
  bands_.clear();
  // A new width moves the start of each row in the copies, so their old contents cannot be
  // compared and the whole bitmap is taken again.
  if (bitmap.Width() != width_ || bitmap.Height() != height_) {
    width_ = bitmap.Width();
    height_ = bitmap.Height();
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    pixels_.assign(size, 0u);
    rgba_.assign(size, 0u);
    known_ = false;
  }
  if (!known_) {
    // The canvas shows nothing yet: all of it, whatever the app repainted.
    for (int y = 0; y < height_; ++y) {
      const common::TColor* from = bitmap.Row(y);
      const std::size_t at = static_cast<std::size_t>(y) * width_;
      std::copy(from, from + width_, pixels_.begin() + static_cast<std::ptrdiff_t>(at));
      std::transform(from, from + width_, rgba_.begin() + static_cast<std::ptrdiff_t>(at),
                     RgbaWord);
    }
    known_ = true;
    if (width_ > 0 && height_ > 0) bands_.push_back({0, 0, width_, height_});
    return bands_;
  }
  using common::i64;
  // Clamped before narrowing to int: on a bitmap 21 wide, -50 to 99 becomes 0 to 21. A rectangle
  // wholly outside collapses to nothing and leaves at the test below.
  const int left = static_cast<int>(std::clamp<i64>(rect.left, 0, width_));
  const int top = static_cast<int>(std::clamp<i64>(rect.top, 0, height_));
  const int right = static_cast<int>(std::clamp<i64>(rect.right, 0, width_));
  const int bottom = static_cast<int>(std::clamp<i64>(rect.bottom, 0, height_));
  if (right <= left || bottom <= top) return bands_;

  common::Rect band{};
  bool open = false;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* from = bitmap.Row(y) + left;
    const std::size_t at = static_cast<std::size_t>(y) * width_ + left;
    std::uint32_t* was = pixels_.data() + at;
    const int count = right - left;
    if (!RowDiffers(from, was, count)) continue;
    // RowDiffers has found a difference in this row, so both scans stop inside it without a bounds
    // check.
    int first = 0;
    while (from[first] == was[first]) ++first;
    int last = count - 1;
    while (from[last] == was[last]) --last;
    std::uint32_t* shown = rgba_.data() + at;
    for (int x = first; x <= last; ++x) {
      was[x] = from[x];
      shown[x] = RgbaWord(from[x]);
    }
    const int x0 = left + first;
    const int x1 = left + last + 1;
    // `band.bottom` is exclusive, so the subtraction counts the unchanged rows between: after row
    // 2 it is 3, so row 7 leaves 4 and joins, while row 8 leaves 5 and starts a new band. The
    // second test counts the open band, which is not in `bands_` yet: with seven stored, the
    // eighth takes all later rows however far down.
    if (open && (y - band.bottom <= kBandGap || static_cast<int>(bands_.size()) + 1 >= kMaxBands)) {
      band.left = std::min<i64>(band.left, x0);
      band.right = std::max<i64>(band.right, x1);
      band.bottom = y + 1;
      continue;
    }
    if (open) bands_.push_back(band);
    band = {x0, y, x1, y + 1};
    open = true;
  }
  if (open) bands_.push_back(band);
  return bands_;
}

}  // namespace web
