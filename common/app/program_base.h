// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs' app layers do alike, written once: the window's form
// (with the lesson menu in classroom mode), the timer with its tempo, the
// menu items both windows have and classroom mode's commands dispatched to
// their handlers, bar moves clamped to the form's range, and the drawing
// areas: their bitmaps, their repaints and their drawing afresh.
//
// A program derives from it and keeps what is its own: the model, the
// handlers its window's design names (freqbarChange, Timer1Timer,
// Start1Click, ...), its drawing order, its captions and readings.
//
//   class App : public common::app::ProgramBase {
//     App(bool classroom) : ProgramBase({&MainForm, &ClassroomForm, 1}, classroom) {
//       AddImage("rysunek", area_, &area_canvas_, [this](common::Canvas& c) { ... });
//     }
//     Changes BarChange(std::string_view bar, int position) override;  // to its handler
//     ...
//   };
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/program.h"
#include "common/i18n/language.h"

namespace common::app {

// Either program's main window "Form1" with its caption, client size and
// whether it has a minimise box; the rest is the program's.
Form MainWindowForm(std::string_view caption, int client_width, int client_height,
                    bool minimize_box);

// The captions of the menu items both programs' windows have.
struct SharedMenuCaptions {
  std::string_view Pauza1, Kontynuacja1, Koniec1, Pomoc1, Opisprogramu1, Oprogramie1;
};

// Those items in order: "Pauza", "Kontynuacja" and "Koniec" as commands on
// the menu bar, then "Pomoc" opening "Opis programu" and "O programie"
// (ProgramBase::Command runs them).
std::vector<MenuItem> SharedMenu(const SharedMenuCaptions& captions);

// A program's main window as data, made on first use in each language by
// `build`, and the same window in classroom mode: with the lesson menu and
// the program's own items of it (`lesson_items`, none when null).
class ProgramForms {
 public:
  ProgramForms(Form (*build)(), std::vector<MenuItem> (*lesson_items)() = nullptr)
      : build_(build), lesson_items_(lesson_items) {}
  const Form& Main();
  const Form& Classroom();

 private:
  Form (*build_)();
  std::vector<MenuItem> (*lesson_items_)();
  PerLanguage<Form> main_;
  PerLanguage<Form> classroom_;
};

// What a program tells the skeleton about its window.
struct WindowSetup {
  const Form& (*main_form)();       // the window as designed, in the present language
  const Form& (*classroom_form)();  // the same with the lesson menu
  int exit_code = 0;                // of "Koniec"
};

class ProgramBase : public Program {
 public:
  using Changes = common::app::Changes;

  ProgramBase(const ProgramBase&) = delete;
  ProgramBase& operator=(const ProgramBase&) = delete;

  // Program.
  const Form& MainForm() const override;
  Changes Shown() override { return FormCreate(); }
  Changes Tick() override { return Timer1Timer(); }
  // A move of a bar that is disabled (IsEnabled) or is no bar of the form is
  // refused; a position outside the bar's range counts as the nearer end
  // (a slip of a front end or of assistive technology), so the model only
  // ever takes values the bar can give. Then the program's BarChange.
  Changes BarMoved(std::string_view bar, int position) override;
  // A disabled item does nothing; then the program's own items (OwnCommand),
  // the shared items of the window's menu and, in classroom mode, the lesson
  // menu's commands.
  Changes Command(std::string_view item) override;
  Bitmap* Picture(std::string_view image) override;
  void Render(std::string_view image, Canvas& canvas) const override;

  bool Classroom() const { return classroom_; }
  const TimerSetting& Timer() const { return timer_; }
  // Whether a control or menu item takes input; all do unless the program
  // locks some.
  virtual bool IsEnabled(std::string_view /*control*/) const { return true; }

  // The window's creation handler (the start state and the first drawing)
  // and its timer's, each program's own.
  virtual Changes FormCreate() = 0;
  virtual Changes Timer1Timer() = 0;

  // The handlers of the menu items both programs' windows have: "Pauza"
  // (the timer off), "Kontynuacja" (on), "Koniec" (the process ends at once
  // with the program's exit code), "Opis programu" and "O programie" (their
  // window, modal).
  virtual Changes Pauza1Click();
  virtual Changes Kontynuacja1Click();
  Changes Koniec1Click();
  Changes Opisprogramu1Click();
  Changes Oprogramie1Click();

  // Classroom mode's commands. Full screen is the front end's. Reset: the
  // program as just started (the tempo chosen stays). Step: one tick while
  // the timer is off (a program may refuse more). Tempo: the timer's
  // interval at tempo 1 times 1, 2 or 4. Save: the front end asks for a file
  // (FigureName suggests its name). Copy: ValuesText to the clipboard.
  virtual Changes ResetClick() = 0;
  virtual Changes StepClick();
  Changes TempoClick(int factor);
  Changes SaveDrawingClick();
  Changes CopyValuesClick();
  // The settings and the readout as plain text, one quantity a line with
  // its unit, in the present decimal separator.
  virtual std::string ValuesText() const = 0;
  // The file name "Zapisz rysunek…" suggests, without its extension.
  virtual std::string FigureName() const = 0;

 protected:
  // In classroom mode the window has the lesson menu and its commands work.
  ProgramBase(WindowSetup window, bool classroom);

  // The form as designed (without the lesson menu), for the controls' ranges
  // and positions.
  const Form& DesignedForm() const { return window_.main_form(); }

  // The handler of a bar of the form, at a position within its range.
  virtual Changes BarChange(std::string_view bar, int position) = 0;
  // The program's own menu items (its changes), or nothing for another
  // item; asked first.
  virtual std::optional<Changes> OwnCommand(std::string_view /*item*/) { return std::nullopt; }

  // The timer := timer; a change only when it differs.
  void SetTimer(Changes& changes, TimerSetting timer);
  // The interval at tempo 1 := interval_ms; the timer runs at it times the
  // tempo, on or off as it was.
  void SetBaseInterval(Changes& changes, int interval_ms);
  // The timer as the form starts it, at the tempo chosen.
  void RestartTimer(Changes& changes);

  // An image control the program draws: `picture` is the bitmap it shows;
  // `canvas`, when the program draws on it, the control's persistent canvas
  // (its rectangles drawn are repainted by RepaintImages, and it starts
  // afresh in ClearImages); `render` draws the present state afresh on a
  // canvas of the control's size (none: a fixed picture, not drawn again).
  // In the order the window repaints them.
  void AddImage(std::string_view name, Bitmap& picture, RasterCanvas* canvas,
                std::function<void(Canvas&)> render);
  // What each drawn image's canvas drew since the last call, to repaint.
  void RepaintImages(Changes& changes);
  // Every drawn image white again and its canvas as new (pen, brush, font
  // and position as at the start).
  void ClearImages();

 private:
  struct Image {
    std::string name;
    Bitmap* picture;
    RasterCanvas* canvas;
    std::function<void(Canvas&)> render;
  };
  const Image* FindImage(std::string_view name) const;

  WindowSetup window_;
  bool classroom_ = false;
  TimerSetting timer_;
  int base_interval_ms_ = 0;  // the timer's interval at tempo 1
  int tempo_ = 1;             // the interval's factor: 1, 2 or 4
  std::vector<Image> images_;
};

}  // namespace common::app
