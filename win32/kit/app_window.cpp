// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/app_window.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "common/app/figure.h"
#include "common/app/lesson.h"
#include "common/base/file_write.h"
#include "common/i18n/kit_texts.h"
#include "common/text/face_names.h"
#include "common/text/text.h"
#include "win32/kit/fonts.h"
#include "win32/kit/program.h"
#include "win32/kit/text.h"

namespace win32 {

using common::app::Change;
using common::app::ControlKind;

namespace {

constexpr wchar_t kFrameClass[] = L"DemoMainWindow";
constexpr wchar_t kClientClass[] = L"DemoClientArea";
constexpr UINT_PTR kTimerId = 1;
constexpr int kFirstControl = 100;
constexpr int kFirstCommand = 1000;
constexpr int kLeaveFullScreen = 999;
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

void RegisterClasses(WNDPROC frame, WNDPROC client) {
  static const bool registered = [frame, client] {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = frame;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kFrameClass;
    RegisterClassExW(&wc);
    wc.lpfnWndProc = client;
    wc.lpszClassName = kClientClass;
    RegisterClassExW(&wc);
    return true;
  }();
  (void)registered;
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// A file dialog's kind "PNG, twice the size (*.png)": the text and the pattern.
std::pair<std::wstring, std::wstring> FilterOf(std::string_view kind) {
  const std::wstring text = Wide(kind);
  const std::size_t open = text.rfind(L'(');
  const std::size_t close = text.rfind(L')');
  if (open == std::wstring::npos || close == std::wstring::npos || close < open) {
    return {text, L"*.*"};
  }
  return {text, text.substr(open + 1, close - open - 1)};
}

}  // namespace

bool ParseShortcut(std::string_view text, WORD command, ACCEL& accel) {
  accel = {};
  accel.fVirt = FVIRTKEY;
  accel.cmd = command;
  std::string_view rest = text;
  for (;;) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string_view::npos || plus + 1 == rest.size()) break;
    const std::string_view modifier = rest.substr(0, plus);
    if (modifier == "Ctrl") {
      accel.fVirt |= FCONTROL;
    } else if (modifier == "Shift") {
      accel.fVirt |= FSHIFT;
    } else if (modifier == "Alt") {
      accel.fVirt |= FALT;
    } else {
      return false;
    }
    rest.remove_prefix(plus + 1);
  }
  if (rest.size() == 1 &&
      ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
    accel.key = static_cast<WORD>(rest[0]);
    return true;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = 0;
    for (char c : rest.substr(1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 24) return false;
    accel.key = static_cast<WORD>(VK_F1 + n - 1);
    return true;
  }
  if (rest == "Escape" || rest == "Esc") {
    accel.key = VK_ESCAPE;
    return true;
  }
  return false;
}

HICON MakeIcon(const common::IconArt& art, int size) {
  const common::IconImage image = common::RenderIcon(art, size);
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof header;
  header.bV5Width = size;
  header.bV5Height = -size;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                   &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!color) return nullptr;
  std::copy(image.pixels.begin(), image.pixels.end(), static_cast<std::uint32_t*>(bits));
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info = {TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(color);
  return icon;
}

AppWindow::AppWindow(common::app::Program& app, std::string program_name,
                     const common::IconArt& icon)
    : app_(app), program_name_(std::move(program_name)) {
  RegisterFaces();
  RegisterClasses(&FrameProcedure, &ClientProcedure);
  const common::app::Form& form = app_.MainForm();
  for (const common::app::MenuItem& item : form.menu)
    if (item.name == common::app::kLessonMenu) classroom_ = true;
  face_brush_ = GetSysColorBrush(COLOR_BTNFACE);
  form_font_ = CreateFontFor(form.font);

  const DWORD style =
      kFrameStyle | (form.minimize_box ? WS_MINIMIZEBOX : 0) | (classroom_ ? WS_MAXIMIZEBOX : 0);
  frame_ = CreateWindowExW(0, kFrameClass, Wide(form.caption).c_str(), style, CW_USEDEFAULT,
                           CW_USEDEFAULT, form.client_width, form.client_height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), this);
  icons_[0] = MakeIcon(icon, GetSystemMetrics(SM_CXSMICON));
  icons_[1] = MakeIcon(icon, GetSystemMetrics(SM_CXICON));
  SendMessageW(frame_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_[0]));
  SendMessageW(frame_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_[1]));
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, form.client_width,
                            form.client_height, frame_, nullptr, GetModuleHandleW(nullptr), this);
  BuildMenu(form);
  BuildControls(form);

  // The window's whole size for a client area of the form's size below the
  // menu bar (a bar that wraps into two rows is measured as it stands),
  // centred on the work area.
  RECT outer = {0, 0, form.client_width, form.client_height};
  AdjustWindowRectEx(&outer, style, TRUE, 0);
  SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client = {};
  GetClientRect(frame_, &client);
  if (client.bottom != form.client_height) {
    outer.bottom += form.client_height - client.bottom;
    SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  SetWindowPos(frame_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  MessageDlg = [this](const std::string& text) {
    MessageBoxW(frame_, Wide(text).c_str(), Wide(app_.MainForm().message_title).c_str(),
                MB_OK | MB_ICONERROR);
  };
  SetTimerSetting(form.timer);
}

AppWindow::~AppWindow() {
  if (IsWindow(frame_)) {
    SetWindowLongPtrW(frame_, GWLP_USERDATA, 0);
    SetWindowLongPtrW(client_, GWLP_USERDATA, 0);
    DestroyWindow(frame_);
  }
  for (auto& [name, entry] : controls_)
    if (entry.font) DeleteObject(entry.font);
  if (form_font_) DeleteObject(form_font_);
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  for (HICON icon : icons_)
    if (icon) DestroyIcon(icon);
}

void AppWindow::BuildControls(const common::app::Form& form) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  int id = kFirstControl;
  for (const common::app::Control& c : form.controls) {
    Entry entry;
    entry.kind = c.kind;
    entry.place = c.place;
    if (c.font) {
      entry.font_description = *c.font;
      entry.font = CreateFontFor(*c.font);
    } else {
      entry.font_description = form.font;
    }
    const common::app::Place& p = c.place;
    HMENU control_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++));
    switch (c.kind) {
      case ControlKind::kImage:
        entry.image = ImageControl::Create(client_, static_cast<int>(id - 1), p.left, p.top,
                                           p.width, p.height, app_.Picture(c.name));
        entry.window = entry.image->Handle();
        break;
      case ControlKind::kScrollBar: {
        entry.window = CreateWindowExW(0, L"SCROLLBAR", L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ, p.left, p.top,
                                       p.width, p.height, client_, control_id, instance, nullptr);
        SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, 0, c.max, 0, c.position, 0};
        SetScrollInfo(entry.window, SB_CTL, &info, TRUE);
        break;
      }
      case ControlKind::kTrackBar:
        entry.window = CreateWindowExW(0, TRACKBAR_CLASSW, L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM |
                                           TBS_AUTOTICKS | TBS_FIXEDLENGTH,
                                       p.left, p.top, p.width, p.height, client_, control_id,
                                       instance, nullptr);
        SendMessageW(entry.window, TBM_SETRANGEMIN, FALSE, c.min);
        SendMessageW(entry.window, TBM_SETRANGEMAX, FALSE, c.max);
        SendMessageW(entry.window, TBM_SETLINESIZE, 0, 1);
        SendMessageW(entry.window, TBM_SETPAGESIZE, 0, 1);
        SendMessageW(entry.window, TBM_SETTICFREQ, 1, 0);
        // The thumb of a bar of the design's height, with room for the ticks.
        SendMessageW(entry.window, TBM_SETTHUMBLENGTH, std::max(8, std::min(p.height, 25) - 12), 0);
        SendMessageW(entry.window, TBM_SETPOS, TRUE, c.position);
        break;
      case ControlKind::kStaticText:
        entry.caption =
            Wide(c.font && common::IsSymbolFace(c.font->Name) ? common::SymbolToUnicode(c.caption)
                                                              : c.caption);
        entry.window = CreateWindowExW(
            0, L"STATIC", entry.caption.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX,
            p.left, p.top, p.width, p.height, client_, control_id, instance, nullptr);
        break;
      case ControlKind::kMemo:
        entry.window = CreateWindowExW(
            WS_EX_CLIENTEDGE, L"EDIT", Wide(c.caption).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL |
                (c.read_only ? ES_READONLY : 0),
            p.left, p.top, p.width, p.height, client_, control_id, instance, nullptr);
        break;
      default:  // the kinds of the information windows
        entry.window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, p.left, p.top,
                                       p.width, p.height, client_, control_id, instance, nullptr);
        break;
    }
    if (!c.accessible_name.empty() && c.kind != ControlKind::kStaticText)
      SetWindowTextW(entry.window, Wide(c.accessible_name).c_str());
    SendMessageW(entry.window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry)), FALSE);
    if (!c.visible) ShowWindow(entry.window, SW_HIDE);
    controls_[c.name] = std::move(entry);
  }
  for (const common::app::Control& c : form.controls) {
    if (c.kind != ControlKind::kStaticText) continue;
    label_order_.push_back(c.name);
    Entry& entry = controls_[c.name];
    FitLabel(entry);
    // The captions stand above the drawing areas they lie on.
    SetWindowPos(entry.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Labels that follow the end of a text in another label.
  for (const common::app::Control& c : form.controls) {
    if (c.follows.control.empty()) continue;
    const auto before = controls_.find(c.follows.control);
    if (before == controls_.end()) continue;
    HDC dc = GetDC(client_);
    HGDIOBJ old = SelectObject(dc, FontOf(before->second));
    const std::wstring text = Wide(c.follows.text);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(client_, dc);
    const int after = before->second.place.left + extent.cx;
    SetWindowPos(Control(c.name), nullptr, std::max(c.place.left, after), c.place.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  tab_order_ = form.tab_order;
}

void AppWindow::BuildMenu(const common::app::Form& form) {
  menu_ = CreateMenu();
  std::vector<ACCEL> keys;
  for (const common::app::MenuItem& item : form.menu) {
    HMENU parent = menu_;
    if (!item.parent.empty()) {
      const auto it = drop_downs_.find(item.parent);
      if (it != drop_downs_.end()) parent = it->second;
    }
    std::wstring caption = Wide(item.caption);
    if (item.opens_menu) {
      HMENU drop_down = CreatePopupMenu();
      drop_downs_[item.name] = drop_down;
      AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(drop_down),
                  caption.c_str());
      continue;
    }
    const int id = kFirstCommand + static_cast<int>(commands_.size());
    commands_.push_back(item.name);
    command_ids_[item.name] = id;
    ACCEL accel;
    if (!item.shortcut.empty() && ParseShortcut(item.shortcut, static_cast<WORD>(id), accel)) {
      keys.push_back(accel);
      if (parent != menu_) caption += L"\t" + Wide(item.shortcut);
    }
    AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(id), caption.c_str());
    if (item.name == common::app::kFullScreenItem) {
      // Escape leaves full screen; in a normal window it does nothing here.
      keys.push_back({FVIRTKEY, VK_ESCAPE, static_cast<WORD>(kLeaveFullScreen)});
    }
  }
  SetMenu(frame_, menu_);
  if (!keys.empty())
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

HWND AppWindow::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.window;
}

const AppWindow::Entry* AppWindow::EntryOf(HWND window) const {
  for (const auto& [name, entry] : controls_)
    if (entry.window == window) return &entry;
  return nullptr;
}

void AppWindow::Create() {
  ShowWindow(frame_, SW_SHOW);
  UpdateWindow(frame_);
  if (HWND first = Control(app_.MainForm().focus)) SetFocus(first);
  Guarded([this] { Apply(app_.Shown()); });
}

void AppWindow::Guarded(const std::function<void()>& input) {
  try {
    input();
  } catch (const std::exception& error) {
    ShowError(error.what());
  } catch (...) {
    ShowError(std::string(common::KitText().unknown_error));
  }
}

void AppWindow::ShowError(const std::string& text) {
  MessageBoxW(frame_, Wide(text).c_str(), Wide(program_name_).c_str(), MB_OK | MB_ICONERROR);
}

void AppWindow::SetTimerSetting(const common::app::TimerSetting& timer) {
  if (!timer.enabled || timer.interval_ms <= 0) {
    if (timer_enabled_) KillTimer(frame_, kTimerId);
    timer_enabled_ = timer.enabled;
    timer_interval_ = timer.interval_ms;
    return;
  }
  // Enabling starts a full interval from now; the interval it already has
  // does not restart it.
  if (!timer_enabled_ || timer.interval_ms != timer_interval_) {
    SetTimer(frame_, kTimerId, static_cast<UINT>(timer.interval_ms), nullptr);
  }
  timer_enabled_ = true;
  timer_interval_ = timer.interval_ms;
}

void AppWindow::FitLabel(Entry& entry) {
  HDC dc = GetDC(client_);
  HGDIOBJ old = SelectObject(dc, FontOf(entry));
  RECT extent = {0, 0, 0, 0};
  DrawTextW(dc, entry.caption.c_str(), static_cast<int>(entry.caption.size()), &extent,
            DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_TOP);
  SelectObject(dc, old);
  ReleaseDC(client_, dc);
  SetWindowPos(entry.window, nullptr, 0, 0, std::max<int>(entry.place.width, extent.right),
               std::max<int>(entry.place.height, extent.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AppWindow::SetLabelCaption(Entry& entry, std::wstring caption) {
  if (caption == entry.caption) return;
  entry.caption = std::move(caption);
  RECT before = {};
  GetWindowRect(entry.window, &before);
  SetWindowTextW(entry.window, entry.caption.c_str());
  FitLabel(entry);
  RECT after = {};
  GetWindowRect(entry.window, &after);
  RECT both = {};
  UnionRect(&both, &before, &after);
  // This label and those it lies on or under show the new caption.
  for (const std::string& name : label_order_) {
    HWND label = controls_.find(name)->second.window;
    RECT place = {};
    GetWindowRect(label, &place);
    RECT meet = {};
    if (IntersectRect(&meet, &place, &both)) InvalidateRect(label, nullptr, FALSE);
  }
}

void AppWindow::DrawLabel(const DRAWITEMSTRUCT& item) {
  const Entry* entry = EntryOf(item.hwndItem);
  if (!entry) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  // The background: the form's colour, and where the label lies on a
  // drawing area, that area's pixels (a label has no background of its own).
  FillRect(dc, &r, face_brush_);
  RECT place = {};
  GetWindowRect(item.hwndItem, &place);
  MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&place), 2);
  for (const auto& [name, other] : controls_) {
    if (!other.image || !IsWindowVisible(other.window)) continue;
    RECT image = {};
    GetWindowRect(other.window, &image);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&image), 2);
    RECT both = {};
    if (!IntersectRect(&both, &place, &image)) continue;
    const common::Bitmap* picture = app_.Picture(name);
    if (!picture) continue;
    DrawBitmapPart(dc, both.left - place.left, both.top - place.top, *picture,
                   common::Rect{both.left - image.left, both.top - image.top,
                                both.right - image.left, both.bottom - image.top});
  }
  // The captions of every label lying here, this one's among them, in the
  // order of the form: labels that overlap (an exponent beside its unit)
  // show each other's text, as labels without a background do.
  SetBkMode(dc, TRANSPARENT);
  for (const std::string& name : label_order_) {
    const Entry& label = controls_.find(name)->second;
    RECT other = {};
    GetWindowRect(label.window, &other);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&other), 2);
    RECT both = {};
    if (!IsWindowVisible(label.window) || !IntersectRect(&both, &place, &other)) continue;
    SetTextColor(dc, IsWindowEnabled(label.window) ? ColorRef(label.font_description.Color)
                                                   : GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = SelectObject(dc, FontOf(label));
    RECT text = {other.left - place.left, other.top - place.top, other.right - place.left,
                 other.bottom - place.top};
    DrawTextW(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &text,
              DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
  }
  (void)r;
}

