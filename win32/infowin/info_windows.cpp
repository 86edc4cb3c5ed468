// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/infowin/info_windows.h"

#include <richedit.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/base/geometry.h"
#include "common/base/zoom.h"
#include "common/text/face_names.h"
#include "infowin/banner.h"
#include "infowin/composer.h"
#include "infowin/info_forms.h"
#include "win32/kit/accessibility.h"
#include "win32/kit/fonts.h"
#include "win32/kit/image_control.h"
#include "win32/kit/scaling.h"
#include "win32/kit/text.h"

namespace win32 {

namespace {

using common::app::ControlKind;

// Shows a modal information window built from a form: ShowInfoWindow picks the form, and
// InfoWindow turns its controls into child windows and runs a message loop until the user closes
// it. Run settles the scale before creating anything, because places, fonts and text zoom all
// follow from it. Build records the children in two maps, by handle for the messages handled later
// and by name for tab order and first focus. Rich text is written run by run in the formats
// RunCharFormat makes. Closing only raises done_ in Handle; Run then leaves its loop and destroys
// the window.
constexpr wchar_t kDialogClass[] = L"DemoInfoWindow";

// Twips to whole pixels at 96 pixels per inch, as the box's fonts are made.
int TwipsToPixels(int twips) { return common::MulDiv(twips, 96, 1440); }

// Holds references to the program info and the form, and controls_ points into the form's list, so
// both must outlive the object.
class InfoWindow {
 public:
  InfoWindow(HWND owner, const infowin::ProgramInfo& info, const common::app::Form& form,
             double scale)
      : owner_(owner), info_(info), form_(form), wanted_scale_(scale) {}
  ~InfoWindow() {
    // The children draw with these fonts and brushes, so they may go only after Run has destroyed
    // the window.
    for (HFONT font : fonts_) DeleteObject(font);
    for (HBRUSH brush : brushes_) DeleteObject(brush);
  }
  void Run();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Build();
  // A control without a font of its own takes the form's. fonts_ owns the handle, so callers must
  // not delete it, and scale_ must already be final.
  HFONT Font(const std::optional<common::TFont>& font) {
    fonts_.push_back(CreateFontFor(font ? *font : form_.font, scale_));
    return fonts_.back();
  }
  void WriteDescription(HWND box);
  void Describe(HWND control, const common::app::Control& c);

