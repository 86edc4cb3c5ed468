// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows main window with real windows (under wine on an X display:
// tools/wine-gui-run.sh): every change kind applied as the front-end
// contract says, the save dialog's file, the clipboard, the error box of an
// exception that escapes an input, the close box's exit status, the scales
// of other screens and of full screen (drawings played back, never
// stretched), and what assistive technology reads of every control (MSAA),
// for a scripted program and for both programs' app layers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "circuit/app/app.h"
#include "circuit/icon.h"
#include "common/app/figure.h"
#include "common/app/lesson.h"
#include "common/app/program_base.h"
#include "common/base/numbers.h"
#include "common/base/zoom.h"
#include "common/gfx/playback.h"
#include "common/gfx/recording.h"
#include "common/i18n/kit_texts.h"
#include "common/text/text.h"
#include "motion/app/app.h"
#include "motion/icon.h"
#include "win32/kit/accessibility.h"
#include "win32/kit/app_window.h"
#include "win32/kit/scaling.h"
#include "win32/kit/text.h"
#include "win32/kit/windows_api.h"

namespace {

using common::app::Change;
using common::app::Changes;
using common::app::ControlKind;
using ::testing::ElementsAre;

// Lets the window process what is waiting (paints among it), its keys
// through its accelerators as its message loop does.
void Pump(const win32::AppWindow* window = nullptr) {
  MSG msg;
  // Handling a message can post another, so the queue is emptied three times, with a pause of 10
  // ms after each round. One call therefore lasts about 30 ms at the least, which the timed loops
  // below count on to let timers come due.
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A key that the accelerator table takes is turned into a command. It must not be dispatched
      // as well, or the control with the focus would see the same key. With no window given, or
      // one without a table, messages go straight to dispatch.
      if (window && window->Accelerators() &&
          TranslateAcceleratorW(window->Handle(), window->Accelerators(), &msg))
        continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

// A key pressed and let go while the window has the keyboard.
void Press(const win32::AppWindow& window, UINT key) {
  // Posted, not sent: the accelerators are tried on messages taken from the queue, and a sent
  // message would go past them straight to the window procedure.
  PostMessageW(window.Handle(), WM_KEYDOWN, key, 1);
  // The two top bits say that the key was down before and is now being let go; the low 1 is the
  // repeat count.
  PostMessageW(window.Handle(), WM_KEYUP, key, 0xC0000001);
  Pump(&window);
}

// The pixels a window shows in its client area, once what waits to be
// painted is painted.
common::Bitmap Grab(HWND window) {
  // Nothing is invalidated here, so an area the window forgot to mark for painting keeps its old
  // pixels and the comparison shows it.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r = {};
  GetClientRect(window, &r);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = r.right;
  // A negative height makes the bitmap top-down: row 0 is the top row, as in common::Bitmap. With
  // 32 bits to a pixel the rows have no padding, so y * r.right + x finds the pixel directly.
  info.bmiHeader.biHeight = -r.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
  // GDI may hold drawing calls back in a batch. The copy has to be finished before the bits are
  // read through the pointer.
  GdiFlush();
  common::Bitmap grabbed(r.right, r.bottom);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) grabbed.SetPixel(x, y, pixels[y * r.right + x] & 0xFFFFFF);
  // A bitmap cannot be deleted while it is selected into a device context, so the former one goes
  // back in first.
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  return grabbed;
}

// How many pixels of `a` and `b` (of the same size) differ; -1 for
// different sizes.
int Differing(const common::Bitmap& a, const common::Bitmap& b) {
  // -1 rather than a count, so that a test expecting 0 fails on a wrong size too.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  // Compares the 24 colour bits and leaves out the top byte, which Grab clears but a bitmap drawn
  // by a canvas may hold otherwise.
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      n += (a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF);
  return n;
}

// The place of `control` in the client coordinates of `parent`. GetWindowRect answers in screen
// coordinates; the rectangle is then mapped as its two corner points, hence the count of 2 and the
// null source window, which stands for the screen.
RECT PlaceIn(HWND control, HWND parent) {
  RECT r = {};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// What assistive technology reads of a control's own object.
struct Read {
  // What cannot be read stays empty, and the role stays 0, so a failed getter shows up as a
  // mismatch in the test that compares it.
  std::wstring name, value, description;
  long role = 0;
};

// Asks the window for its client object, as a screen reader would, and copies the answers out.
// When there is no object the test is marked as failed and an empty Read comes back, so callers
// need no check of their own.
Read ReadAccessible(HWND control) {
  Read read;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        win32::kIidAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      !object) {
    ADD_FAILURE() << "no accessible object";
    return read;
  }
  // MSAA getters take a child number; CHILDID_SELF asks about the object itself and not about one
  // of its parts, such as an arrow of a scroll bar.
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  // The three text properties have getters of the same shape, so one helper takes the getter as a
  // member pointer. A failure or a null string gives an empty text. The string belongs to the
  // caller and is freed here; freeing null is harmless.
  auto text = [&](Getter get) {
    BSTR bstr = nullptr;
    const HRESULT result = (object->*get)(self, &bstr);
    std::wstring s = SUCCEEDED(result) && bstr ? std::wstring(bstr, SysStringLen(bstr)) : L"";
    SysFreeString(bstr);
    return s;
  };
  read.name = text(&IAccessible::get_accName);
  read.value = text(&IAccessible::get_accValue);
  read.description = text(&IAccessible::get_accDescription);
  VARIANT role = {};
  // MSAA lets a role be a string as well as a number, so the type is checked before the number is
  // taken.
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) read.role = role.lVal;
  object->Release();
  return read;
}

