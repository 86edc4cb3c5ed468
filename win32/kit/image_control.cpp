// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/image_control.h"

#include <algorithm>
#include <cmath>

#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "win32/kit/scaling.h"

namespace win32 {

namespace {

// Shows a bitmap in a child window and keeps it sharp at other scales. At scale 1 the app's own
// bitmap is copied as it is; at another scale a renderer, if set, is recorded at design size and
// played back into a cached bitmap. Changes to renderer, scale or content only mark that cache
// stale and invalidate the window, so the redrawing waits for the next paint. Painting fills
// whatever the bitmap leaves uncovered with white.
constexpr wchar_t kClassName[] = L"DemoImageControl";

void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) {
      return DefWindowProcW(w, m, wp, lp);
    };
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height tells GDI that the first row in memory is the top one.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

// The top left corner of `area` lands on (x, y), and clipping to the bitmap shifts the target by
// what was cut off: with area.left = -5 and x = 20, the part starts at column 0 and is drawn at
// 25.
void DrawBitmapPart(HDC dc, int x, int y, const common::Bitmap& bitmap, const common::Rect& area) {
  const common::Rect part = area.Intersect(bitmap.Bounds());
  if (part.IsEmpty()) return;
  // The rows of the part as a DIB of their own, one whole bitmap row each:
  // its first row is the part's first, so no offset is read bottom-up.
  const int rows = static_cast<int>(part.Height());
  const BITMAPINFO info = TopDownInfo(bitmap.Width(), rows);
  SetDIBitsToDevice(
      dc, x + static_cast<int>(part.left - area.left), y + static_cast<int>(part.top - area.top),
      static_cast<DWORD>(part.Width()), static_cast<DWORD>(rows), static_cast<int>(part.left), 0, 0,
      static_cast<UINT>(rows), bitmap.Row(static_cast<int>(part.top)), &info, DIB_RGB_COLORS);
}

// All rows are read from Row(0) on, so they must lie one after another at 32 bits a pixel.
void DrawBitmapStretched(HDC dc, const RECT& target, const common::Bitmap& bitmap) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return;
  const BITMAPINFO info = TopDownInfo(bitmap.Width(), bitmap.Height());
  const int old_mode = SetStretchBltMode(dc, HALFTONE);
  POINT origin;
  // HALFTONE requires the brush origin to be set again after the mode, or brushes can be
  // misaligned. Both settings are put back below, as the DC belongs to the caller.
  SetBrushOrgEx(dc, 0, 0, &origin);
  StretchDIBits(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
                0, 0, bitmap.Width(), bitmap.Height(), bitmap.Row(0), &info, DIB_RGB_COLORS,
                SRCCOPY);
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  SetStretchBltMode(dc, old_mode);
}

// The control belongs to its window and is deleted on WM_NCDESTROY, so callers must not delete it.
// `picture` is kept as a pointer and must stay valid while the control can paint.
ImageControl* ImageControl::Create(HWND parent, int id, int left, int top, int width, int height,
                                   const common::Bitmap* picture) {
  RegisterClassOnce();
  auto* control = new ImageControl();
  control->picture_ = picture;
  control->width_ = width;
  control->height_ = height;
  control->place_ = {left, top, left + width, top + height};
  control->window_ = CreateWindowExW(
      0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // The pointer is stored before the procedure is swapped in, so Procedure finds its control from
  // its first message on. Messages sent during creation go to the class's default procedure.
  SetWindowLongPtrW(control->window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  SetWindowLongPtrW(control->window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  return control;
}

int ImageControl::PixelWidth() const { return place_.right - place_.left; }
int ImageControl::PixelHeight() const { return place_.bottom - place_.top; }

void ImageControl::SetRenderer(std::function<void(common::Canvas&)> render) {
  render_ = std::move(render);
  stale_ = true;
  InvalidateRect(window_, nullptr, FALSE);
}

void ImageControl::SetScale(double scale, const RECT& place) {
  scale_ = scale;
  // Set before the window is moved, because PixelWidth() and PixelHeight() read it. The design
  // size in width_ and height_ stays as it was.
  place_ = place;
  stale_ = true;
  SetWindowPos(window_, nullptr, place.left, place.top, PixelWidth(), PixelHeight(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, FALSE);
}

// `drawn` is in design pixels. The whole cached bitmap becomes stale, though only the matching
// part of the window is invalidated.
void ImageControl::Repaint(const common::Rect& drawn) {
  const common::Rect r = drawn.Intersect(common::Rect{0, 0, width_, height_});
  if (r.IsEmpty()) return;
  stale_ = true;
  RECT area = {static_cast<LONG>(r.left), static_cast<LONG>(r.top), static_cast<LONG>(r.right),
               static_cast<LONG>(r.bottom)};
  if (scale_ != 1.0) {
    // The pixels the scaled rectangle touches.
    area = {static_cast<LONG>(std::floor(r.left * scale_)) - 1,
            static_cast<LONG>(std::floor(r.top * scale_)) - 1,
            static_cast<LONG>(std::ceil(r.right * scale_)) + 1,
            static_cast<LONG>(std::ceil(r.bottom * scale_)) + 1};
  }
  InvalidateRect(window_, &area, FALSE);
}

// Null means there is nothing at the exact scale, and Paint() then stretches picture_ if there is
// one. The result points to the app's bitmap or to scaled_, which a later call may replace.
const common::Bitmap* ImageControl::Shown() {
  if (scale_ == 1.0) return picture_;
  if (!render_) return nullptr;
  if (stale_ || scaled_.Width() != PixelWidth() || scaled_.Height() != PixelHeight()) {
    common::RecordingCanvas recording(width_, height_);
    render_(recording);
    const double scale =
        std::min(FillingScale(width_, height_, PixelWidth(), PixelHeight(), scale_),
                 common::kMaxPlayBackScale);
    scaled_ = common::PlayBack(recording.Recorded(), scale);
    stale_ = false;
  }
  return &scaled_;
}

void ImageControl::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  const common::Rect exposed{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
  common::Rect shown_area{};
  if (const common::Bitmap* shown = Shown()) {
    DrawBitmapPart(dc, static_cast<int>(exposed.left), static_cast<int>(exposed.top), *shown,
                   exposed);
    shown_area = shown->Bounds();
  } else if (picture_) {
    const RECT all = {0, 0, PixelWidth(), PixelHeight()};
    DrawBitmapStretched(dc, all, *picture_);
    shown_area = common::Rect{0, 0, PixelWidth(), PixelHeight()};
  }
  // Beyond the picture (none yet, or smaller than the control): white.
  if (exposed.Intersect(shown_area) != exposed) {
    HRGN rest = CreateRectRgn(ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    HRGN inside = CreateRectRgn(0, 0, static_cast<int>(shown_area.right),
                                static_cast<int>(shown_area.bottom));
    CombineRgn(rest, rest, inside, RGN_DIFF);
    FillRgn(dc, rest, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DeleteObject(inside);
    DeleteObject(rest);
  }
  EndPaint(window_, &ps);
}

LRESULT CALLBACK ImageControl::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* control = reinterpret_cast<ImageControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT:
      if (control) {
        control->Paint();
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      // Claims the background is erased: Paint() covers the exposed area itself, and erasing first
      // would flicker.
      return 1;
    case WM_NCDESTROY:
      // The last message a window gets. The pointer is cleared before the delete, so that no later
      // lookup can reach the freed control.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete control;
      return DefWindowProcW(window, message, wparam, lparam);
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
