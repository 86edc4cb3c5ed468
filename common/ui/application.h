#pragma once
// Start-up shared by both programs: the application object, the locale watch
// that keeps the decimal separator current, the error box for exceptions that
// escape an event handler, and a clear message when no display can be opened.
#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace common::ui {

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

// True when a Qt platform can be opened (a display, or an explicit
// QT_QPA_PLATFORM such as offscreen). Otherwise prints one line on stderr.
bool DisplayAvailable(const char* program);

// Runs the program: checks the display, creates the application, calls
// create_main (which builds and shows the main window), runs the loop and
// returns its exit code. Returns 1 with one line on stderr when no display
// can be opened.
int RunDemo(int& argc, char** argv, const QString& program_name,
            const std::function<std::unique_ptr<QWidget>()>& create_main);

// Ends the process at once with the given code: no close events, no
// confirmation.
[[noreturn]] void HaltProcess(int exit_code);

}  // namespace common::ui