// The events the kit tells assistive technology while it lives.
class WatchedEvents {
 public:
  // Installs an observer that notes events in this object and keeps the one it displaced. The
  // observer holds `this`, so the object has to stay where it is until its destructor runs. Events
  // from before its construction are not counted.
  WatchedEvents()
      : previous_(win32::SetAccessibleObserver([this](DWORD event, HWND control) {
          events_.push_back({event, control});
        })) {}
  // Putting the former observer back lets watchers nest, provided they end in the reverse order of
  // their start.
  ~WatchedEvents() { win32::SetAccessibleObserver(std::move(previous_)); }
  int Count(DWORD event, HWND control) const {
    int n = 0;
    for (const auto& [e, c] : events_) n += e == event && c == control;
    return n;
  }
  void Clear() { events_.clear(); }

 private:
  // Declared before previous_, so the list exists by the time the observer is installed and an
  // event can arrive.
  std::vector<std::pair<DWORD, HWND>> events_;
  win32::AccessibleObserver previous_;
};

// A program whose answers the test writes: one of each control kind of a
// main window, a menu with a command and a drop-down, and a drawing area
// whose picture it draws with the core's canvas.
class ScriptedProgram : public common::app::Program {
 public:
  // The picture has the 120 x 80 of the "area" control below, so at scale 1 its pixels and the
  // control's match one to one.
  ScriptedProgram() : picture_(120, 80) {
    form_ = common::app::MainWindowForm("Scripted", 400, 300, false);
    form_.font.Height = -11;
    form_.message_title = "Uwaga";
    // The label "over" lies inside "area" on purpose: tests of the drawing must leave out the
    // pixels under it. "bar" starts at 5, the value position_ also starts with, so BarText is
    // right before any move.
    form_.controls = {
        {.kind = ControlKind::kImage,
         .name = "area",
         .place = {10, 10, 120, 80},
         .accessible_name = "The drawing",
         .accessible_description = "nothing yet"},
        {.kind = ControlKind::kScrollBar,
         .name = "bar",
         .place = {10, 200, 150, 17},
         .max = 20,
         .position = 5,
         .accessible_name = "Frequency"},
        {.kind = ControlKind::kTrackBar,
         .name = "track",
         .place = {200, 200, 150, 30},
         .min = -5,
         .max = 5,
         .accessible_name = "Acceleration"},
        {.kind = ControlKind::kStaticText,
         .name = "label",
         .place = {10, 180, 40, 13},
         .caption = "f = 1",
         .buddy = "bar"},
        {.kind = ControlKind::kStaticText,
         .name = "over",
         .place = {20, 20, 30, 13},
         .caption = "on it"},
        {.kind = ControlKind::kMemo,
         .name = "memo",
         .place = {200, 100, 150, 60},
         .read_only = true,
         .accessible_name = "Readout"},
    };
    form_.tab_order = {"bar", "track", "memo"};
    form_.focus = "bar";
    form_.menu = {
        {.name = "Cmd", .caption = "Command"},
        {.name = "Menu", .caption = "Menu", .opens_menu = true},
        {.name = "Throw", .caption = "Throw", .parent = "Menu"},
        {.name = "Odd", .caption = "Odd", .parent = "Menu"},
    };
    // The timer starts switched off, so no "tick" gets among the recorded inputs until a test
    // turns it on.
    form_.timer = {false, 100};
    // The picture, Render and Figure share the one Draw, so a test can hold the window's pixels
    // against a recording it makes itself.
    common::RasterCanvas canvas(picture_);
    Draw(canvas);
  }

  const common::app::Form& MainForm() const override { return form_; }
  Changes Shown() override { return Answer("shown"); }
  // Records the move as text, such as "bar=6", which lets a test compare inputs as plain strings.
  // Just the position of "bar" is kept, for BarText.
  Changes BarMoved(std::string_view bar, int position) override {
    if (bar == "bar") position_ = position;
    return Answer(std::string(bar) + "=" + std::to_string(position));
  }
  // The two throwing items leave before Answer, so they are not among the recorded inputs. One
  // throws an exception that carries a text, the other an int, which has none.
  Changes Command(std::string_view item) override {
    if (item == "Throw") throw std::runtime_error("Der Fehler im Handler");
    if (item == "Odd") throw 42;
    return Answer(std::string(item));
  }
  Changes Tick() override { return Answer("tick"); }
  common::Bitmap* Picture(std::string_view image) override {
    return image == "area" ? &picture_ : nullptr;
  }
  double BarQuantity(std::string_view, int position) const override { return position / 2.0; }
  // Deliberately unlike the raw position: at 5 the text is "25 Hz", so a test can tell whether a
  // reader is given this text or the bare number.
  std::string BarText(std::string_view bar) const override {
    return bar == "bar" ? std::to_string(position_ * 5) + " Hz" : "0 m/s²";
  }
  void Render(std::string_view image, common::Canvas& canvas) const override {
    if (image == "area") Draw(canvas);
  }
  common::Recording Figure() const override {
    common::RecordingCanvas figure(120, 80);
    Draw(figure);
    return figure.Recorded();
  }

  // Lines and text, so that a stretched picture could not pass for a drawn one.
  static void Draw(common::Canvas& canvas) {
    canvas.Pen.Color = common::clRed;
    canvas.Rectangle(4, 4, 60, 40);
    canvas.Pen.Color = common::clBlue;
    canvas.MoveTo(0, 79);
    canvas.LineTo(119, 0);
    canvas.Font.Color = common::clGreen;
    canvas.TextOut(70, 50, "Ab 12");
  }

  // What every input answers (by default nothing) and the inputs so far.
  std::function<Changes(const std::string& input)> answer;
  std::vector<std::string> inputs;
  // Open to the tests, so that one can change pixels behind the window's back and then ask for a
  // repaint.
  common::Bitmap picture_;

 private:
  Changes Answer(const std::string& input) {
    // The input is noted before the answer is worked out, so it counts even if the test's function
    // throws.
    inputs.push_back(input);
    return answer ? answer(input) : Changes{};
  }

  common::app::Form form_;
  int position_ = 5;
};

