// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/image_control.h"

namespace win32 {

namespace {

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

}  // namespace

void DrawBitmapPart(HDC dc, int x, int y, const common::Bitmap& bitmap, const common::Rect& area) {
  const common::Rect part = area.Intersect(bitmap.Bounds());
  if (part.IsEmpty()) return;
  // The rows of the part as a DIB of their own, one whole bitmap row each:
  // its first row is the part's first, so no offset is read bottom-up.
  const int rows = static_cast<int>(part.Height());
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = bitmap.Width();
  info.bmiHeader.biHeight = -rows;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(
      dc, x + static_cast<int>(part.left - area.left), y + static_cast<int>(part.top - area.top),
      static_cast<DWORD>(part.Width()), static_cast<DWORD>(rows), static_cast<int>(part.left), 0, 0,
      static_cast<UINT>(rows), bitmap.Row(static_cast<int>(part.top)), &info, DIB_RGB_COLORS);
}

ImageControl* ImageControl::Create(HWND parent, int id, int left, int top, int width, int height,
                                   const common::Bitmap* picture) {
  RegisterClassOnce();
  auto* control = new ImageControl();
  control->picture_ = picture;
  control->width_ = width;
  control->height_ = height;
  control->window_ = CreateWindowExW(
      0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(control->window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  SetWindowLongPtrW(control->window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  return control;
}

void ImageControl::Repaint(const common::Rect& drawn) {
  const common::Rect r = drawn.Intersect(common::Rect{0, 0, width_, height_});
  if (r.IsEmpty()) return;
  const RECT area = {static_cast<LONG>(r.left), static_cast<LONG>(r.top),
                     static_cast<LONG>(r.right), static_cast<LONG>(r.bottom)};
  InvalidateRect(window_, &area, FALSE);
}

void ImageControl::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  const common::Rect exposed{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
  if (picture_)
    DrawBitmapPart(dc, static_cast<int>(exposed.left), static_cast<int>(exposed.top), *picture_,
                   exposed);
  // Beyond the picture (none yet, or smaller than the control): white.
  const common::Rect shown = picture_ ? picture_->Bounds() : common::Rect{};
  if (exposed.Intersect(shown) != exposed) {
    HRGN rest = CreateRectRgn(ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    HRGN inside =
        CreateRectRgn(0, 0, static_cast<int>(shown.right), static_cast<int>(shown.bottom));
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
      return 1;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete control;
      return DefWindowProcW(window, message, wparam, lparam);
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