  HWND owner_;
  const infowin::ProgramInfo& info_;
  const common::app::Form& form_;
  double wanted_scale_;
  // Stays 1 until Run has fitted the form to the screen; everything built afterwards uses this and
  // not wanted_scale_.
  double scale_ = 1;
  HWND window_ = nullptr;
  bool done_ = false;
  std::vector<HFONT> fonts_;
  std::vector<HBRUSH> brushes_;
  std::map<HWND, const common::app::Control*> controls_;
  std::map<std::string, HWND, std::less<>> by_name_;
};

void RegisterDialogClass() {
  // The static's initialiser runs once in the process, so a second window does not register the
  // class again.
  static const bool registered = [] {
    // Loading this library registers the MSFTEDIT_CLASS window class, so it must happen before
    // Build creates a rich edit.
    LoadLibraryW(L"Msftedit.dll");
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // Default handling covers the messages sent during CreateWindowExW, when the window has no
    // InfoWindow pointer yet; Run puts Procedure in afterwards.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kDialogClass;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

// DT_CALCRECT makes DrawTextW adjust the rectangle instead of drawing. With DT_WORDBREAK the text
// wraps at `width` and the height grows; without it the width grows to the longest line, so
// callers can pass 0. The rectangle starts at 0, 0, so its right and bottom are the size.
SIZE TextExtent(HWND window, HFONT font, const std::wstring& text, int width, UINT flags) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r = {0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX | flags);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {r.right, r.bottom};
}

// The EDIT control breaks lines at CR LF, so each LF gets a CR in front: the three characters a,
// LF, b become four. A CR already there is copied as it is, so the input should have bare LFs.
std::wstring WithCrLf(const std::string& text) {
  std::wstring wide;
  for (wchar_t c : Wide(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  return wide;
}

void InfoWindow::Build() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Numbering from 100 keeps the children clear of IDOK, which Handle tests in WM_COMMAND.
  int id = 100;
  for (const common::app::Control& c : form_.controls) {
    const RECT p = Times(c.place, scale_);
    const int width = p.right - p.left;
    const int height = p.bottom - p.top;
    const bool tab_stop =
        std::find(form_.tab_order.begin(), form_.tab_order.end(), c.name) != form_.tab_order.end();
    const DWORD common_style = WS_CHILD | WS_VISIBLE | (tab_stop ? WS_TABSTOP : 0);
    HMENU control_id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++));
    HWND control = nullptr;
    HFONT font = Font(c.font);
    switch (c.kind) {
      case ControlKind::kStaticText: {
        const std::wstring caption =
            Wide(c.font && common::IsSymbolFace(c.font->Name) ? common::SymbolToUnicode(c.caption)
                                                              : c.caption);
        // The form's size is a minimum: a caption that measures 93 pixels in a place 80 wide gets
        // 93 and is not cut off.
        const SIZE extent = TextExtent(window_, font, caption, 0, DT_LEFT);
        control = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                  common_style | SS_LEFT | SS_NOPREFIX, p.left, p.top,
                                  std::max<int>(width, extent.cx), std::max<int>(height, extent.cy),
                                  window_, control_id, instance, nullptr);
        break;
      }
      case ControlKind::kNote: {
        const std::wstring caption = Wide(c.caption);
        // The width stays fixed because the text is aligned to its right edge; longer text wraps
        // and only the height may grow.
        const SIZE extent = TextExtent(window_, font, caption, width, DT_RIGHT | DT_WORDBREAK);
        control = CreateWindowExW(
            0, L"STATIC", caption.c_str(), common_style | SS_RIGHT | SS_NOPREFIX, p.left, p.top,
            width, std::max<int>(height, extent.cy), window_, control_id, instance, nullptr);
        break;
      }
      case ControlKind::kPicture: {
        // Without a picture (it cannot be decoded) the window is still usable.
        ImageControl* image =
            ImageControl::Create(window_, id - 1, c.place.left, c.place.top, c.place.width,
                                 c.place.height, infowin::BannerPicture());
        // A photograph: enlarged smoothly at another scale.
        image->SetScale(scale_, p);
        control = image->Handle();
        break;
      }
      case ControlKind::kLink: {
        const std::wstring caption = Wide(c.caption);
        const SIZE extent = TextExtent(window_, font, caption, 0, DT_LEFT);
        // Without SS_NOTIFY a static control sends no STN_CLICKED, and the link could not be
        // opened.
        control = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                  common_style | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, p.left, p.top,
                                  std::max<int>(width, extent.cx), std::max<int>(height, extent.cy),
                                  window_, control_id, instance, nullptr);
        break;
      }
      // IDOK in place of the running number ties the button to Enter and to the WM_COMMAND branch
      // that closes the window.
      case ControlKind::kButton:
        control =
            CreateWindowExW(0, L"BUTTON", Wide(c.caption).c_str(), common_style | BS_DEFPUSHBUTTON,
                            p.left, p.top, width, height, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
        break;
      case ControlKind::kRichText:
        control =
            CreateWindowExW(WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"",
                            common_style | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                            p.left, p.top, width, height, window_, control_id, instance, nullptr);
        break;
      case ControlKind::kMemo:
        control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", WithCrLf(c.caption).c_str(),
                                  common_style | ES_MULTILINE | ES_READONLY, p.left, p.top, width,
                                  height, window_, control_id, instance, nullptr);
        break;
      default:
        // Skips the maps below as well, so the tab order later passes over this control's name.
        continue;  // the main windows' kinds do not occur here
    }
    // A rich edit's runs carry their own formats (WM_SETFONT would reset them).
    if (c.kind != ControlKind::kRichText && c.kind != ControlKind::kPicture)
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    controls_[control] = &c;
    by_name_[c.name] = control;
    Describe(control, c);
    if (c.kind == ControlKind::kRichText) WriteDescription(control);
  }
  // The tab order: the windows' order among their siblings.
  HWND after = HWND_TOP;
  // Each window goes just behind the one before it: for A, B, C, A is put on top, B behind A and C
  // behind B. The Tab key follows this order. A name without a control is skipped, and the chain
  // goes on from the last one found.
  for (const std::string& name : form_.tab_order) {
    const auto it = by_name_.find(name);
    if (it == by_name_.end()) continue;
    SetWindowPos(it->second, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = it->second;
  }
}

// Plain text and links are both STATIC windows, so the role has to come from the kind for a screen
// reader to tell them apart. For other kinds role stays 0, which leaves the system's own.
void InfoWindow::Describe(HWND control, const common::app::Control& c) {
  AccessibleFacts facts;
  facts.name = Wide(c.accessible_name);
  facts.description = Wide(c.accessible_description);
  switch (c.kind) {
    case ControlKind::kPicture:
      facts.role = ROLE_SYSTEM_GRAPHIC;
      break;
    case ControlKind::kLink:
      facts.role = ROLE_SYSTEM_LINK;
      break;
    case ControlKind::kStaticText:
    case ControlKind::kNote:
      facts.role = ROLE_SYSTEM_STATICTEXT;
      break;
    default:
      break;
  }
  MakeAccessible(control, std::move(facts));
}

// Whether the face of `format` has a glyph for every character of `text`.
bool HasGlyphs(HWND window, const CHARFORMAT2W& format, const std::wstring& text) {
  LOGFONTW lf = {};
  lf.lfHeight = -20;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(lf.lfFaceName, format.szFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  // With this flag a character the font lacks comes back as 0xFFFF instead of as the font's
  // default glyph.
  const DWORD found = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  DeleteObject(font);
  // A failed query says nothing about the face, so the caller keeps it.
  if (found == GDI_ERROR) return true;
  return std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

void InfoWindow::WriteDescription(HWND box) {
  const infowin::Document text = infowin::ComposeText(info_.write_description);
  SendMessageW(box, EM_SETEVENTMASK, 0, 0);
  // A rich edit accepts a new text mode only while it is empty, so this precedes the first
  // insertion.
  SendMessageW(box, EM_SETTEXTMODE, TM_RICHTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
  // Serves a Symbol run that comes before any ordinary one; after that it holds the face of the
  // latest ordinary run, across paragraphs too.
  std::string surrounding_face = "Times New Roman";
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    // The break goes before each paragraph but the first, so three paragraphs get two breaks and
    // no empty line follows the last.
    if (p > 0) {
      SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\r\n"));
    }
    for (const infowin::TextRun& run : text.paragraphs[p].runs) {
      CHARFORMAT2W format = RunCharFormat(run.format, surrounding_face);
      const bool symbol = common::IsSymbolFace(run.format.face);
      const std::wstring shown = Wide(symbol ? common::SymbolToUnicode(run.text) : run.text);
      // A Greek letter the surrounding face lacks (ϕ in Liberation Serif) is
      // written in the default family, as the text engine falls back to it.
      if (symbol && !HasGlyphs(box, format, shown)) {
        const std::wstring fallback = Wide(common::kDefaultFamily);
        // wcsncpy fills the rest of the count with zeros, so nothing of a longer earlier name
        // remains.
        wcsncpy(format.szFaceName, fallback.c_str(), LF_FACESIZE - 1);
      }
      // The end of the text selected, its format set, the run written there.
      SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      SendMessageW(box, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
      if (!common::IsSymbolFace(run.format.face)) surrounding_face = run.format.face;
    }
  }
  // The runs' heights are points, which the box shows at its screen's dots
  // per inch: what the window's scale asks beyond that is the box's zoom.
  HDC dc = GetDC(box);
  const int dots = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(box, dc);
  // At scale_ 1.5 a screen reporting 144 dots gives 1.5 * 96 / 144 = 1 and no zoom; one reporting
  // 96 gives 1.5, sent as 1500 over 1000.
  const double zoom = dots > 0 ? scale_ * USER_DEFAULT_SCREEN_DPI / dots : scale_;
  if (std::abs(zoom - 1.0) > 1e-3)
    SendMessageW(box, EM_SETZOOM, static_cast<WPARAM>(std::lround(zoom * 1000)), 1000);
  // The box opens at the top of the text.
  SendMessageW(box, EM_SETSEL, 0, 0);
  SendMessageW(box, WM_VSCROLL, SB_TOP, 0);
}

LRESULT CALLBACK InfoWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<InfoWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT InfoWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // IsDialogMessageW asks this when Enter is pressed, and with this answer sends WM_COMMAND with
    // IDOK even when the focus is elsewhere.
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        done_ = true;
        return 0;
      }
      if (HIWORD(wparam) == STN_CLICKED) {
        // STN_CLICKED is 0, the same as BN_CLICKED, so the code alone does not prove a click on
        // the link; the sender's kind decides.
        const auto it = controls_.find(reinterpret_cast<HWND>(lparam));
        if (it != controls_.end() && it->second->kind == ControlKind::kLink) {
          ShellExecuteW(window_, L"open", Wide(info_.link_target).c_str(), nullptr, nullptr,
                        SW_SHOWNORMAL);
        }
      }
      return 0;
    // A read-only EDIT asks for its colours with this message too, not with WM_CTLCOLOREDIT, which
    // is why the memo is handled here.
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      const auto it = controls_.find(reinterpret_cast<HWND>(lparam));
      if (it == controls_.end()) break;
      const common::app::Control& c = *it->second;
      if (c.kind == ControlKind::kMemo) {
        // The notice: black on its own background.
        const COLORREF background = ColorRef(c.background.value_or(common::clWhite));
        SetBkColor(dc, background);
        SetTextColor(dc, ColorRef(common::clBlack));
        // The control paints with the brush after this returns, so brushes_ keeps it until the
        // destructor.
        brushes_.push_back(CreateSolidBrush(background));
        return reinterpret_cast<LRESULT>(brushes_.back());
      }
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ColorRef(c.font ? c.font->Color : form_.font.Color));
      // A system brush is not owned here, so it stays out of brushes_ and must not be deleted.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CLOSE:
      // Answering here keeps DefWindowProcW from destroying the window at once, before Run has
      // enabled the owner again.
      done_ = true;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

void InfoWindow::Run() {
  RegisterDialogClass();
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  // The owner's scale, or the largest smaller one at which the window fits
  // the work area of the owner's screen; centred on that work area.
  UINT dpi = owner_ ? GetDpiForWindow(owner_) : GetDpiForSystem();
  if (dpi == 0) dpi = USER_DEFAULT_SCREEN_DPI;
  RECT extra = {0, 0, 0, 0};
  // Adjusting an empty rectangle yields the frame alone: a result of -8, -31, 8, 8 means 16 by 39
  // pixels. It is passed to the fitting apart from the client size because it follows dpi and not
  // scale_.
  AdjustWindowRectExForDpi(&extra, style, FALSE, ex_style, dpi);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  scale_ = common::FittingFactor(
      {static_cast<double>(form_.client_width), static_cast<double>(form_.client_height)},
      {static_cast<double>(extra.right - extra.left),
       static_cast<double>(extra.bottom - extra.top)},
      {static_cast<double>(work.right - work.left), static_cast<double>(work.bottom - work.top)},
      wanted_scale_, std::min(1.0, wanted_scale_));
  RECT outer = {0, 0, Times(form_.client_width, scale_), Times(form_.client_height, scale_)};
  AdjustWindowRectExForDpi(&outer, style, FALSE, ex_style, dpi);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Half the spare room goes on each side: a work area 1920 wide and a window 600 wide leave 660.
  // max holds an oversized window at the work area's top left corner, so its caption stays in
  // reach.
  window_ = CreateWindowExW(ex_style, kDialogClass, Wide(form_.caption).c_str(), style,
                            work.left + std::max(0L, (work.right - work.left - width) / 2),
                            work.top + std::max(0L, (work.bottom - work.top - height) / 2), width,
                            height, owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The pointer goes in before the procedure, so Procedure finds its object from its first message
  // on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  Build();
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  // Windows may hide focus rectangles until a key is used; this shows them from the start.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  if (const auto it = by_name_.find(form_.focus); it != by_name_.end()) SetFocus(it->second);
  MSG msg;
  // GetMessageW returns 0 on WM_QUIT and -1 on an error, and both end the loop.
  while (!done_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Escape does nothing; Enter presses OK, Tab moves on.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) continue;
    // IsDialogMessageW has already dispatched what it accepts, so such a message must not be
    // dispatched again.
    if (IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // The loop has consumed a quit message meant for the whole program, so it is posted again with
  // its exit code for the outer loop.
  if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
  // The owner is enabled before the window is destroyed; a disabled owner could not take the
  // activation, which might then pass to another program.
  EnableWindow(owner_, TRUE);
  SetActiveWindow(owner_);
  DestroyWindow(window_);
}

}  // namespace

CHARFORMAT2W RunCharFormat(const infowin::RunFormat& format, const std::string& surrounding_face) {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof cf;
  // An attribute in the mask is set even when its effect bit is off, so a plain run after a bold
  // one does not inherit the bold.
  cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT |
              CFM_COLOR | CFM_OFFSET | CFM_CHARSET;
  const std::string face =
      common::SubstituteFace(common::IsSymbolFace(format.face) ? surrounding_face : format.face);
  const std::wstring wide = Wide(face);
  wcsncpy(cf.szFaceName, wide.c_str(), LF_FACESIZE - 1);
  cf.bCharSet = DEFAULT_CHARSET;
  // A pixel at 96 per inch is 15 twips, so heights snap to whole pixels: 200 twips are 13.3
  // pixels, taken as 13, which gives 195. max keeps a tiny height from becoming 0.
  cf.yHeight = std::max(1, TwipsToPixels(format.height)) * 15;
  cf.yOffset = TwipsToPixels(format.offset) * 15;
  if (format.effects & common::fsBold) cf.dwEffects |= CFE_BOLD;
  if (format.effects & common::fsItalic) cf.dwEffects |= CFE_ITALIC;
  if (format.effects & common::fsUnderline) cf.dwEffects |= CFE_UNDERLINE;
  if (format.effects & common::fsStrikeOut) cf.dwEffects |= CFE_STRIKEOUT;
  // With CFE_AUTOCOLOR the rich edit uses the system's text colour and ignores crTextColor.
  if (format.IsAutoColor()) {
    cf.dwEffects |= CFE_AUTOCOLOR;
  } else {
    cf.crTextColor = ColorRef(format.color);
  }
  return cf;
}

void ShowInfoWindow(HWND owner, const infowin::ProgramInfo& info, common::app::InfoWindow window,
                    double scale) {
  const bool description = window == common::app::InfoWindow::kDescription;
  const common::app::Form form =
      description ? infowin::DescriptionForm(info) : infowin::AboutForm(info);
  // Declared after `form` and so destroyed before it, as it keeps a reference to it.
  InfoWindow shown(owner, info, form, scale);
  shown.Run();
}

}  // namespace win32