common::IconArt TestIcon() {
  common::IconArt art;
  art.shapes.push_back(common::IconRectangle(common::clRed, {2, 2}, {30, 30}));
  return art;
}

// The window works on program_ by reference, and its hooks push into the lists here. TearDown
// therefore destroys the window first, while the program and the lists still live.
class ScriptedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<win32::AppWindow>(program_, "scripted", TestIcon());
    // The hooks are set before Create, so a message or an error during the first showing lands in
    // a list. A real modal box would stop the test until someone pressed its button.
    window_->MessageDlg = [this](const std::string& text) { messages_.push_back(text); };
    window_->ErrorBox = [this](const std::string& text) { errors_.push_back(text); };
    window_->Create();
    Pump();
  }
  void TearDown() override { window_.reset(); }

  HWND Control(std::string_view name) const { return window_->Control(name); }
  void Run(std::string_view item) {
    // A high word of 0 is how a menu pick arrives. Sending means that the command has been handled
    // when the call returns; the pump after it takes care of paints and whatever else was queued.
    SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(window_->CommandId(item), 0), 0);
    Pump();
  }

  ScriptedProgram program_;
  std::unique_ptr<win32::AppWindow> window_;
  std::vector<std::string> messages_;
  std::vector<std::string> errors_;
};

TEST_F(ScriptedWindowTest, ControlsStandAtTheirPlacesAndTheDrawingIsTheAppsOwnPixels) {
  // Exactly one input: setting the bars to their first positions must not be reported to the
  // program as moves.
  EXPECT_THAT(program_.inputs, ElementsAre("shown"));
  for (const common::app::Control& c : program_.MainForm().controls) {
    const RECT r = PlaceIn(Control(c.name), window_->Client());
    EXPECT_EQ(r.left, c.place.left) << c.name;
    EXPECT_EQ(r.top, c.place.top) << c.name;
    // A static text may grow past its designed width to hold its caption, so the width is a lower
    // bound and the height is left out.
    if (c.kind == ControlKind::kStaticText) {
      EXPECT_GE(r.right - r.left, c.place.width) << c.name;
    } else {
      EXPECT_EQ(r.right - r.left, c.place.width) << c.name;
      EXPECT_EQ(r.bottom - r.top, c.place.height) << c.name;
    }
  }
  // The form's size is that of the client area; frame and menu come on top of it.
  RECT client = {};
  GetClientRect(window_->Handle(), &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  // The area's pixels but where the label "on it" stands over them.
  common::Bitmap shown = Grab(Control("area"));
  common::Bitmap expected = program_.picture_;
  // The label stands at (20, 20) in the window and the area at (10, 10), so it begins at (10, 10)
  // here. Its designed end would be (40, 23); the patch reaches to (80, 40) to leave room for a
  // caption wider than designed.
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 80; ++x) shown.SetPixel(x, y, expected.Pixel(x, y));
  EXPECT_EQ(Differing(shown, expected), 0);
  EXPECT_EQ(GetFocus(), Control("bar"));
}

TEST_F(ScriptedWindowTest, EveryKindOfChangeIsAppliedInOrder) {
  std::vector<common::app::InfoWindow> opened;
  window_->OpenInfoWindow = [&](common::app::InfoWindow w) {
    // The steps before this one are applied already.
    EXPECT_FALSE(IsWindowEnabled(Control("track")));
    opened.push_back(w);
  };
  program_.answer = [](const std::string& input) {
    Changes c;
    // Just the command is answered with changes. Were other inputs to answer them too, the counts
    // below would no longer speak of one run.
    if (input != "Cmd") return c;
    c.Caption("label", "f = 12.5 [Hz], longer");
    c.Enabled("track", false);
    c.Enabled("Cmd", false);
    c.Memo("memo", {"v = 1", "s = 2"});
    c.Timer({true, 40});
    // 17 lies within the bar's range of 0 to 20, so it has to arrive unclipped.
    c.Position("bar", 17);
    c.Message("Both bars at 0");
    c.OpenWindow(common::app::InfoWindow::kAbout);
    c.Clipboard("v = 1\ns = 2 µ");
    return c;
  };
  Run("Cmd");
  wchar_t caption[100] = {};
  GetWindowTextW(Control("label"), caption, 100);
  EXPECT_STREQ(caption, L"f = 12.5 [Hz], longer");
  // 10 + 40 is the right edge the form gave the label; the longer caption must push it further
  // out.
  EXPECT_GT(PlaceIn(Control("label"), window_->Client()).right, 10 + 40);
  EXPECT_FALSE(IsWindowEnabled(Control("track")));
  EXPECT_TRUE(GetMenuState(window_->Menu(), window_->CommandId("Cmd"), MF_BYCOMMAND) & MF_GRAYED);
  wchar_t memo[100] = {};
  GetWindowTextW(Control("memo"), memo, 100);
  // The lines are joined with CR LF, which an edit control needs to break a line, and none follows
  // the last line.
  EXPECT_STREQ(memo, L"v = 1\r\ns = 2");
  EXPECT_TRUE(window_->TimerEnabled());
  EXPECT_EQ(window_->TimerInterval(), 40);
  // A position set by the app moves the bar without a change of its own.
  EXPECT_EQ(GetScrollPos(Control("bar"), SB_CTL), 17);
  // Input 0 is "shown" from SetUp.
  EXPECT_EQ(program_.inputs[1], "Cmd");
  EXPECT_EQ(std::count(program_.inputs.begin(), program_.inputs.end(), "bar=17"), 0);
  EXPECT_THAT(messages_, ElementsAre("Both bars at 0"));
  EXPECT_THAT(opened, ElementsAre(common::app::InfoWindow::kAbout));
  // The clipboard is shared by the whole desktop and must be closed again, or other programs
  // cannot open it.
  ASSERT_TRUE(OpenClipboard(window_->Handle()));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  // As Windows writes plain text: CR LF.
  EXPECT_EQ(win32::Utf8(static_cast<const wchar_t*>(GlobalLock(data))), "v = 1\r\ns = 2 µ");
  // The handle still belongs to the clipboard: it is unlocked here but must not be freed.
  GlobalUnlock(data);
  CloseClipboard();
  // A disabled item's command is not run (a key for it neither).
  Run("Cmd");
  // A WM_COMMAND sent by hand does not go through the menu, whose greying would have stopped a
  // mouse click. That the count stays at 1 shows that the window itself refuses the command.
  EXPECT_EQ(std::count(program_.inputs.begin(), program_.inputs.end(), "Cmd"), 1);
}