void AppWindow::RepaintImage(Entry& image, const common::Rect& rect) {
  image.image->Repaint(rect);
  // Labels lying on the rectangle are drawn again over the new pixels.
  const common::Rect drawn = rect.Offset(image.place.left, image.place.top);
  for (const auto& [name, entry] : controls_) {
    if (entry.kind != ControlKind::kStaticText) continue;
    RECT place = {};
    GetWindowRect(entry.window, &place);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&place), 2);
    const common::Rect label{place.left, place.top, place.right, place.bottom};
    if (!label.Intersect(drawn).IsEmpty()) InvalidateRect(entry.window, nullptr, FALSE);
  }
}

void AppWindow::SetMemoLines(HWND memo, const std::vector<std::string>& lines) {
  std::wstring text;
  for (const std::string& line : lines) text += Wide(line) + L"\r\n";
  if (WindowText(memo) == text) return;
  SetWindowTextW(memo, text.c_str());
  // The caret on the empty last line; the view keeps the first lines.
  SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(text.size()), static_cast<LPARAM>(text.size()));
  SendMessageW(memo, EM_LINESCROLL, 0, -static_cast<LPARAM>(lines.size() + 1));
}

void AppWindow::Apply(const common::app::Changes& changes) {
  for (const Change& c : changes.Steps()) {
    switch (c.kind) {
      case Change::Kind::kCaption: {
        const auto it = controls_.find(c.target);
        if (it != controls_.end() && it->second.kind == ControlKind::kStaticText) {
          const common::TFont& font = it->second.font_description;
          SetLabelCaption(
              it->second,
              Wide(common::IsSymbolFace(font.Name) ? common::SymbolToUnicode(c.text) : c.text));
        }
        break;
      }
      case Change::Kind::kEnabled:
        if (const auto id = command_ids_.find(c.target); id != command_ids_.end()) {
          EnableMenuItem(menu_, static_cast<UINT>(id->second),
                         MF_BYCOMMAND | (c.flag ? MF_ENABLED : MF_GRAYED));
          DrawMenuBar(frame_);
        } else if (HWND control = Control(c.target)) {
          EnableWindow(control, c.flag ? TRUE : FALSE);
        }
        break;
      case Change::Kind::kDescription:
      case Change::Kind::kReading:
        // For assistive technology: the controls' values are read from the
        // controls themselves.
        if (HWND control = Control(c.target))
          NotifyWinEvent(c.kind == Change::Kind::kReading ? EVENT_OBJECT_VALUECHANGE
                                                          : EVENT_OBJECT_DESCRIPTIONCHANGE,
                         control, OBJID_CLIENT, CHILDID_SELF);
        break;
      case Change::Kind::kMemo:
        if (HWND memo = Control(c.target)) SetMemoLines(memo, c.lines);
        break;
      case Change::Kind::kTimer:
        SetTimerSetting(c.timer);
        break;
      case Change::Kind::kRepaint: {
        const auto it = controls_.find(c.target);
        if (it != controls_.end() && it->second.image) RepaintImage(it->second, c.rect);
        break;
      }
      case Change::Kind::kMessage:
        MessageDlg(c.text);
        break;
      case Change::Kind::kOpenWindow:
        if (OpenInfoWindow) OpenInfoWindow(c.window);
        break;
      case Change::Kind::kPosition: {
        const auto it = controls_.find(c.target);
        if (it == controls_.end()) break;
        if (it->second.kind == ControlKind::kScrollBar) {
          SetScrollPos(it->second.window, SB_CTL, c.code, TRUE);
        } else if (it->second.kind == ControlKind::kTrackBar) {
          SendMessageW(it->second.window, TBM_SETPOS, TRUE, c.code);
        }
        break;
      }
      case Change::Kind::kClipboard:
        CopyText(c.text);
        break;
      case Change::Kind::kFullScreen:
        ToggleFullScreen();
        break;
      case Change::Kind::kSaveDrawing:
        SaveDrawing(c.text);
        break;
      case Change::Kind::kExit:
        std::fflush(nullptr);
        std::_Exit(c.code);
    }
  }
}

