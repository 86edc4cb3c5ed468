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
// The controls stand on a client panel of the form's size below the menu
// bar; in full screen (classroom mode) the panel stands centred on the
// form's colour. An exception that escapes an input is shown in an error
// box titled with the program's name, and the program goes on.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/program.h"
#include "common/gfx/icon_art.h"
#include "win32/kit/image_control.h"
#include "win32/kit/windows_api.h"

namespace win32 {

// A key of the form's portable shortcut text ("F11", "Ctrl+R",
// "Ctrl+Shift+C", "Ctrl+1") as an accelerator entry for `command`; false
// when the text names no key the kit knows.
bool ParseShortcut(std::string_view text, WORD command, ACCEL& accel);

class AppWindow {
 public:
  // Builds the window (hidden) from app.MainForm(); the timer starts as the
  // form says. Call Create() to show it and let the app draw.
  AppWindow(common::app::Program& app, std::string program_name, const common::IconArt& icon);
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
  HMENU Menu() const { return menu_; }
  bool TimerEnabled() const { return timer_enabled_; }
  int TimerInterval() const { return timer_interval_; }

  // Shows an error message (one OK button) and returns when it is closed;
  // a message box titled as the form says.
  std::function<void(const std::string& text)> MessageDlg;
  // Opens an information window modally; the program sets it.
  std::function<void(common::app::InfoWindow window)> OpenInfoWindow;

 private:
  struct Entry {
    common::app::ControlKind kind{};
    HWND window = nullptr;
    ImageControl* image = nullptr;
    HFONT font = nullptr;  // its own, or null for the form's
    common::TFont font_description{};
    common::app::Place place{};
    std::wstring caption;
  };

  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ClientProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleFrame(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleClient(UINT message, WPARAM wparam, LPARAM lparam);

  void BuildControls(const common::app::Form& form);
  void BuildMenu(const common::app::Form& form);
  // Runs one input; an exception is shown in the error box.
  void Guarded(const std::function<void()>& input);
  void ShowError(const std::string& text);
  void Scrolled(HWND bar, int code);
  void MenuCommand(int id);
  void SetTimerSetting(const common::app::TimerSetting& timer);
  void SetLabelCaption(Entry& entry, std::wstring caption);
  void FitLabel(Entry& entry);
  void DrawLabel(const DRAWITEMSTRUCT& item);
  void RepaintImage(Entry& image, const common::Rect& rect);
  void SetMemoLines(HWND memo, const std::vector<std::string>& lines);
  void MoveFocus(bool backwards);
  void ToggleFullScreen();
  void CentreClient();
  void SaveDrawing(const std::string& suggested_name);
  void CopyText(const std::string& text);
  const Entry* EntryOf(HWND window) const;
  HFONT FontOf(const Entry& entry) const { return entry.font ? entry.font : form_font_; }

  common::app::Program& app_;
  std::string program_name_;
  HWND frame_ = nullptr;
  HWND client_ = nullptr;
  HMENU menu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HFONT form_font_ = nullptr;
  HBRUSH face_brush_ = nullptr;
  HICON icons_[2] = {nullptr, nullptr};
  std::map<std::string, Entry, std::less<>> controls_;
  std::vector<std::string> tab_order_;
  std::vector<std::string> label_order_;  // the static texts, in the form's order
  // Menu commands by id (kFirstCommand + index) and items by name.
  std::vector<std::string> commands_;
  std::map<std::string, int, std::less<>> command_ids_;
  std::map<std::string, HMENU, std::less<>> drop_downs_;
  bool classroom_ = false;
  bool timer_enabled_ = false;
  int timer_interval_ = 0;
  HWND focus_ = nullptr;  // the control that had the focus when the window was left
  // Full screen: the window's style and place before it.
  bool full_screen_ = false;
  LONG_PTR normal_style_ = 0;
  WINDOWPLACEMENT normal_place_ = {};
};

// The window's icon at `size` pixels (its transparency kept); the caller
// destroys it.
HICON MakeIcon(const common::IconArt& art, int size);

}  // namespace win32