TEST_F(ScriptedWindowTest, AMemoShowsItsFirstLinesWhateverItHeldBefore) {
  // More lines than the memo shows: its view stays on the first.
  const std::vector<std::vector<std::string>> texts = {
      {"v = 1", "s = 2", "x = 3", "t = 4", "a = 5", "b = 6"},
      {"v = 7", "s = 8", "x = 9", "t = 10", "a = 11", "b = 12"},
  };
  // A second window with a program of its own is the yardstick: its memo gets the last text and
  // nothing before it.
  ScriptedProgram other_program;
  win32::AppWindow other(other_program, "scripted", TestIcon());
  other.Create();
  for (const std::vector<std::string>& lines : texts) {
    Changes memo;
    memo.Memo("memo", lines);
    // Applied directly, without an input. The second round is the telling one, since by then the
    // memo already holds six lines and a caret that could pull the view along.
    window_->Apply(memo);
    Pump();
    EXPECT_EQ(SendMessageW(Control("memo"), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  }
  // As a memo that only ever held the last text shows it.
  Changes last;
  last.Memo("memo", texts.back());
  other.Apply(last);
  Pump();
  // The first visible line alone would not show leftovers of the old text or a scroll bar standing
  // elsewhere; the pixels do.
  EXPECT_EQ(Differing(Grab(Control("memo")), Grab(other.Control("memo"))), 0);
}

TEST_F(ScriptedWindowTest, TheTimerTicksAndTheSameIntervalDoesNotRestartIt) {
  program_.answer = [](const std::string& input) {
    Changes c;
    if (input == "Cmd") c.Timer({true, 30});
    return c;
  };
  Run("Cmd");
  // 400 ms would hold about 13 ticks of 30 ms. Asking for 3 leaves room for a slow machine and for
  // the low priority of timer messages.
  const DWORD until = GetTickCount() + 400;
  while (GetTickCount() < until) Pump();
  const auto ticks = std::count(program_.inputs.begin(), program_.inputs.end(), "tick");
  EXPECT_GE(ticks, 3);
  // From here on an input of any name, a tick included, is answered by switching the timer off.
  program_.answer = [](const std::string&) {
    Changes c;
    c.Timer({false, 30});
    return c;
  };
  Run("Cmd");
  // Cleared after the command, so that ticks from before the stop do not count. The wait that
  // follows is five intervals long, enough for a timer still running to betray itself.
  program_.inputs.clear();
  const DWORD later = GetTickCount() + 150;
  while (GetTickCount() < later) Pump();
  EXPECT_TRUE(program_.inputs.empty());
}

TEST_F(ScriptedWindowTest, BarsForwardEveryMoveByKeysAndTheirPositions) {
  // The keys go straight to the controls, past the window's accelerators. From 5 the bar goes to
  // 6, then to 7 by a page and to its maximum of 20 by End, while the track bar goes from 0 to -1.
  SetFocus(Control("bar"));
  SendMessageW(Control("bar"), WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageW(Control("bar"), WM_KEYUP, VK_RIGHT, 0);
  SendMessageW(Control("bar"), WM_KEYDOWN, VK_NEXT, 0);  // a page is one step
  SendMessageW(Control("bar"), WM_KEYDOWN, VK_END, 0);
  SendMessageW(Control("track"), WM_KEYDOWN, VK_LEFT, 0);
  Pump();
  // Further inputs between these are allowed, so membership is checked first and then the place of
  // the first two moves, right behind "shown".
  EXPECT_THAT(program_.inputs, ::testing::IsSupersetOf({"bar=6", "bar=7", "bar=20", "track=-1"}));
  EXPECT_EQ(program_.inputs[1], "bar=6");
  EXPECT_EQ(program_.inputs[2], "bar=7");
}

TEST_F(ScriptedWindowTest, RepaintShowsTheNewPixelsOfThatRectangle) {
  // Drawn into the program's picture without the window knowing of it. The window can learn of the
  // new pixels through the Repaint that the command answers, which names the same four edges.
  common::RasterCanvas canvas(program_.picture_);
  canvas.Brush.Color = common::clFuchsia;
  canvas.Rectangle(90, 5, 110, 25);
  program_.answer = [](const std::string& input) {
    Changes c;
    if (input == "Cmd") c.Repaint("area", {90, 5, 110, 25});
    return c;
  };
  Run("Cmd");
  const common::Bitmap shown = Grab(Control("area"));
  // (100, 15) is the middle of the rectangle, well away from the outline, which the pen draws in
  // another colour.
  EXPECT_EQ(shown.Pixel(100, 15) & 0xFFFFFF, common::ColorToRGB(common::clFuchsia) & 0xFFFFFF);
}

TEST_F(ScriptedWindowTest, AnExceptionInAnInputShowsTheErrorBoxAndTheProgramGoesOn) {
  Run("Throw");
  Run("Odd");
  // The exception's own text is shown as it is. The thrown int has none, so the kit's text for an
  // unknown error takes its place.
  EXPECT_THAT(errors_,
              ElementsAre("Der Fehler im Handler", std::string(common::KitText().unknown_error)));
  Run("Cmd");
  EXPECT_EQ(program_.inputs.back(), "Cmd");
}

TEST_F(ScriptedWindowTest, TheErrorBoxIsAMessageBoxTitledWithTheProgramsName) {
  window_->ErrorBox = nullptr;
  // The new window gets none of the fixture's hooks, so its error box is the real one.
  window_ = std::make_unique<win32::AppWindow>(program_, "scripted", TestIcon());
  window_->Create();
  // Another thread reads the box that shows and presses its button.
  std::atomic<bool> done{false};
  std::wstring title, text;
  // The box is modal, so the command below does not return until it is closed, and something
  // outside this thread has to close it. 500 tries of 20 ms bound the search to about 10 seconds.
  std::thread closer([&] {
    for (int i = 0; i < 500 && !done; ++i) {
      // #32770 is the window class of dialog boxes. The class is needed beside the title, since
      // the program's own main window may carry the same one.
      if (HWND box = FindWindowW(L"#32770", L"scripted")) {
        wchar_t buffer[200] = {};
        GetWindowTextW(box, buffer, 200);
        title = buffer;
        // 0xFFFF is the identifier of the static control that holds a message box's text.
        GetDlgItemTextW(box, 0xFFFF, buffer, 200);
        text = buffer;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(20);
    }
  });
  Run("Throw");
  // Stops the search if no box ever came. The join has to come before the strings are read: the
  // other thread writes them without a lock.
  done = true;
  closer.join();
  EXPECT_EQ(title, L"scripted");
  EXPECT_EQ(text, L"Der Fehler im Handler");
}

TEST_F(ScriptedWindowTest, TheCloseBoxEndsTheMessageLoopWithZero) {
  // Posted ahead of Run, because Run does not return before its message loop ends; the loop then
  // finds the close message waiting.
  PostMessageW(window_->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window_->Run(), 0);
  EXPECT_FALSE(IsWindow(window_->Handle()));
}

TEST_F(ScriptedWindowTest, AnExitStepEndsTheProcessAtOnceWithItsCode) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Changes exit;
  exit.Exit(3);
  // A death test runs the statement in a child process, so the exit with 3 ends that child and the
  // tests here go on.
  EXPECT_EXIT(window_->Apply(exit), ::testing::ExitedWithCode(3), "");
}

TEST_F(ScriptedWindowTest, AMoveToAScreenOfAnotherScaleTakesItsScale) {
  // What the system sends when the window moves to a screen of 150 %: the
  // new dots per inch and the place it suggests.
  RECT suggested = {40, 30, 40 + 600, 30 + 450};
  // 144 dots per inch against the usual 96 make the scale 1.5. The message carries the figure
  // twice, for the horizontal and the vertical, and a pointer to the suggested rectangle, which
  // has to live until the call returns.
  SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  Pump();
  EXPECT_EQ(window_->Scale(), 1.5);
  RECT frame = {};
  GetWindowRect(window_->Handle(), &frame);
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 30);
  RECT client = {};
  GetClientRect(window_->Handle(), &client);
  // 400 x 300 times 1.5 is 600 x 450 for the client area alone. The window so takes its corner
  // from the suggestion, but its outer size has to follow from the form.
  EXPECT_EQ(client.right, 600);
  EXPECT_EQ(client.bottom, 450);
  const RECT bar = PlaceIn(Control("bar"), window_->Client());
  // From the form's left of 10 and width of 150: 15 and 225.
  EXPECT_EQ(bar.left, 15);
  EXPECT_EQ(bar.right - bar.left, 225);
  // And back.
  SendMessageW(window_->Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96),
               reinterpret_cast<LPARAM>(&suggested));
  Pump();
  EXPECT_EQ(window_->Scale(), 1.0);
  GetClientRect(window_->Handle(), &client);
  EXPECT_EQ(client.right, 400);
}

TEST(ZoomTest, AZoomThatDoesNotFitTakesTheLargestThatDoesAndSaysSo) {
  ScriptedProgram program;
  // Four times 400 x 300 with a frame fits no screen the tests run on.
  win32::AppWindow window(program, "scripted", TestIcon(), {4, false});
  // The handle and the scale are used before Create, so both must be settled when the constructor
  // is done.
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const double fitting = window.NormalScale();
  // The bounds assume a screen whose work area holds the form with its frame at more than 1 and
  // less than 4 times its size.
  EXPECT_LT(fitting, 4);
  EXPECT_GT(fitting, 1);
  RECT outer = {};
  GetWindowRect(window.Handle(), &outer);
  // The whole window, frame and menu included, has to fit the work area, which is the screen less
  // the taskbar.
  EXPECT_LE(outer.right - outer.left, monitor.rcWork.right - monitor.rcWork.left);
  EXPECT_LE(outer.bottom - outer.top, monitor.rcWork.bottom - monitor.rcWork.top);
  window.Create();
  Pump();
  // The notice at the window's foot.
  const std::wstring notice = win32::Wide(common::FillText(
      common::KitText().zoom_notice, {common::FactorText(4, common::DecimalSeparator()),
                                      common::FactorText(fitting, common::DecimalSeparator())}));
  EXPECT_NE(FindWindowExW(window.Handle(), nullptr, L"STATIC", notice.c_str()), nullptr);
  // "fit" is the largest that fits, and says nothing.
  ScriptedProgram other_program;
  win32::AppWindow fit(other_program, "scripted", TestIcon(), {1, true});
  // The largest scale that fits does not depend on the one asked for, so both ways of asking must
  // arrive at the same number.
  EXPECT_EQ(fit.NormalScale(), fitting);
  fit.Create();
  Pump();
  // A null title matches a static control with any text, so a notice in whatever wording would be
  // found. The search covers direct children of the window and goes no deeper.
  EXPECT_EQ(FindWindowExW(fit.Handle(), nullptr, L"STATIC", nullptr), nullptr);
}

// The save dialog's answers, and the file each writes.
class SaveTest : public ScriptedWindowTest {
 protected:
  void SetUp() override {
    // The base comes first, since it creates the window whose hook is set below. TearDown goes the
    // other way round.
    ScriptedWindowTest::SetUp();
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("demos-save-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
    // Stands in for the dialog: it notes what it was offered and returns the answer the test
    // prepared. The answer is read at the moment of the call, so a test may change it between
    // commands.
    window_->AskSaveFile = [this](const std::wstring& suggested,
                                  const std::vector<std::wstring>& kinds) {
      suggested_ = suggested;
      kinds_ = kinds;
      return answer_;
    };
    program_.answer = [](const std::string& input) {
      Changes c;
      if (input == "Cmd") c.SaveDrawing("figure-1");
      return c;
    };
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ScriptedWindowTest::TearDown();
  }
  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    // Binary mode and stream buffer iterators bring the bytes over unchanged, with no line ends
    // converted and no blanks skipped. A file that cannot be opened gives an empty list, which
    // equals no encoded figure.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::filesystem::path> Files() const {
    // Bare names in whatever order the system lists them, so tests may rely on the number of files
    // but not on their order.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      files.push_back(entry.path().filename());
    return files;
  }

  std::filesystem::path folder_;
  std::optional<win32::SaveAnswer> answer_;
  std::wstring suggested_;
  std::vector<std::wstring> kinds_;
};

TEST_F(SaveTest, TheDialogOffersTheSaveChoicesAndTheFileHoldsTheFigure) {
  struct Case {
    const wchar_t* name;
    std::size_t picked;
    bool svg;
    int scale;
  };
  // `picked` is an index into the save choices: 0 to 2 are PNG at one, two and three times the
  // size, 3 is SVG. The capital letters check that the case of an extension does not matter.
  const Case cases[] = {
      {L"one.png", 0, false, 1},
      {L"two.png", 1, false, 2},
      {L"three.PNG", 2, false, 3},
      {L"vector.svg", 3, true, 1},
      // A name ending in .svg is SVG whatever was picked.
      {L"named.SVG", 1, true, 1},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder_ / c.name;
    answer_ = win32::SaveAnswer{file.wstring(), c.picked};
    Run("Cmd");
    // The expected bytes come from encoding the same figure again, which works because equal input
    // must give equal output.
    EXPECT_EQ(Bytes(file), common::app::EncodeFigure(program_.Figure(), c.svg, c.scale))
        << file.string();
  }
  // The program named the drawing "figure-1"; the extension of the first choice is added for the
  // suggestion.
  EXPECT_EQ(suggested_, L"figure-1.png");
  std::vector<std::wstring> captions;
  // The captions are compared in order, because the picked index in the answer is a place in this
  // very list.
  for (const common::app::SaveChoice& choice : common::app::SaveChoices())
    captions.push_back(win32::Wide(common::KitText().*choice.caption));
  EXPECT_EQ(kinds_, captions);
  EXPECT_TRUE(messages_.empty());
  // Nothing but the files asked for: no temporary file is left.
  EXPECT_EQ(Files().size(), std::size(cases));
}

TEST_F(SaveTest, AFileThereIsReplacedWhole) {
  const std::filesystem::path file = folder_ / "old.png";
  // The old content is made long so that a write over its start would leave a tail of x behind.
  // The stream is a temporary and closes at the end of the statement, before the window touches
  // the file.
  std::ofstream(file) << std::string(100000, 'x');
  answer_ = win32::SaveAnswer{file.wstring(), 0};
  Run("Cmd");
  EXPECT_EQ(Bytes(file), common::app::EncodeFigure(program_.Figure(), false, 1));
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(SaveTest, AFailedWriteIsOneMessageLineAndLeavesNothingBehind) {
  // The folder in between does not exist, so opening the file fails with ENOENT, the reason the
  // message is then expected to give.
  const std::filesystem::path file = folder_ / "no such folder" / "x.png";
  answer_ = win32::SaveAnswer{file.wstring(), 0};
  Run("Cmd");
  // The line names the reason, as the other front ends' do.
  EXPECT_THAT(messages_,
              ElementsAre(common::FillText(common::KitText().save_failed,
                                           {file.string(), common::ErrorReasonText(ENOENT)})));
  EXPECT_TRUE(Files().empty());
}

TEST_F(SaveTest, CancelledWritesNothing) {
  answer_ = std::nullopt;
  Run("Cmd");
  EXPECT_TRUE(Files().empty());
  // Cancelling is not a failure, so it must stay silent.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ScriptedWindowTest, AssistiveTechnologyReadsNamesValuesAndDescriptions) {
  const Read area = ReadAccessible(Control("area"));
  EXPECT_EQ(area.name, L"The drawing");
  EXPECT_EQ(area.description, L"nothing yet");
  EXPECT_EQ(area.role, ROLE_SYSTEM_GRAPHIC);
  const Read bar = ReadAccessible(Control("bar"));
  EXPECT_EQ(bar.name, L"Frequency");
  // The program's text for position 5, which is 5 * 5 Hz, and not the bare position that the
  // system's own scroll bar object would know.
  EXPECT_EQ(bar.value, L"25 Hz");
  EXPECT_EQ(bar.role, ROLE_SYSTEM_SCROLLBAR);
  const Read track = ReadAccessible(Control("track"));
  EXPECT_EQ(track.name, L"Acceleration");
  EXPECT_EQ(track.value, L"0 m/s²");
  EXPECT_EQ(track.role, ROLE_SYSTEM_SLIDER);
  const Read label = ReadAccessible(Control("label"));
  EXPECT_EQ(label.name, L"f = 1");
  EXPECT_EQ(label.role, ROLE_SYSTEM_STATICTEXT);
  const Read memo = ReadAccessible(Control("memo"));
  EXPECT_EQ(memo.name, L"Readout");
  EXPECT_EQ(memo.role, ROLE_SYSTEM_TEXT);
}

TEST_F(ScriptedWindowTest, ChangesAreAnnouncedAsTheAppSays) {
  // Begun after SetUp, so events from the creation of the controls are not in the counts.
  WatchedEvents events;
  HWND area = Control("area");
  program_.answer = [](const std::string& input) {
    Changes c;
    // The last argument says whether the new description is to be announced. The text is replaced
    // in either case, as the reading after this command shows.
    if (input == "Cmd") c.Description("area", "quiet", false);
    if (input == "Cmd2") c.Description("area", "quiet", true);  // told now, though the same
    if (input == "Cmd3") c.Description("area", "quiet", true);  // told already
    if (input == "bar=6") {
      c.Reading("bar");
      c.Memo("memo", {"a"}, true);
      c.Caption("label", "f = 2");
    }
    return c;
  };
  Run("Cmd");
  EXPECT_EQ(events.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, area), 0);
  EXPECT_EQ(ReadAccessible(area).description, L"quiet");
  // The menu has no such item, so the answer is fetched and applied by hand. The counts add up
  // over the test: one announcement so far, and the repeat below must leave it at one.
  window_->Apply(program_.answer("Cmd2"));
  EXPECT_EQ(events.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, area), 1);
  window_->Apply(program_.answer("Cmd3"));
  EXPECT_EQ(events.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, area), 1);

  // Right takes the bar from 5 to 6. That input is answered with a reading, a memo to be announced
  // and a caption, and the text becomes 6 * 5 = 30 Hz.
  SendMessageW(Control("bar"), WM_KEYDOWN, VK_RIGHT, 0);
  Pump();
  EXPECT_EQ(events.Count(EVENT_OBJECT_VALUECHANGE, Control("bar")), 1);
  // The reading becomes the bar's description too.
  EXPECT_EQ(ReadAccessible(Control("bar")).description, L"30 Hz");
  EXPECT_EQ(ReadAccessible(Control("bar")).value, L"30 Hz");
  EXPECT_EQ(events.Count(EVENT_OBJECT_VALUECHANGE, Control("memo")), 1);
  // A label's accessible name is its caption, so a new caption is told as a change of name.
  EXPECT_EQ(events.Count(EVENT_OBJECT_NAMECHANGE, Control("label")), 1);
  EXPECT_EQ(ReadAccessible(Control("label")).name, L"f = 2");
}