void AppWindow::Scrolled(HWND bar, int code) {
  const Entry* entry = EntryOf(bar);
  if (!entry) return;
  std::string name;
  for (const auto& [n, e] : controls_)
    if (&e == entry) name = n;
  if (entry->kind == ControlKind::kTrackBar) {
    // Every notification of the track bar runs the handler, also one that
    // leaves the position where it was (a key at the end of the range, the
    // end of a drag).
    const int position = static_cast<int>(SendMessageW(bar, TBM_GETPOS, 0, 0));
    Guarded([&] { Apply(app_.BarMoved(name, position)); });
    return;
  }
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(bar, SB_CTL, &info);
  int position = info.nPos;
  switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      position -= 1;
      break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
      position += 1;
      break;
    case SB_LEFT:
      position = info.nMin;
      break;
    case SB_RIGHT:
      position = info.nMax;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      return;
  }
  position = std::clamp(position, info.nMin, info.nMax);
  if (position == info.nPos) return;
  SetScrollPos(bar, SB_CTL, position, TRUE);
  Guarded([&] { Apply(app_.BarMoved(name, position)); });
}

void AppWindow::MenuCommand(int id) {
  if (id == kLeaveFullScreen) {
    if (full_screen_) ToggleFullScreen();
    return;
  }
  const int index = id - kFirstCommand;
  if (index < 0 || index >= static_cast<int>(commands_.size())) return;
  const UINT state = GetMenuState(menu_, static_cast<UINT>(id), MF_BYCOMMAND);
  if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return;
  const std::string name = commands_[static_cast<std::size_t>(index)];
  Guarded([&] { Apply(app_.Command(name)); });
}

