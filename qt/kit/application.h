// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up shared by both programs: the application object, the locale watch
// that keeps the decimal separator current, the error box for exceptions that
// escape an event handler, and a clear message when no display can be opened.
#include <QApplication>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "common/app/figure.h"
#include "common/base/zoom.h"
#include "common/cli/command_line.h"
#include "common/i18n/language.h"

namespace common::qt {

class DemoApplication : public QApplication {
 public:
  // program_name titles the error box of an exception escaping a handler.
  DemoApplication(int& argc, char** argv, QString program_name);
  bool notify(QObject* receiver, QEvent* event) override;
  const QString& ProgramName() const { return program_name_; }

 private:
  QString program_name_;
};

// Reads the system locale's decimal point into the number formatters.
void ReadDecimalSeparator();

// What every program sets once its application object exists: the decimal
// separator and the default control font ("Tahoma", height -11).
void ApplyApplicationDefaults();

// Where Qt's own catalogs are (Debian's qt6-translations-l10n installs them
// there): Qt's translations folder.
QString QtTranslationsFolder();

// Qt's own texts (the file dialog's, the message boxes' buttons, the text
// boxes' context menu) in `language`: the catalog qtbase_<code>.qm of
// `folder`, in place of any loaded before. Without it Qt speaks English and
// nothing is said (returns false). RunDemo loads the run's language.
bool LoadQtTexts(common::Language language, const QString& folder = QtTranslationsFolder());

// True when a Qt platform can be opened (a display, or an explicit
// QT_QPA_PLATFORM such as offscreen). Otherwise prints one line on stderr.
bool DisplayAvailable(const char* program);

// A zoom for projectors: every window of the program `requested.factor`
// times as large (or as large as fits), on top of the desktop's own scale.
// Qt scales the controls; the drawings are drawn afresh at the resulting
// device pixel ratio (ImageControl), so lines and text stay crisp at any
// factor.
struct Zoom {
  common::ZoomRequest requested;
  // The main window's size at zoom 1 with its menu bar, to check it fits.
  QSize window_size;
};

// The scale (device pixels per window pixel) to run at on a screen whose
// work area is `area` device pixels and whose scale is `screen_scale` (the
// desktop's own): the zoom asked for times the screen's scale, or the
// largest scale at which the window with a window manager's frame fits the
// work area, whichever is smaller; at least 1, or the screen's scale when
// that is below 1.
double FittingScale(const Zoom& zoom, double screen_scale, QSize area);

// Runs the program: checks the display, creates the application at the
// scale FittingScale gives (when the window does not fit the screen at the
// scale asked for, it says so once on stderr and, for a few seconds, in a
// line at the foot of the main window), loads Qt's texts in the run's
// language (LoadQtTexts), calls create_main (which builds and shows the main
// window), runs the loop and returns its exit code. A face the windows draw
// with that is missing (CheckFaces over FreeFamilies) is named in the same
// line, with its package.
// Returns 1 with one line on stderr when no display can be opened.
int RunDemo(int& argc, char** argv, const QString& program_name,
            const std::function<std::unique_ptr<QWidget>()>& create_main, Zoom zoom = {});

// What a program's main() hands over.
struct DemoProgram {
  ProgramIdentity identity;  // the command's name and what it shows, for --help
  const char* desktop_id;    // the desktop entry its windows belong to
  QSize window_size;         // the main window with its menu bar, at zoom 1
  // --set, --export and the rest: writes the figure without a display and
  // returns the exit status (none: the program takes no such options).
  std::function<int(std::string_view program, const common::app::FigureRequest& request)>
      export_figure;
  bool figure_time = false;      // whether --time is one of them
  std::string_view set_example;  // --set's example in --help ("f=50.3")
};

// The whole of a program's main(): reads the command line before anything
// else (--help, --version and a bad option end the program there, without a
// display), writes the figure of --export without a display and ends, or
// runs the program at the zoom asked for (RunDemo), its main window created
// in classroom mode when --classroom or DEMOS_CLASSROOM=1 asks for it.
int RunProgram(int argc, char** argv, const DemoProgram& program,
               const std::function<std::unique_ptr<QWidget>(bool classroom)>& create_main);

// Ends the process at once with the given code: no close events, no
// confirmation.
[[noreturn]] void HaltProcess(int exit_code);

}  // namespace common::qt