TEST_F(ScriptedWindowTest, AtAScaleTheWindowGrowsAndTheDrawingIsPlayedBackNotStretched) {
  for (double scale : {1.25, 1.5, 2.0}) {
    window_->SetNormalScale(scale);
    Pump();
    for (const common::app::Control& c : program_.MainForm().controls) {
      const RECT r = PlaceIn(Control(c.name), window_->Client());
      // At 1.25 the left edge of 10 would be 12.5, which is no whole pixel. Using the kit's own
      // rounding keeps the test from expecting another one.
      const RECT expected = win32::Times(c.place, scale);
      EXPECT_EQ(r.left, expected.left) << c.name << " at " << scale;
      EXPECT_EQ(r.top, expected.top) << c.name << " at " << scale;
      if (c.kind != ControlKind::kStaticText) {
        EXPECT_EQ(r.right, expected.right) << c.name << " at " << scale;
        EXPECT_EQ(r.bottom, expected.bottom) << c.name << " at " << scale;
      }
    }
    // Recorded at the design size of 120 x 80; the scale comes in when it is played back, so lines
    // and letters are drawn anew at the larger size.
    common::RecordingCanvas recording(120, 80);
    ScriptedProgram::Draw(recording);
    const RECT place = win32::Times(program_.MainForm().controls[0].place, scale);
    // Rounding can make the area a pixel larger or smaller than 120 x 80 times the scale. The
    // playback scale is therefore worked out from the whole pixels the area really covers.
    const common::Bitmap expected = common::PlayBack(
        recording.Recorded(),
        win32::FillingScale(120, 80, place.right - place.left, place.bottom - place.top, scale));
    common::Bitmap shown = Grab(Control("area"));
    // Without the label that stands on it.
    const RECT label = PlaceIn(Control("over"), Control("area"));
    // The label's place is taken from the live control, in the area's coordinates, because its
    // size follows its caption at this scale.
    for (int y = label.top; y < label.bottom; ++y)
      for (int x = label.left; x < label.right; ++x) shown.SetPixel(x, y, expected.Pixel(x, y));
    EXPECT_EQ(Differing(shown, expected), 0) << "at " << scale;
  }
  window_->SetNormalScale(1);
  Pump();
  common::Bitmap shown = Grab(Control("area"));
  EXPECT_EQ(shown.Width(), 120);
}