void AppWindow::MoveFocus(bool backwards) {
  if (tab_order_.empty()) return;
  HWND focus = GetFocus();
  const int count = static_cast<int>(tab_order_.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (Control(tab_order_[static_cast<std::size_t>(i)]) == focus) at = i;
  for (int step = 1; step <= count; ++step) {
    const int next =
        ((at < 0 && backwards ? count : at) + (backwards ? -step : step) + count * 2) % count;
    HWND candidate = Control(tab_order_[static_cast<std::size_t>(next)]);
    if (candidate && IsWindowEnabled(candidate) && IsWindowVisible(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

void AppWindow::ToggleFullScreen() {
  if (!full_screen_) {
    normal_style_ = GetWindowLongPtrW(frame_, GWL_STYLE);
    normal_place_.length = sizeof normal_place_;
    GetWindowPlacement(frame_, &normal_place_);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTONEAREST), &monitor);
    SetWindowLongPtrW(frame_, GWL_STYLE,
                      (normal_style_ & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW)) | WS_POPUP);
    const RECT& r = monitor.rcMonitor;
    SetWindowPos(frame_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    full_screen_ = true;
  } else {
    SetWindowLongPtrW(frame_, GWL_STYLE, normal_style_);
    SetWindowPlacement(frame_, &normal_place_);
    SetWindowPos(frame_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    full_screen_ = false;
  }
  CentreClient();
}

void AppWindow::CentreClient() {
  RECT area = {};
  GetClientRect(frame_, &area);
  const common::app::Form& form = app_.MainForm();
  SetWindowPos(client_, nullptr, std::max(0L, (area.right - form.client_width) / 2),
               std::max(0L, (area.bottom - form.client_height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AppWindow::CopyText(const std::string& text) {
  const std::wstring wide = Wide(text);
  if (!OpenClipboard(frame_)) return;
  EmptyClipboard();
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void AppWindow::SaveDrawing(const std::string& suggested_name) {
  const common::KitTexts& t = common::KitText();
  // The file kinds in the order of their factors; SVG last.
  const std::string_view kinds[] = {t.save_png_1, t.save_png_2, t.save_png_3, t.save_svg};
  std::wstring filter;
  for (std::string_view kind : kinds) {
    const auto [text, pattern] = FilterOf(kind);
    filter += text + L'\0' + pattern + L'\0';
  }
  filter += L'\0';
  std::wstring file = Wide(suggested_name + ".png");
  file.resize(32768, L'\0');
  const std::wstring title = Wide(t.save_title);
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = frame_;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = L"png";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&ofn)) return;
  file.resize(wcslen(file.c_str()));
  const int index = static_cast<int>(ofn.nFilterIndex) - 1;
  const std::filesystem::path path(file);
  std::wstring extension = path.extension().wstring();
  for (wchar_t& ch : extension) ch = static_cast<wchar_t>(towlower(ch));
  const bool svg = index == 3 || extension == L".svg";
  const int scale = svg ? 1 : std::clamp(index + 1, 1, 3);
  const std::vector<std::uint8_t> bytes = common::app::EncodeFigure(app_.Figure(), svg, scale);
  // Beside the file and renamed over it when whole: a failure keeps the old
  // file, and the message says why.
  if (const int error = common::WriteFileSafely(Utf8(file), bytes); error != 0)
    MessageDlg(common::FillText(t.save_failed, {Utf8(file), common::ErrorReasonText(error)}));
}

LRESULT CALLBACK AppWindow::FrameProcedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<AppWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (!self->frame_) self->frame_ = window;
  return self->HandleFrame(message, wparam, lparam);
}

LRESULT CALLBACK AppWindow::ClientProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<AppWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (!self->client_) self->client_ = window;
  return self->HandleClient(message, wparam, lparam);
}

LRESULT AppWindow::HandleClient(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_HSCROLL:
      if (lparam) Scrolled(reinterpret_cast<HWND>(lparam), LOWORD(wparam));
      return 0;
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      // A read-only memo shows the window's colour, as an editable one does.
      const Entry* entry = EntryOf(reinterpret_cast<HWND>(lparam));
      if (entry && entry->kind == ControlKind::kMemo) {
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcW(client_, message, wparam, lparam);
}

LRESULT AppWindow::HandleFrame(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == 0 || HIWORD(wparam) == 1) {  // a menu item or an accelerator
        if (lparam == 0) MenuCommand(LOWORD(wparam));
      }
      return 0;
    case WM_TIMER:
      if (wparam == kTimerId) Guarded([this] { Apply(app_.Tick()); });
      return 0;
    case WM_SIZE:
      if (client_) CentreClient();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(frame_, focus)) focus_ = focus;
      } else if (focus_ && IsWindow(focus_)) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      // The regional settings changed: numbers written from now on take the
      // new decimal separator.
      if (lparam && wcscmp(reinterpret_cast<const wchar_t*>(lparam), L"intl") == 0) {
        ReadDecimalSeparator();
      }
      break;
    case WM_CLOSE:
      DestroyWindow(frame_);
      return 0;
    case WM_DESTROY:
      KillTimer(frame_, kTimerId);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(frame_, message, wparam, lparam);
}

int AppWindow::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (accelerators_ && TranslateAcceleratorW(frame_, accelerators_, &msg)) continue;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB &&
        (msg.hwnd == frame_ || IsChild(frame_, msg.hwnd))) {
      MoveFocus(GetKeyState(VK_SHIFT) < 0);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace win32
