// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt front end of a program's app layer: a main window built from the
// app's form data with the window kit, which forwards every input (shown,
// bar moved, menu command, timer tick) to the app and applies the changes
// it returns. It computes nothing of its own.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/app/program.h"
#include "qt/kit/controls.h"
#include "qt/kit/full_screen.h"
#include "qt/kit/image_control.h"
#include "qt/kit/timer.h"

namespace common::qt {

class AppWindow : public QMainWindow {
 public:
  // Builds the window from app.MainForm(); the timer starts as the form
  // says. Call Create() to show it and let the app draw.
  explicit AppWindow(common::app::Program& app);

  // Shows the window, gives the form's first control the focus and applies
  // what the app does when its window is shown.
  void Create();
  // Applies an input's changes in order.
  void Apply(const common::app::Changes& changes);

  common::app::Program& App() { return app_; }
  QWidget* Client() const { return client_; }
  // Classroom mode: the window can be maximised and put in full screen, and
  // its content then grows to the largest factor that fits, centred.
  bool Classroom() const { return stage_ != nullptr; }
  QWidget* Control(std::string_view name) const;
  // The control as the widget class the kit made it of (ScrollBar,
  // TrackBar, StaticText, ImageControl, QPlainTextEdit).
  template <typename Widget>
  Widget* ControlAs(std::string_view name) const {
    return static_cast<Widget*>(Control(name));
  }
  QAction* Action(std::string_view name) const;
  QMenu* Menu(std::string_view name) const;
  Timer* Timer1 = nullptr;

  // Shows an error message (one OK button) and returns when it is closed.
  // Defaults to a modal message box titled as the form says; tests replace it.
  std::function<void(const QString& text)> MessageDlg;
  // Asks for the file to save the drawing in, offering `kinds` (the file
  // dialog's filters) with *kind chosen first; returns the file (empty when
  // cancelled) and sets *kind to the kind chosen. Tests replace it.
  std::function<QString(const QString& suggested, const QStringList& kinds, QString* kind)>
      AskSaveFile;
  // Opens an information window modally; the program's window sets it.
  std::function<void(common::app::InfoWindow window)> OpenInfoWindow;

 private:
  void BuildControls(const common::app::Form& form);
  void BuildMenu(const common::app::Form& form);
  void Describe(const common::app::Form& form);
  // "Zapisz rysunek…": the figure (Program::Figure) as PNG at the factor of
  // the kind chosen, or SVG.
  void SaveDrawing(const QString& suggested_name);
  // Classroom mode: the content at the largest factor at which it fits the
  // window (1 at the window's own size), centred on the form's colour.
  void FitContent();
  void CentreContent();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  common::app::Program& app_;
  QWidget* client_ = nullptr;
  // Classroom mode: the central widget the client area stands centred in,
  // and the menu bar's height at factor 1.
  QWidget* stage_ = nullptr;
  int menu_height_ = 0;
  // Full screen ("Pełny ekran"), with or without the window manager's help.
  FullScreen full_screen_{this};
  std::map<std::string, QWidget*, std::less<>> controls_;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, QMenu*, std::less<>> menus_;
};

// A program's app layer, held by its window: a base of the window listed
// before AppWindow, so that the app is made before the window that drives it.
template <typename App>
struct AppHolder {
  explicit AppHolder(bool classroom) : app(classroom) {}
  App app;
};

// The items of the menu both programs' windows have, under their design
// names.
struct SharedMenuItems {
  explicit SharedMenuItems(const AppWindow* window);
  QAction *Pauza1, *Kontynuacja1, *Koniec1, *Opisprogramu1, *Oprogramie1;
  QMenu* Pomoc1;
};

// A program's main window: its app layer `app` (of type ProgramApp), the window
// built from the app's form, the shared menu items, and the handlers of the
// window's creation and of its timer as the design names them. A program's
// window class derives from it and names its own controls.
template <typename ProgramApp>
class ProgramWindow : private AppHolder<ProgramApp>, public AppWindow, public SharedMenuItems {
 public:
  explicit ProgramWindow(bool classroom)
      : AppHolder<ProgramApp>(classroom), AppWindow(this->app), SharedMenuItems(this) {}

  using AppHolder<ProgramApp>::app;

  // Shows the window and lets the app draw every panel once.
  void FormCreate() { Create(); }
  void Timer1Timer() { Apply(app.Timer1Timer()); }
};

// Writes a memo's lines, each ending with a line break, replacing whatever
// it held (what the user typed included). Where the memo already has that
// shape, only the lines whose text changed are written, so a tick does not
// lay the memo out anew.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

}  // namespace common::qt