TEST_F(ScriptedWindowTest, AScaledWindowKeepsNoPixelsOfTheScaleBefore) {
  // This window was shown at 1; another is scaled before it was ever shown.
  ScriptedProgram other_program;
  win32::AppWindow other(other_program, "scripted", TestIcon());
  // Scaled before Create, so this window has nothing on it from scale 1 and can serve as the
  // yardstick for the one that was rescaled.
  other.SetNormalScale(1.5);
  other.Create();
  window_->SetNormalScale(1.5);
  Pump();
  common::Bitmap shown = Grab(window_->Client());
  const common::Bitmap fresh = Grab(other.Client());
  // But for the scroll bar, whose thumb shows which window has the focus.
  const RECT bar = PlaceIn(Control("bar"), window_->Client());
  for (int y = bar.top; y < bar.bottom; ++y)
    for (int x = bar.left; x < bar.right; ++x) shown.SetPixel(x, y, fresh.Pixel(x, y));
  EXPECT_EQ(Differing(shown, fresh), 0);
}

// The real programs' windows.
template <typename App>
void ExpectAccessibleAsOnLinux(const common::IconArt& icon) {
  // Two programs of the same type: the window drives `app`, while `twin` is asked once what it
  // answers when shown. Asking `app` itself would give it that input a second time and could
  // change its state.
  App app(false);
  // What the window shows at first: what its twin answers when shown.
  App twin(false);
  const Changes shown = twin.Shown();
  win32::AppWindow window(app, "program", icon);
  WatchedEvents events;
  window.Create();
  Pump();
  for (const common::app::Control& c : app.MainForm().controls) {
    HWND control = window.Control(c.name);
    const Read read = ReadAccessible(control);
    switch (c.kind) {
      case ControlKind::kImage:
        EXPECT_EQ(read.name, win32::Wide(c.accessible_name)) << c.name;
        EXPECT_EQ(read.role, ROLE_SYSTEM_GRAPHIC) << c.name;
        // A description given in the first answer replaces the one in the form; the form's counts
        // where the answer has none.
        EXPECT_EQ(read.description,
                  win32::Wide(shown.DescriptionOf(c.name).value_or(c.accessible_description)))
            << c.name;
        break;
      case ControlKind::kScrollBar:
      case ControlKind::kTrackBar:
        EXPECT_EQ(read.name, win32::Wide(c.accessible_name)) << c.name;
        // Asked after the window was shown, so the text is that of the program's present state.
        EXPECT_EQ(read.value, win32::Wide(app.BarText(c.name))) << c.name;
        EXPECT_EQ(read.role,
                  c.kind == ControlKind::kScrollBar ? ROLE_SYSTEM_SCROLLBAR : ROLE_SYSTEM_SLIDER)
            << c.name;
        break;
      case ControlKind::kStaticText: {
        // The caption is read from the window and not from the form, because the first answer may
        // have changed it.
        wchar_t caption[200] = {};
        GetWindowTextW(control, caption, 200);
        EXPECT_EQ(read.name, caption) << c.name;
        break;
      }
      case ControlKind::kMemo:
        EXPECT_EQ(read.name, win32::Wide(c.accessible_name)) << c.name;
        break;
      default:
        break;
    }
  }
}

