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
#include "common/base/numbers.h"
#include "common/i18n/kit_texts.h"
#include "common/text/face_names.h"
#include "common/text/text.h"
#include "win32/kit/accessibility.h"
#include "win32/kit/fonts.h"
#include "win32/kit/program.h"
#include "win32/kit/scaling.h"
#include "win32/kit/text.h"

namespace win32 {

using common::app::Change;
using common::app::ControlKind;

namespace {

// Runs a program's main window on Win32: a frame carries the menu, a panel inside it holds the
// controls built from the form's description. Menu commands, bar moves and timer ticks reach the
// two window procedures, go to the program object, and the changes it returns are carried out in
// order by Apply. Sizes come from the form's design units times scale_, while normal_scale_
// remembers the scale of the plain window when full screen or a maximised classroom window uses
// another. The constructor builds everything unseen, Create shows it and applies the first state,
// and Run pumps messages until the frame is destroyed.
constexpr wchar_t kFrameClass[] = L"DemoMainWindow";
constexpr wchar_t kClientClass[] = L"DemoClientArea";
// Both timers belong to the frame, so WM_TIMER tells them apart by these ids alone.
constexpr UINT_PTR kTimerId = 1;
constexpr UINT_PTR kNoticeTimerId = 2;
constexpr int kNoticeMilliseconds = 8000;
// Control ids count up from 100 and command ids from 1000. The id for leaving full screen lies
// just below the commands, so it can't be mistaken for an index into commands_.
constexpr int kFirstControl = 100;
constexpr int kFirstCommand = 1000;
constexpr int kLeaveFullScreen = 999;
// Without a thick frame or a maximise box the window keeps its size; the constructor adds those
// two for classroom mode.
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The notice's colours: dark text on a pale yellow.
constexpr COLORREF kNoticeBackground = 0x00B8F4FF;

// The static is initialised once in the process, so a second window finds the classes already
// there and keeps the procedures given by the first call.
void RegisterClasses(WNDPROC frame, WNDPROC client) {
  static const bool registered = [frame, client] {
    // The track bar's class comes from the common controls and must be loaded before BuildControls
    // creates one.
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
  // One place more than the text, because GetWindowTextW also writes the closing null; the resize
  // below drops it again. An empty window text gives an empty string.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// A text's line ends as an edit control takes them: CR LF.
std::wstring WithCrLf(std::string_view text) {
  std::wstring wide;
  for (wchar_t c : Wide(text)) {
    // Looks at the last character written, so "a\nb" gains a CR while "a\r\nb" passes unchanged.
    if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) wide += L'\r';
    wide += c;
  }
  return wide;
}

// A file dialog's kind "PNG, twice the size (*.png)": the text and the pattern.
std::pair<std::wstring, std::wstring> FilterOf(const std::wstring& text) {
  // The last pair of brackets counts, so earlier ones in the text do no harm: the PNG example
  // gives the pattern "*.png". Without a pair, or with the two in the wrong order, the kind shows
  // all files.
  const std::size_t open = text.rfind(L'(');
  const std::size_t close = text.rfind(L')');
  if (open == std::wstring::npos || close == std::wstring::npos || close < open) {
    return {text, L"*.*"};
  }
  return {text, text.substr(open + 1, close - open - 1)};
}

// The common file dialog over the kinds.
std::optional<SaveAnswer> AskWithFileDialog(HWND owner, const std::wstring& suggested,
                                            const std::vector<std::wstring>& kinds) {
  // The dialog reads the filter as pairs of null-ended strings, text then pattern, with one more
  // null closing the list. A std::wstring can carry the nulls in its middle.
  std::wstring filter;
  for (const std::wstring& kind : kinds) {
    const auto [text, pattern] = FilterOf(kind);
    filter += text + L'\0' + pattern + L'\0';
  }
  filter += L'\0';
  std::wstring file = suggested;
  // One buffer goes in and out: it starts with the suggested name padded with nulls, and the
  // dialog writes the chosen path over it.
  file.resize(32768, L'\0');
  const std::wstring title = Wide(common::KitText().save_title);
  // The first kind's extension, without its point, for a name typed without one.
  const std::wstring extension = Wide(common::app::SaveChoices().front().extension.substr(1));
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = extension.c_str();
  // The file is not added to the user's recent documents: the programs
  // leave nothing behind but the files saved.
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER |
              OFN_HIDEREADONLY | OFN_DONTADDTORECENT;
  // Cancelling and a failing dialog both return zero here, and both count as no answer.
  if (!GetSaveFileNameW(&ofn)) return std::nullopt;
  file.resize(wcslen(file.c_str()));
  // The dialog counts its filters from 1, the kinds from 0, so filter 2 is kind 1. The index is
  // also capped at the last kind, which needs at least one kind in the list.
  const std::size_t picked = ofn.nFilterIndex >= 1 ? ofn.nFilterIndex - 1 : 0;
  return SaveAnswer{file, std::min(picked, kinds.size() - 1)};
}

}  // namespace

// Cuts modifiers off at each plus sign until the key is left: "Ctrl+Shift+S" sets FCONTROL and
// FSHIFT and leaves "S". Names are matched with their exact capitals. When the result is false,
// accel may be half filled and must not be used.
bool ParseShortcut(std::string_view text, WORD command, ACCEL& accel) {
  accel = {};
  accel.fVirt = FVIRTKEY;
  accel.cmd = command;
  std::string_view rest = text;
  for (;;) {
    const std::size_t plus = rest.find('+');
    // A plus sign at the very end is not a separator. It stays in the rest, which no key below
    // matches, so "Ctrl+" gives false.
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
    // The virtual key codes of A to Z and 0 to 9 equal their character codes, which is why
    // capitals are required.
    accel.key = static_cast<WORD>(rest[0]);
    return true;
  }
  // A lone "F" was already taken as a letter above. For "F12" n becomes 1, then 12, and the key is
  // VK_F1 + 11; numbers outside 1 to 24 are refused.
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

// Draws the art at the given size and wraps it into an icon with an alpha channel. The caller owns
// the icon and must destroy it; null comes back when the bitmap can't be made.
HICON MakeIcon(const common::IconArt& art, int size) {
  const common::IconImage image = common::RenderIcon(art, size);
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof header;
  header.bV5Width = size;
  // A negative height makes the rows run from the top down, so the pixels can be copied in one go.
  header.bV5Height = -size;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  // The masks lay each pixel out as 0xAARRGGBB. The version 5 header is used because it has a
  // field for the alpha mask.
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
  // The bitmap has room for size times size pixels of 32 bits, so the rendered image must hold no
  // more than that.
  std::copy(image.pixels.begin(), image.pixels.end(), static_cast<std::uint32_t*>(bits));
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info = {TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect makes its own copies of both bitmaps, so they are deleted whether or not an
  // icon came out.
  DeleteObject(mask);
  DeleteObject(color);
  return icon;
}

// The order of the steps matters. The frame comes first, since its DPI sets the icon sizes and the
// scale, and the menu and the panel hang on it. The form font is made before the controls, the
// controls before their descriptions, and the scale is applied once all of them exist. The timer
// starts last, when the message handlers are in place.
AppWindow::AppWindow(common::app::Program& app, std::string program_name,
                     const common::IconArt& icon, common::ZoomRequest zoom)
    : app_(app),
      form_(app.MainForm()),
      program_name_(std::move(program_name)),
      icon_(icon),
      zoom_(zoom) {
  // The save dialog and assistive technology's objects need COM.
  static const HRESULT com = OleInitialize(nullptr);
  (void)com;
  RegisterFaces();
  RegisterClasses(&FrameProcedure, &ClientProcedure);
  // A lesson menu in the form switches classroom mode on. It has to be known before style_ is put
  // together.
  for (const common::app::MenuItem& item : form_.menu)
    if (item.name == common::app::kLessonMenu) classroom_ = true;
  face_brush_ = GetSysColorBrush(COLOR_BTNFACE);
  // This brush is the window's own and is deleted in the destructor, unlike face_brush_, which
  // belongs to the system.
  notice_brush_ = CreateSolidBrush(kNoticeBackground);

  // Classroom mode: the window can be maximised and made larger; the
  // content then grows with it.
  style_ = kFrameStyle | (form_.minimize_box ? WS_MINIMIZEBOX : 0) |
           (classroom_ ? WS_MAXIMIZEBOX | WS_THICKFRAME : 0);
  // Passing this lets FrameProcedure find the object while the window is still being created. The
  // style has no WS_VISIBLE, so nothing shows before Create.
  frame_ = CreateWindowExW(0, kFrameClass, Wide(form_.caption).c_str(), style_, CW_USEDEFAULT,
                           CW_USEDEFAULT, form_.client_width, form_.client_height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), this);
  dpi_ = GetDpiForWindow(frame_);
  // With no DPI reported, the window counts as being on a 96 DPI screen, a factor of 1.
  if (dpi_ == 0) dpi_ = USER_DEFAULT_SCREEN_DPI;
  MakeIcons();
  // Created at the design size; ScaleContent gives the panel its real size below.
  client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, form_.client_width,
                            form_.client_height, frame_, nullptr, GetModuleHandleW(nullptr), this);
  BuildMenu();
  MakeFonts();
  BuildControls();
  Describe();

  // The scale: the screen's times the zoom, as far as the window then fits
  // the work area of its screen; the window centred on that work area.
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  // Sets normal_scale_ and asked_scale_, so it must come before the content is scaled, and the
  // frame must be fitted before its outer size is read for centring.
  ChooseNormalScale(monitor.rcWork);
  ScaleContent(normal_scale_);
  FitFrame();
  RECT outer = {};
  GetWindowRect(frame_, &outer);
  const RECT& work = monitor.rcWork;
  const LONG width = outer.right - outer.left;
  const LONG height = outer.bottom - outer.top;
  // A window 1000 wide on a work area 1920 wide starts 460 from its left edge. One larger than the
  // area starts at the edge, so its caption stays within reach.
  SetWindowPos(frame_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  // MessageDlg shows the program's own messages under the form's title; ErrorBox shows what
  // Guarded catches, under the program's name.
  MessageDlg = [this](const std::string& text) {
    MessageBoxW(frame_, Wide(text).c_str(), Wide(form_.message_title).c_str(),
                MB_OK | MB_ICONERROR);
  };
  ErrorBox = [this](const std::string& text) {
    MessageBoxW(frame_, Wide(text).c_str(), Wide(program_name_).c_str(), MB_OK | MB_ICONERROR);
  };
  AskSaveFile = [this](const std::wstring& suggested, const std::vector<std::wstring>& kinds) {
    return AskWithFileDialog(frame_, suggested, kinds);
  };
  SetTimerSetting(form_.timer);
}

// The frame may be gone already when the user closed it. Otherwise the object is first taken out
// of both windows, so the messages sent while they are destroyed go to the default procedure and
// not to an object half torn down. Fonts are deleted only after the windows that use them. The
// menu goes with the frame.
AppWindow::~AppWindow() {
  if (IsWindow(frame_)) {
    SetWindowLongPtrW(frame_, GWLP_USERDATA, 0);
    SetWindowLongPtrW(client_, GWLP_USERDATA, 0);
    DestroyWindow(frame_);
  }
  for (auto& [name, entry] : controls_)
    if (entry.font) DeleteObject(entry.font);
  if (form_font_) DeleteObject(form_font_);
  if (notice_brush_) DeleteObject(notice_brush_);
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
  for (HICON icon : icons_)
    if (icon) DestroyIcon(icon);
}

// Makes the small and the large icon for the present DPI; it runs again when the DPI changes. The
// frame gets the new icon before the old one is destroyed, so it doesn't hold a dead handle.
void AppWindow::MakeIcons() {
  const int sizes[2] = {GetSystemMetricsForDpi(SM_CXSMICON, dpi_),
                        GetSystemMetricsForDpi(SM_CXICON, dpi_)};
  for (int i = 0; i < 2; ++i) {
    HICON icon = MakeIcon(icon_, sizes[i] > 0 ? sizes[i] : (i == 0 ? 16 : 32));
    SendMessageW(frame_, WM_SETICON, i == 0 ? ICON_SMALL : ICON_BIG,
                 reinterpret_cast<LPARAM>(icon));
    if (icons_[i]) DestroyIcon(icons_[i]);
    icons_[i] = icon;
  }
}

// Makes all fonts afresh for scale_. A control with a font of its own gets a new one, the others
// share form_font_. Each old font is deleted only after its users have been given the new one. On
// the first call there are no controls yet, and only the form's font is made.
void AppWindow::MakeFonts() {
  HFONT old_form = form_font_;
  form_font_ = CreateFontFor(form_.font, scale_);
  for (auto& [name, entry] : controls_) {
    if (!entry.control->font) continue;
    HFONT old = entry.font;
    entry.font = CreateFontFor(*entry.control->font, scale_);
    // No repaint is asked for here; ScaleContent redraws the whole panel at its end.
    SendMessageW(entry.window, WM_SETFONT, reinterpret_cast<WPARAM>(entry.font), FALSE);
    if (old) DeleteObject(old);
  }
  for (auto& [name, entry] : controls_) {
    if (!entry.control->font)
      SendMessageW(entry.window, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
  }
  if (notice_) SendMessageW(notice_, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
  if (old_form) DeleteObject(old_form);
}

// Creates one window for each control at its unscaled design place. Every entry points into
// form_.controls, so that list must not change while the window exists.
void AppWindow::BuildControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  int id = kFirstControl;
  for (const common::app::Control& c : form_.controls) {
    Entry entry;
    entry.control = &c;
    if (c.font) entry.font = CreateFontFor(*c.font, scale_);
    const common::app::Place& p = c.place;
    // The id moves on here, so the image branch passes id - 1 to get the same number.
    HMENU control_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++));
    switch (c.kind) {
      case ControlKind::kImage: {
        entry.image = ImageControl::Create(client_, static_cast<int>(id - 1), p.left, p.top,
                                           p.width, p.height, app_.Picture(c.name));
        // The renderer keeps its own copy of the name and asks the program to draw that image.
        entry.image->SetRenderer(
            [this, name = c.name](common::Canvas& canvas) { app_.Render(name, canvas); });
        entry.window = entry.image->Handle();
        break;
      }
      case ControlKind::kScrollBar: {
        entry.window = CreateWindowExW(0, L"SCROLLBAR", L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ, p.left, p.top,
                                       p.width, p.height, client_, control_id, instance, nullptr);
        // A page size of 0 lets the thumb reach c.max itself; a larger page would end the range
        // earlier.
        SCROLLINFO info = {
            sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, c.min, c.max, 0, c.position, 0};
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
        // The arrow keys and the page keys both move by one, as Scrolled does for the scroll bar.
        SendMessageW(entry.window, TBM_SETLINESIZE, 0, 1);
        SendMessageW(entry.window, TBM_SETPAGESIZE, 0, 1);
        SendMessageW(entry.window, TBM_SETTICFREQ, 1, 0);
        SendMessageW(entry.window, TBM_SETPOS, TRUE, c.position);
        break;
      case ControlKind::kStaticText:
        // Captions in a symbol face are turned into Unicode before they are kept. Apply does the
        // same for later captions, and the two must agree. The text is kept in the entry because
        // the label is owner-drawn: the panel gets WM_DRAWITEM and DrawLabel writes it.
        entry.caption =
            Wide(c.font && common::IsSymbolFace(c.font->Name) ? common::SymbolToUnicode(c.caption)
                                                              : c.caption);
        entry.window = CreateWindowExW(
            0, L"STATIC", entry.caption.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX,
            p.left, p.top, p.width, p.height, client_, control_id, instance, nullptr);
        break;
      case ControlKind::kMemo:
        entry.window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(c.caption).c_str(),
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE |
                                           ES_NOHIDESEL | (c.read_only ? ES_READONLY : 0),
                                       p.left, p.top, p.width, p.height, client_, control_id,
                                       instance, nullptr);
        break;
      default:  // the kinds of the information windows
        entry.window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, p.left, p.top,
                                       p.width, p.height, client_, control_id, instance, nullptr);
        break;
    }
    SendMessageW(entry.window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(entry)), FALSE);
    if (!c.visible) ShowWindow(entry.window, SW_HIDE);
    // From here on the control is found by its name, so names in a form must differ; a second one
    // of the same name would take the first one's entry.
    controls_[c.name] = std::move(entry);
  }
  for (const common::app::Control& c : form_.controls) {
    if (c.kind != ControlKind::kStaticText) continue;
    // The captions stand above the drawing areas they lie on.
    SetWindowPos(Control(c.name), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// Hands assistive technology a name, a role and, for bars, a value. It looks controls up without a
// check, so BuildControls must have run.
void AppWindow::Describe() {
  for (const common::app::Control& c : form_.controls) {
    const Entry& entry = controls_.find(c.name)->second;
    AccessibleFacts facts;
    facts.name = Wide(c.accessible_name);
    facts.description = Wide(c.accessible_description);
    switch (c.kind) {
      case ControlKind::kImage:
        facts.role = ROLE_SYSTEM_GRAPHIC;
        break;
      case ControlKind::kScrollBar:
      case ControlKind::kTrackBar:
        facts.role = c.kind == ControlKind::kScrollBar ? ROLE_SYSTEM_SCROLLBAR : ROLE_SYSTEM_SLIDER;
        // The value is a function, asked when it is needed, so it follows the bar without being
        // updated on every move.
        facts.value = [this, name = c.name] { return Wide(app_.BarText(name)); };
        break;
      case ControlKind::kStaticText:
        // A label reads as its caption.
        facts.name = entry.caption;
        facts.role = ROLE_SYSTEM_STATICTEXT;
        break;
      default:
        break;
    }
    MakeAccessible(entry.window, std::move(facts));
  }
}

// Builds the menu in one pass over the form's items. An item that opens a menu must stand before
// the items inside it, since a parent not found yet puts the item on the bar itself. A command's
// id is 1000 plus its index in commands_, so the third command is 1002, and MenuCommand turns that
// back.
void AppWindow::BuildMenu() {
  menu_ = CreateMenu();
  std::vector<ACCEL> keys;
  for (const common::app::MenuItem& item : form_.menu) {
    HMENU parent = menu_;
    if (!item.parent.empty()) {
      const auto it = drop_downs_.find(item.parent);
      if (it != drop_downs_.end()) parent = it->second;
    }
    std::wstring caption = Wide(item.caption);
    // Items that only open a menu get no command id and no shortcut.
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
      // The tab character sets the shortcut apart in a column of its own, which only a drop-down
      // has.
      if (parent != menu_) caption += L"\t" + Wide(item.shortcut);
    }
    AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(id), caption.c_str());
    if (item.name == common::app::kFullScreenItem) {
      // Its keys leave full screen; in a normal window they do nothing here.
      for (std::string_view key : common::app::kLeaveFullScreenKeys) {
        ACCEL leave;
        if (ParseShortcut(key, static_cast<WORD>(kLeaveFullScreen), leave)) keys.push_back(leave);
      }
    }
  }
  // From here the frame owns the menu and destroys it with itself. The accelerator table has no
  // such owner, so the destructor frees it.
  SetMenu(frame_, menu_);
  if (!keys.empty())
    accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// Returns null for an unknown name. Apply and MoveFocus rely on that to pass over names that have
// no control here.
HWND AppWindow::Control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.window;
}

ImageControl* AppWindow::Image(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second.image;
}

// An unknown item gives 0, which lies below the command ids, so MenuCommand would ignore it.
int AppWindow::CommandId(std::string_view item) const {
  const auto it = command_ids_.find(item);
  return it == command_ids_.end() ? 0 : it->second;
}

// The entries are keyed by name, so a handle is searched for one by one. A window that isn't a
// form control, such as the notice, gives null.
const AppWindow::Entry* AppWindow::EntryOf(HWND window) const {
  for (const auto& [name, entry] : controls_)
    if (entry.window == window) return &entry;
  return nullptr;
}

// Growing an empty rectangle leaves just the borders, the caption and a menu bar of one row. If it
// becomes -8, -51, 8, 8, the extra is 16 by 59.
common::SizeF AppWindow::FrameExtra() const {
  RECT outer = {0, 0, 0, 0};
  AdjustWindowRectExForDpi(&outer, style_, TRUE, 0, dpi_);
  return {static_cast<double>(outer.right - outer.left),
          static_cast<double>(outer.bottom - outer.top)};
}

// The screen's part of the scale is its DPI over 96, so 144 DPI gives 1.5. dpi_ must be up to date
// before the call. asked_scale_ is kept so that Create can tell when the window came out smaller
// than wished.
void AppWindow::ChooseNormalScale(const RECT& work_area) {
  const WindowScale chosen = ChooseWindowScale(
      zoom_, static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI,
      {static_cast<double>(form_.client_width), static_cast<double>(form_.client_height)},
      FrameExtra(),
      {static_cast<double>(work_area.right - work_area.left),
       static_cast<double>(work_area.bottom - work_area.top)});
  normal_scale_ = chosen.scale;
  asked_scale_ = chosen.asked;
}

// In full screen or when maximised, the new scale is only remembered and Refit decides what is
// shown. Otherwise the content is scaled first, because FitFrame sizes the frame from scale_.
void AppWindow::SetNormalScale(double scale) {
  normal_scale_ = scale;
  if (full_screen_ || IsZoomed(frame_)) {
    Refit();
    return;
  }
  ScaleContent(scale);
  FitFrame();
  CentreClient();
}

// Sets scale_ before anything else, since the fonts, FitLabel and PlaceFollowers all read it.
// Places are worked out from the design each time, not from where the windows stand, so rounding
// doesn't add up over repeated changes. The frame is left alone; callers fit it or centre the
// panel afterwards.
void AppWindow::ScaleContent(double scale) {
  scale_ = scale;
  MakeFonts();
  SetWindowPos(client_, nullptr, 0, 0, Times(form_.client_width, scale),
               Times(form_.client_height, scale),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  for (const common::app::Control& c : form_.controls) {
    Entry& entry = controls_.find(c.name)->second;
    const RECT r = Times(c.place, scale);
    switch (c.kind) {
      case ControlKind::kImage:
        entry.image->SetScale(scale, r);
        break;
      case ControlKind::kStaticText:
        // Only the position is set here; FitLabel chooses the size from the text in the new font.
        SetWindowPos(entry.window, nullptr, r.left, r.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        FitLabel(entry);
        break;
      // TBS_FIXEDLENGTH keeps the thumb from following the bar's height, so it is set anew at each
      // scale. A bar 40 high counts as 25 and gets a thumb of 13 design units; one 18 high would
      // get 6 and is raised to 8.
      case ControlKind::kTrackBar:
        SetWindowPos(entry.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        // The thumb of a bar of the design's height, with room for the ticks.
        SendMessageW(entry.window, TBM_SETTHUMBLENGTH,
                     Times(std::max(8, std::min(c.place.height, 25) - 12), scale), 0);
        break;
      default:
        SetWindowPos(entry.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        break;
    }
  }
  // Must come after the loop, which has just put the following labels back at their design places.
  PlaceFollowers();
  // Everything drawn afresh: a control's old pixels are not moved along.
  RedrawWindow(client_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void AppWindow::PlaceFollowers() {
  // Labels that follow the end of a text in another label, measured in the
  // leading label's font at the present scale.
  for (const common::app::Control& c : form_.controls) {
    if (c.follows.control.empty()) continue;
    const auto before = controls_.find(c.follows.control);
    if (before == controls_.end()) continue;
    HDC dc = GetDC(client_);
    HGDIOBJ old = SelectObject(dc, FontOf(before->second));
    // The measured text is the one given in the form, not the leading label's present caption.
    const std::wstring text = Wide(c.follows.text);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(client_, dc);
    const RECT leading = Times(before->second.control->place, scale_);
    const RECT own = Times(c.place, scale_);
    // The label never moves left of its own place. With the leading label at 100 and a text 60
    // wide, a label designed for 150 moves to 160 and one designed for 180 stays.
    SetWindowPos(Control(c.name), nullptr, std::max<LONG>(own.left, leading.left + extent.cx),
                 own.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Sizes the frame around the panel at scale_. With a point given the frame also moves there,
// without one it stays where it is.
void AppWindow::FitFrame(std::optional<POINT> at) {
  // The window's whole size for a client area of the panel's size below the
  // menu bar (a bar that wraps into two rows is measured as it stands).
  const int width = Times(form_.client_width, scale_);
  const int height = Times(form_.client_height, scale_);
  RECT outer = {0, 0, width, height};
  AdjustWindowRectExForDpi(&outer, style_, TRUE, 0, dpi_);
  const UINT move = at ? 0 : SWP_NOMOVE;
  const int left = at ? at->x : 0;
  const int top = at ? at->y : 0;
  SetWindowPos(frame_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
               move | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client = {};
  GetClientRect(frame_, &client);
  // The calculation above allows for one menu row. If 600 was wanted and a second row left 580,
  // the frame grows by the missing 20.
  if (client.bottom != height) {
    outer.bottom += height - client.bottom;
    SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Shows the window, then tells the user if the zoom asked for didn't fit, and last applies the
// program's first state, so that those changes act on a window already on screen.
void AppWindow::Create() {
  ShowWindow(frame_, SW_SHOW);
  // The focus is always shown, not only once a key was pressed.
  SendMessageW(frame_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  UpdateWindow(frame_);
  if (HWND first = Control(form_.focus)) SetFocus(first);
  // Nothing is said when the zoom was to fit the screen anyway. The line on stderr always has a
  // decimal point, while the notice uses the user's own separator.
  if (!zoom_.fit && normal_scale_ < asked_scale_) {
    const common::KitTexts& t = common::KitText();
    std::fprintf(
        stderr, "%s\n",
        common::FillText(t.zoom_not_fitting, {program_name_, common::FactorText(asked_scale_, "."),
                                              common::FactorText(normal_scale_, ".")})
            .c_str());
    std::fflush(stderr);
    ShowNotice(common::FillText(t.zoom_notice,
                                {common::FactorText(asked_scale_, common::DecimalSeparator()),
                                 common::FactorText(normal_scale_, common::DecimalSeparator())}));
  }
  Guarded([this] { Apply(app_.Shown()); });
}

// Lays a strip along the bottom of the frame, above the panel, and takes away an earlier one. It
// is a child of the frame, so its colours are asked for in HandleFrame. The first height of 10 is
// only a start until the text has been measured.
void AppWindow::ShowNotice(const std::string& text) {
  if (notice_) DestroyWindow(notice_);
  RECT area = {};
  GetClientRect(frame_, &area);
  const std::wstring wide = Wide(text);
  notice_ = CreateWindowExW(0, L"STATIC", wide.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_BORDER | SS_LEFT | SS_NOPREFIX, 0, 0,
                            area.right, 10, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(notice_, WM_SETFONT, reinterpret_cast<WPARAM>(form_font_), FALSE);
  // Its height: the text wrapped to the window's width, with a margin.
  HDC dc = GetDC(notice_);
  HGDIOBJ old = SelectObject(dc, form_font_);
  // In a window 400 wide the text is wrapped at 392. If it then takes 32, the strip becomes 40
  // high.
  RECT extent = {0, 0, area.right - 8, 0};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &extent,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(notice_, dc);
  const int height = extent.bottom + 8;
  SetWindowPos(notice_, HWND_TOP, 0, area.bottom - height, area.right, height, SWP_NOACTIVATE);
  MakeAccessible(notice_, {wide, {}, ROLE_SYSTEM_ALERT, {}});
  NotifyAccessible(EVENT_SYSTEM_ALERT, notice_);
  // Setting the same id again starts the time over, so a second notice gets its full eight
  // seconds.
  SetTimer(frame_, kNoticeTimerId, kNoticeMilliseconds, nullptr);
}

// Runs one piece of input and shows an exception in a box, so that it doesn't pass out through the
// window procedure into the system. If it comes from the middle of Apply, the steps already done
// stay done.
void AppWindow::Guarded(const std::function<void()>& input) {
  try {
    input();
  } catch (const std::exception& error) {
    ErrorBox(error.what());
  } catch (...) {
    ErrorBox(std::string(common::KitText().unknown_error));
  }
}

void AppWindow::SetTimerSetting(const common::app::TimerSetting& timer) {
  // An interval of zero or less stops the timer even when it is marked enabled. The asked values
  // are still stored, so a later positive interval differs from the stored one and starts the
  // timer.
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

// Gives the label room for its text but never less than its design size: a design of 80 by 16 with
// a text of 95 by 15 gives 95 by 16. The text is measured without wrapping.
void AppWindow::FitLabel(Entry& entry) {
  HDC dc = GetDC(client_);
  HGDIOBJ old = SelectObject(dc, FontOf(entry));
  RECT extent = {0, 0, 0, 0};
  DrawTextW(dc, entry.caption.c_str(), static_cast<int>(entry.caption.size()), &extent,
            DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_TOP);
  SelectObject(dc, old);
  ReleaseDC(client_, dc);
  const RECT design = Times(entry.control->place, scale_);
  SetWindowPos(entry.window, nullptr, 0, 0,
               std::max<LONG>(design.right - design.left, extent.right),
               std::max<LONG>(design.bottom - design.top, extent.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AppWindow::SetLabelCaption(Entry& entry, std::wstring caption) {
  // An unchanged caption costs no repaint, which counts when a run sends captions on every tick.
  if (caption == entry.caption) return;
  entry.caption = std::move(caption);
  RECT before = {};
  GetWindowRect(entry.window, &before);
  SetWindowTextW(entry.window, entry.caption.c_str());
  FitLabel(entry);
  SetAccessibleName(entry.window, entry.caption);
  RECT after = {};
  GetWindowRect(entry.window, &after);
  RECT both = {};
  // The old and the new place together: a caption that became shorter also uncovers labels it used
  // to lie on. All these rectangles are in screen coordinates, so they can be compared directly.
  UnionRect(&both, &before, &after);
  // This label and those it lies on or under show the new caption.
  for (const common::app::Control& c : form_.controls) {
    if (c.kind != ControlKind::kStaticText) continue;
    HWND label = Control(c.name);
    RECT place = {};
    GetWindowRect(label, &place);
    RECT meet = {};
    if (IntersectRect(&meet, &place, &both)) InvalidateRect(label, nullptr, FALSE);
  }
}

// Paints a whole patch of the panel into the label, in three layers: the form's colour, the images
// underneath, then the captions. It draws the full rectangle itself, which is why labels are
// invalidated without erasing.
void AppWindow::DrawLabel(const DRAWITEMSTRUCT& item) {
  const Entry* entry = EntryOf(item.hwndItem);
  if (!entry) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  // The background: the form's colour, and where the label lies on a
  // drawing area, that area's pixels as shown (a label has no background
  // of its own).
  FillRect(dc, &r, face_brush_);
  // This label, the images and the other labels are all brought into the panel's coordinates;
  // subtracting place then gives a position inside this label.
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
    const common::Bitmap* shown = other.image->Shown();
    if (!shown) continue;
    // For a label starting at 100 over an image starting at 80, the part is drawn at 0 in the
    // label and read from 20 in the image.
    DrawBitmapPart(dc, both.left - place.left, both.top - place.top, *shown,
                   common::Rect{both.left - image.left, both.top - image.top,
                                both.right - image.left, both.bottom - image.top});
  }
  // The captions of every label lying here, this one's among them, in the
  // order of the form: labels that overlap (an exponent beside its unit)
  // show each other's text, as labels without a background do.
  SetBkMode(dc, TRANSPARENT);
  for (const common::app::Control& c : form_.controls) {
    if (c.kind != ControlKind::kStaticText) continue;
    const Entry& label = controls_.find(c.name)->second;
    RECT other = {};
    GetWindowRect(label.window, &other);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&other), 2);
    RECT both = {};
    if (!IsWindowVisible(label.window) || !IntersectRect(&both, &place, &other)) continue;
    const common::TFont& font = c.font ? *c.font : form_.font;
    SetTextColor(
        dc, IsWindowEnabled(label.window) ? ColorRef(font.Color) : GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = SelectObject(dc, FontOf(label));
    // A neighbour's text keeps its place on the panel. If it starts at 90 and this label at 100,
    // it is drawn from -10 and the part outside is cut off.
    RECT text = {other.left - place.left, other.top - place.top, other.right - place.left,
                 other.bottom - place.top};
    DrawTextW(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &text,
              DT_NOPREFIX | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
  }
  (void)r;
}

// Updates the image first, since the labels copy the pixels it shows when they are painted again.
// The rectangle is in the image's design units.
void AppWindow::RepaintImage(Entry& image, const common::Rect& rect) {
  image.image->Repaint(rect);
  // Labels lying on the rectangle are drawn again over the new pixels.
  const RECT origin = Times(image.control->place, scale_);
  // The casts cut fractions off, so the area is widened to be sure of covering the edge pixels. At
  // scale 1.5, a left of 3 becomes 4 and then 3, and a right of 5 becomes 7 and then 9.
  const RECT drawn = {origin.left + static_cast<LONG>(rect.left * scale_) - 1,
                      origin.top + static_cast<LONG>(rect.top * scale_) - 1,
                      origin.left + static_cast<LONG>(rect.right * scale_) + 2,
                      origin.top + static_cast<LONG>(rect.bottom * scale_) + 2};
  for (const common::app::Control& c : form_.controls) {
    if (c.kind != ControlKind::kStaticText) continue;
    HWND label = Control(c.name);
    RECT place = {};
    GetWindowRect(label, &place);
    MapWindowPoints(nullptr, client_, reinterpret_cast<POINT*>(&place), 2);
    RECT meet = {};
    if (IntersectRect(&meet, &place, &drawn)) InvalidateRect(label, nullptr, FALSE);
  }
}

void AppWindow::SetMemoLines(HWND memo, const std::vector<std::string>& lines) {
  // The lines joined by CR LF, without one after the last: the caret at
  // the end of the text then stands on a line the box shows, so that the
  // box does not scroll to it and back (a run writes it on every tick).
  std::wstring text;
  for (const std::string& line : lines) text += (text.empty() ? L"" : L"\r\n") + Wide(line);
  // The same text again leaves the user's selection and scroll position alone.
  if (WindowText(memo) == text) return;
  // Drawing is held back while the text and the view change, so the steps in between don't
  // flicker; the redraw at the end shows the result, scroll bars included.
  SendMessageW(memo, WM_SETREDRAW, FALSE, 0);
  SetWindowTextW(memo, text.c_str());
  // The view on the first lines.
  SendMessageW(memo, EM_SETSEL, 0, 0);
  // Scrolls up by more lines than were passed in; the box stops at its first line.
  SendMessageW(memo, EM_LINESCROLL, 0, -static_cast<LPARAM>(lines.size() + 1));
  SendMessageW(memo, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

// Carries out the program's answer step by step in the order given. A target with no matching
// control or command is passed over. Callers that run the program's handlers wrap both the call
// and this method in Guarded.
void AppWindow::Apply(const common::app::Changes& changes) {
  for (const Change& c : changes.Steps()) {
    switch (c.kind) {
      case Change::Kind::kCaption: {
        const auto it = controls_.find(c.target);
        if (it != controls_.end() && it->second.control->kind == ControlKind::kStaticText) {
          const std::optional<common::TFont>& font = it->second.control->font;
          SetLabelCaption(it->second, Wide(font && common::IsSymbolFace(font->Name)
                                               ? common::SymbolToUnicode(c.text)
                                               : c.text));
        }
        break;
      }
      case Change::Kind::kEnabled:
        // Menu commands are looked up before controls, so a name used by both means the command.
        if (const auto id = command_ids_.find(c.target); id != command_ids_.end()) {
          EnableMenuItem(menu_, static_cast<UINT>(id->second),
                         MF_BYCOMMAND | (c.flag ? MF_ENABLED : MF_GRAYED));
          // Enabling an item doesn't repaint one that stands on the bar itself, so the bar is
          // drawn again.
          DrawMenuBar(frame_);
        } else if (HWND control = Control(c.target)) {
          EnableWindow(control, c.flag ? TRUE : FALSE);
          NotifyAccessible(EVENT_OBJECT_STATECHANGE, control);
        }
        break;
      case Change::Kind::kDescription:
        if (HWND control = Control(c.target))
          SetAccessibleDescription(control, Wide(c.text), c.flag);
        break;
      case Change::Kind::kReading:
        if (HWND bar = Control(c.target)) AnnounceReading(bar);
        break;
      case Change::Kind::kMemo:
        if (HWND memo = Control(c.target)) {
          SetMemoLines(memo, c.lines);
          if (c.flag) NotifyAccessible(EVENT_OBJECT_VALUECHANGE, memo);
        }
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
        // The box waits for the user, and the steps after it wait too. Its own message loop still
        // delivers timer ticks, so Apply can run again inside this call.
        MessageDlg(c.text);
        break;
      case Change::Kind::kOpenWindow:
        if (OpenInfoWindow) OpenInfoWindow(c.window);
        break;
      case Change::Kind::kPosition: {
        const auto it = controls_.find(c.target);
        if (it == controls_.end()) break;
        // Neither way of setting the position sends WM_HSCROLL, so the program isn't told of a
        // move it asked for itself.
        if (it->second.control->kind == ControlKind::kScrollBar) {
          SetScrollPos(it->second.window, SB_CTL, c.code, TRUE);
        } else if (it->second.control->kind == ControlKind::kTrackBar) {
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
        // _Exit runs no destructors and flushes no streams, so pending output is written first. No
        // later step is reached.
        std::fflush(nullptr);
        std::_Exit(c.code);
    }
  }
}

// The two kinds of bar work differently. A track bar has already moved when it notifies, so its
// position is just read. A scroll bar control leaves the moving to its owner, so the new position
// is worked out and set here, and the program hears only of real changes.
void AppWindow::Scrolled(HWND bar, int code) {
  const Entry* entry = EntryOf(bar);
  if (!entry) return;
  const std::string& name = entry->control->name;
  if (entry->control->kind == ControlKind::kTrackBar) {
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
    // A click beside the thumb moves by one, just like an arrow.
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
      // nTrackPos has the full 32 bits, while the message itself carries only 16 bits of the
      // position.
      position = info.nTrackPos;
      break;
    // Other codes, such as the end of scrolling, change nothing.
    default:
      return;
  }
  position = std::clamp(position, info.nMin, info.nMax);
  // At a maximum of 10 a step right gives 11, is clamped to 10, and ends here without calling the
  // program.
  if (position == info.nPos) return;
  SetScrollPos(bar, SB_CTL, position, TRUE);
  Guarded([&] { Apply(app_.BarMoved(name, position)); });
}

// Turns an id back into the item's name and gives it to the program. The id for leaving full
// screen is handled here without asking the program, and ids outside the commands are ignored.
void AppWindow::MenuCommand(int id) {
  if (id == kLeaveFullScreen) {
    if (full_screen_) ToggleFullScreen();
    return;
  }
  const int index = id - kFirstCommand;
  if (index < 0 || index >= static_cast<int>(commands_.size())) return;
  const UINT state = GetMenuState(menu_, static_cast<UINT>(id), MF_BYCOMMAND);
  // GetMenuState returns -1 for an id not in the menu. That value has all bits set and would read
  // as greyed, so it is tested first.
  if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return;
  const std::string name = commands_[static_cast<std::size_t>(index)];
  Guarded([&] { Apply(app_.Command(name)); });
}

// Follows the form's own tab order and skips controls that are missing, hidden or disabled. If
// none can take the focus, it stays where it is.
void AppWindow::MoveFocus(bool backwards) {
  const std::vector<std::string>& order = form_.tab_order;
  if (order.empty()) return;
  HWND focus = GetFocus();
  const int count = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (Control(order[static_cast<std::size_t>(i)]) == focus) at = i;
  for (int step = 1; step <= count; ++step) {
    // Adding twice the count keeps the sum from going negative. With three controls, forwards from
    // the last gives (2 + 1 + 6) % 3 = 0. With the focus on none of them, forwards starts at the
    // first and backwards at the last.
    const int next =
        ((at < 0 && backwards ? count : at) + (backwards ? -step : step) + count * 2) % count;
    HWND candidate = Control(order[static_cast<std::size_t>(next)]);
    if (candidate && IsWindowEnabled(candidate) && IsWindowVisible(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

void AppWindow::ToggleFullScreen() {
  if (!full_screen_) {
    // Style and placement are saved before anything changes; the way back restores exactly these
    // two.
    normal_style_ = GetWindowLongPtrW(frame_, GWL_STYLE);
    normal_place_.length = sizeof normal_place_;
    GetWindowPlacement(frame_, &normal_place_);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(frame_, MONITOR_DEFAULTTONEAREST), &monitor);
    // Set before the style and the size change, because the size messages sent during those calls
    // reach Refit and the minimum size check, which both read it.
    full_screen_ = true;
    SetWindowLongPtrW(frame_, GWL_STYLE,
                      (normal_style_ & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW)) | WS_POPUP);
    // The whole monitor is covered, the taskbar's part included, not just the work area.
    const RECT& r = monitor.rcMonitor;
    SetWindowPos(frame_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  } else {
    full_screen_ = false;
    SetWindowLongPtrW(frame_, GWL_STYLE, normal_style_);
    SetWindowPlacement(frame_, &normal_place_);
    // The system works out borders and caption again only when told that the frame changed.
    SetWindowPos(frame_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  }
  Refit();
}

// Picks the scale for the window's present state and centres the panel. Only a classroom window
// that is maximised or in full screen fills its area; one made larger by dragging keeps
// normal_scale_ and gains an empty margin. The first size messages come before the panel exists,
// hence the check.
void AppWindow::Refit() {
  if (!client_) return;
  double scale = normal_scale_;
  if (classroom_ && (full_screen_ || IsZoomed(frame_))) {
    RECT area = {};
    GetClientRect(frame_, &area);
    scale = FillingContentScale(
        {static_cast<double>(form_.client_width), static_cast<double>(form_.client_height)},
        {static_cast<double>(area.right), static_cast<double>(area.bottom)}, normal_scale_);
  }
  // Scaling makes every font anew and redraws everything, so it is skipped while the scale stays
  // the same, as it does during a drag of the border.
  if (scale != scale_) ScaleContent(scale);
  CentreClient();
}

void AppWindow::CentreClient() {
  RECT area = {};
  GetClientRect(frame_, &area);
  const int width = Times(form_.client_width, scale_);
  const int height = Times(form_.client_height, scale_);
  // A panel 800 wide in an area of 1000 starts at 100. In an area too small for it, it starts at
  // 0, so its top left corner stays in view.
  SetWindowPos(client_, nullptr, std::max(0L, (area.right - width) / 2),
               std::max(0L, (area.bottom - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AppWindow::CopyText(const std::string& text) {
  // Plain text on Windows ends its lines with CR LF.
  const std::wstring wide = WithCrLf(text);
  // If another program holds the clipboard open, nothing is copied and its content stays.
  if (!OpenClipboard(frame_)) return;
  EmptyClipboard();
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    // Once the clipboard accepts the memory the system owns it, so it is freed here only when that
    // fails.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void AppWindow::SaveDrawing(const std::string& suggested_name) {
  const std::span<const common::app::SaveChoice> choices = common::app::SaveChoices();
  std::vector<std::wstring> kinds;
  // The kinds are listed in the order of the choices, so the index the dialog returns also finds
  // the choice.
  for (const common::app::SaveChoice& choice : choices)
    kinds.push_back(Wide(common::KitText().*choice.caption));
  const std::optional<SaveAnswer> answer =
      AskSaveFile(Wide(suggested_name + std::string(choices.front().extension)), kinds);
  // No answer means the user gave up, and nothing is written.
  if (!answer || answer->file.empty()) return;
  const common::app::SaveChoice& choice = common::app::SaveChoiceFor(
      choices[std::min(answer->choice, choices.size() - 1)], Utf8(answer->file));
  // The figure is encoded in full before the file is touched.
  const std::vector<std::uint8_t> bytes =
      common::app::EncodeFigure(app_.Figure(), choice.svg, choice.scale);
  // Beside the file and renamed over it when whole: a failure keeps the old
  // file, and the message says why.
  if (const int error = common::WriteFileSafely(Utf8(answer->file), bytes); error != 0)
    MessageDlg(common::FillText(common::KitText().save_failed,
                                {Utf8(answer->file), common::ErrorReasonText(error)}));
}

LRESULT CALLBACK AppWindow::FrameProcedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  // WM_NCCREATE brings the pointer given to CreateWindowExW, which is kept in the window's user
  // data. Messages that come before it, or after the destructor has cleared it, take the default
  // way.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<AppWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  // CreateWindowExW hasn't returned yet when the first messages arrive, so the handle is stored
  // here for the handlers that use frame_.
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
  // As with the frame, the handle is needed before the constructor gets it back.
  if (!self->client_) self->client_ = window;
  return self->HandleClient(message, wparam, lparam);
}

// The controls are children of the panel, so their scroll, drawing and colour messages arrive here
// and not at the frame.
LRESULT AppWindow::HandleClient(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_HSCROLL:
      // lparam holds the bar that moved; it is zero for a scroll bar belonging to a window's own
      // border.
      if (lparam) Scrolled(reinterpret_cast<HWND>(lparam), LOWORD(wparam));
      return 0;
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      // A read-only memo shows the window's colour, as an editable one does.
      const Entry* entry = EntryOf(reinterpret_cast<HWND>(lparam));
      // An edit control that is read-only asks for its colours with the message of a static one.
      // The brush returned is the system's, so nobody has to delete it.
      if (entry && entry->control->kind == ControlKind::kMemo) {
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
      // The program's tick may throw or return any change, so it goes the same guarded way as a
      // command.
      if (wparam == kTimerId) Guarded([this] { Apply(app_.Tick()); });
      if (wparam == kNoticeTimerId) {
        KillTimer(frame_, kNoticeTimerId);
        if (notice_) DestroyWindow(notice_);
        notice_ = nullptr;
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      if (notice_ && reinterpret_cast<HWND>(lparam) == notice_) {
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetBkColor(dc, kNoticeBackground);
        SetTextColor(dc, 0);
        return reinterpret_cast<LRESULT>(notice_brush_);
      }
      break;
    case WM_SIZE:
      Refit();
      return 0;
    case WM_GETMINMAXINFO:
      // This message also arrives while the frame is being created, before the panel and the scale
      // exist. In full screen the limit is lifted, so the window can take the monitor's size.
      if (classroom_ && client_ && !full_screen_) {
        // No smaller than the window outside full screen.
        RECT outer = {0, 0, Times(form_.client_width, normal_scale_),
                      Times(form_.client_height, normal_scale_)};
        AdjustWindowRectExForDpi(&outer, style_, TRUE, 0, dpi_);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
        limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
        return 0;
      }
      break;
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: the window takes that screen's
      // scale where the system suggests.
      dpi_ = HIWORD(wparam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      MONITORINFO monitor = {};
      monitor.cbSize = sizeof monitor;
      GetMonitorInfoW(MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST), &monitor);
      // Reads the new dpi_, so it must follow its change; the icons and the content then follow
      // from the new values.
      ChooseNormalScale(monitor.rcWork);
      MakeIcons();
      if (full_screen_ || IsZoomed(frame_)) {
        Refit();
      } else {
        ScaleContent(normal_scale_);
        // Only the corner is taken from the suggestion. The size comes from the scale just chosen,
        // which may be held down by the new screen's work area.
        FitFrame(POINT{suggested->left, suggested->top});
        CentreClient();
      }
      return 0;
    }
    case WM_ACTIVATE:
      // Remembers which control had the focus when the window is left and gives it back on return.
      // Returning at once matters, because the default handling would put the focus on the frame
      // itself.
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
      // Destroying the frame leads to WM_DESTROY, whose quit message ends the loop in Run.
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

// Accelerators come first, so shortcuts work whichever control has the focus, and a message they
// use up goes no further. The loop ends on the quit message and also on an error, where
// GetMessageW returns -1.
int AppWindow::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (accelerators_ && TranslateAcceleratorW(frame_, accelerators_, &msg)) continue;
    // Tab is taken before the control sees it, so it moves the focus out of a memo too. A Tab
    // typed in another window of the program is left to that window.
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
