// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 front end of a program's app layer: a main window built from the
// app's form data with the system's own controls at the form's places (a
// SCROLLBAR, a track bar, STATIC texts, a multi-line EDIT, image controls
// showing the app's bitmaps, a menu bar whose top-level items are commands
// or drop-downs, a timer), which forwards every input (shown, bar moved,
// menu command, timer tick) to the app and applies the changes it returns,
// in order. It computes nothing of its own.
//
// Scale: the window is designed at 96 dots per inch. On a screen of 125 %,
// 150 %, 200 % (the process is per-monitor aware; WM_DPICHANGED when it
// moves to another screen), at a zoom (--zoom), and in full screen, its
// controls stand at their places times the scale, its fonts are that much
// higher, and its drawings are drawn afresh at the scale (ImageControl).
// The controls stand on a client panel below the menu bar; in classroom mode
// the window can be maximised or made full screen, and the panel then
// stands centred on the form's colour at the largest scale that fits.
//
// An exception that escapes an input is shown in an error box titled with
// the program's name, and the program goes on.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/program.h"
#include "common/base/zoom.h"
#include "common/gfx/icon_art.h"
#include "win32/kit/image_control.h"
#include "win32/kit/windows_api.h"

namespace win32 {

// A key of the form's portable shortcut text ("F11", "Ctrl+R",
// "Ctrl+Shift+C", "Ctrl+1", "Escape") as an accelerator entry for
// `command`; false when the text names no key the kit knows.
bool ParseShortcut(std::string_view text, WORD command, ACCEL& accel);

// The file chosen in a save dialog and the kind of file picked there (an
// index into common::app::SaveChoices()).
struct SaveAnswer {
  std::wstring file;
  std::size_t choice = 0;
};

class AppWindow {
 public:
  // Builds the window (hidden) from app.MainForm() at the screen's scale
  // times `zoom`; the timer starts as the form says. Call Create() to show
  // it and let the app draw.
  AppWindow(common::app::Program& app, std::string program_name, const common::IconArt& icon,
            common::ZoomRequest zoom = {});
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  // Shows the window, gives the form's focus control the focus and applies
  // what the app does when its window is shown.
  void Create();
  // Applies an input's changes in order.
  void Apply(const common::app::Changes& changes);
  // The message loop, until the window is closed (0) or an exit step ends
  // the process.
  int Run();

  HWND Handle() const { return frame_; }
  HWND Client() const { return client_; }
  HWND Control(std::string_view name) const;
  ImageControl* Image(std::string_view name) const;
  HMENU Menu() const { return menu_; }
  // The menu items' keys, as the message loop translates them.
  HACCEL Accelerators() const { return accelerators_; }
  // The id of a menu item's command (WM_COMMAND), or 0.
  int CommandId(std::string_view item) const;
  bool TimerEnabled() const { return timer_enabled_; }
  int TimerInterval() const { return timer_interval_; }
  bool FullScreen() const { return full_screen_; }

  // Device pixels per design pixel of the client panel now, and outside
  // full screen (the screen's scale times the zoom, fitted to the screen).
  double Scale() const { return scale_; }
  double NormalScale() const { return normal_scale_; }
  // The window at `scale` outside full screen, as on a screen of that
  // scale: the client panel laid out at it (places, fonts, drawings) and
  // the frame fitted around it.
  void SetNormalScale(double scale);

  // Shows an error message (one OK button) titled as the form says and
  // returns when it is closed.
  std::function<void(const std::string& text)> MessageDlg;
  // Shows the text of an exception that escaped an input, titled with the
  // program's name, and returns when it is closed.
  std::function<void(const std::string& text)> ErrorBox;
  // Asks for the file to save the drawing in (the common file dialog): the
  // suggested name and the kinds of file in the order of
  // common::app::SaveChoices(); nothing when cancelled.
  std::function<std::optional<SaveAnswer>(const std::wstring& suggested,
                                          const std::vector<std::wstring>& kinds)>
      AskSaveFile;
  // Opens an information window modally; the program sets it.
  std::function<void(common::app::InfoWindow window)> OpenInfoWindow;

 private:
  struct Entry {
    const common::app::Control* control = nullptr;
    HWND window = nullptr;
    ImageControl* image = nullptr;
    HFONT font = nullptr;  // its own at the present scale, or null for the form's
    std::wstring caption;
  };

  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ClientProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleFrame(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleClient(UINT message, WPARAM wparam, LPARAM lparam);

  // Lays the client panel out at `scale`: places, fonts, drawings.
  void ScaleContent(double scale);
  void BuildControls();
  void BuildMenu();
  void Describe();
  void MakeFonts();
  // Runs one input; an exception is shown in the error box.
  void Guarded(const std::function<void()>& input);
  void Scrolled(HWND bar, int code);
  void MenuCommand(int id);
  void SetTimerSetting(const common::app::TimerSetting& timer);
  void SetLabelCaption(Entry& entry, std::wstring caption);
  void FitLabel(Entry& entry);
  void PlaceFollowers();
  void DrawLabel(const DRAWITEMSTRUCT& item);
  void RepaintImage(Entry& image, const common::Rect& rect);
  void SetMemoLines(HWND memo, const std::vector<std::string>& lines);
  void MoveFocus(bool backwards);
  void ToggleFullScreen();
  // The client panel's scale for the frame's present size, then centred.
  void Refit();
  void CentreClient();
  // The frame's size for the client panel at the present scale (outside
  // full screen), at `left`, `top` when given.
  void FitFrame(std::optional<POINT> at = std::nullopt);
  // What the frame adds to the client panel (caption, menu bar, borders)
  // at the window's dots per inch.
  common::SizeF FrameExtra() const;
  // The scale outside full screen for a screen of that work area.
  void ChooseNormalScale(const RECT& work_area);
  void MakeIcons();
  void ShowNotice(const std::string& text);
  void SaveDrawing(const std::string& suggested_name);
  void CopyText(const std::string& text);
  const Entry* EntryOf(HWND window) const;
  HFONT FontOf(const Entry& entry) const { return entry.font ? entry.font : form_font_; }

  common::app::Program& app_;
  const common::app::Form& form_;
  std::string program_name_;
  common::IconArt icon_;
  common::ZoomRequest zoom_;
  HWND frame_ = nullptr;
  HWND client_ = nullptr;
  HWND notice_ = nullptr;
  HMENU menu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HFONT form_font_ = nullptr;
  HBRUSH face_brush_ = nullptr;
  HBRUSH notice_brush_ = nullptr;
  HICON icons_[2] = {nullptr, nullptr};
  DWORD style_ = 0;
  std::map<std::string, Entry, std::less<>> controls_;
  // Menu commands by id (kFirstCommand + index) and items by name.
  std::vector<std::string> commands_;
  std::map<std::string, int, std::less<>> command_ids_;
  std::map<std::string, HMENU, std::less<>> drop_downs_;
  bool classroom_ = false;
  bool timer_enabled_ = false;
  int timer_interval_ = 0;
  HWND focus_ = nullptr;  // the control that had the focus when the window was left
  UINT dpi_ = 96;
  double scale_ = 1;
  double normal_scale_ = 1;
  double asked_scale_ = 1;
  // Full screen: the window's style and place before it.
  bool full_screen_ = false;
  LONG_PTR normal_style_ = 0;
  WINDOWPLACEMENT normal_place_ = {};
};

// The window's icon at `size` pixels (its transparency kept); the caller
// destroys it.
HICON MakeIcon(const common::IconArt& art, int size);

}  // namespace win32