TEST(ProgramWindowTest, OhmwaveReadsAsOnLinux) {
  ExpectAccessibleAsOnLinux<circuit::App>(circuit::ProgramIcon());
}

TEST(ProgramWindowTest, KinetrakReadsAsOnLinux) {
  ExpectAccessibleAsOnLinux<motion::App>(motion::ProgramIcon());
}

TEST(ProgramWindowTest, TheLessonMenuStandsBeforeHelpWithItsKeys) {
  motion::App app(true);
  win32::AppWindow window(app, "kinetrak", motion::ProgramIcon());
  HMENU bar = window.Menu();
  const int count = GetMenuItemCount(bar);
  std::vector<std::wstring> captions;
  for (int i = 0; i < count; ++i) {
    wchar_t text[100] = {};
    GetMenuStringW(bar, static_cast<UINT>(i), text, 100, MF_BYPOSITION);
    captions.push_back(text);
  }
  // Stops the test here if there are too few menus: the size is unsigned, and less 2 it would wrap
  // round to a huge index.
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], win32::Wide(common::KitText().lesson_menu));
  // Every lesson command has its item, with its key written beside it.
  for (const common::app::LessonCommand& command : common::app::LessonCommands()) {
    const int id = window.CommandId(command.item);
    // The identifier 0 would mean that the menu knows no such item.
    ASSERT_NE(id, 0) << command.item;
    wchar_t text[100] = {};
    // Looked up by identifier, which finds items inside the drop-downs too. The tab in the text is
    // what sets the key apart in a column of its own.
    GetMenuStringW(bar, static_cast<UINT>(id), text, 100, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), win32::Wide(common::KitText().*command.caption) + L"\t" +
                                      win32::Wide(command.shortcut))
        << command.item;
  }
}

TEST(ProgramWindowTest, FullScreenScalesTheContentToFitAndCentresIt) {
  circuit::App app(true);
  win32::AppWindow window(app, "ohmwave", circuit::ProgramIcon());
  window.Create();
  Pump();
  // Kept to show at the end that going to full screen and back leaves the drawing as it was, pixel
  // for pixel.
  const common::Bitmap at_one = Grab(window.Control("rysunek"));
  // Escape in a normal window does nothing; F11 is full screen.
  Press(window, VK_ESCAPE);
  EXPECT_FALSE(window.FullScreen());
  Press(window, VK_F11);
  ASSERT_TRUE(window.FullScreen());
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  RECT frame = {};
  GetWindowRect(window.Handle(), &frame);
  // rcMonitor is the whole screen, so the window has to cover the taskbar's place as well.
  EXPECT_TRUE(EqualRect(&frame, &monitor.rcMonitor));
  RECT area = {};
  GetClientRect(window.Handle(), &area);
  const common::app::Form& form = app.MainForm();
  const double scale = window.Scale();
  EXPECT_GT(scale, 1);
  // Width and height both have to fit. With 0.01 more at least one of them must not, which proves
  // the scale to be the largest possible to within that step.
  EXPECT_TRUE(win32::Times(form.client_width, scale) <= area.right &&
              win32::Times(form.client_height, scale) <= area.bottom);
  EXPECT_TRUE(win32::Times(form.client_width, scale + 0.01) > area.right ||
              win32::Times(form.client_height, scale + 0.01) > area.bottom);
  const RECT panel = PlaceIn(window.Client(), window.Handle());
  // The left margin against the right one. An odd number of spare pixels cannot be halved, 101
  // giving 50 and 51, so a difference of 1 is allowed.
  EXPECT_NEAR(panel.left, area.right - panel.right, 1);
  EXPECT_NEAR(panel.top, area.bottom - panel.bottom, 1);
  // Escape leaves it; the window is as before.
  Press(window, VK_ESCAPE);
  EXPECT_FALSE(window.FullScreen());
  EXPECT_EQ(window.Scale(), 1.0);
  EXPECT_EQ(Differing(Grab(window.Control("rysunek")), at_one), 0);
}

}  // namespace
