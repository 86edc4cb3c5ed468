// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up shared by both Windows programs: the command line in UTF-8, the
// standard streams of a program without a console of its own, the language
// (--lang, DEMOS_LANG, the locale variables, then the user's display
// languages), the decimal separator of the user's regional settings, and
// the choice between a figure without a window (--set, --export) and the
// main window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/app/figure.h"
#include "common/base/zoom.h"
#include "common/cli/command_line.h"
#include "common/i18n/language.h"

namespace win32 {

// The arguments after the program's name, from the wide command line, in
// UTF-8 (main's argv holds them in the ANSI code page, which cannot hold
// every file name).
std::vector<std::string> CommandLineArguments();

// A program built for the window subsystem has no console: started from
// one, it writes its help and error lines to the console it was started
// from (a redirected stream stays where it was sent). Output to a console
// is UTF-8.
void ConnectStandardStreams();

// The user's display languages, best first, as locale names ("pl_PL").
std::vector<std::string> UserDisplayLanguages();

// The environment as the language choice reads it: the process's own
// variables; when none of LANGUAGE, LC_ALL, LC_MESSAGES and LANG is set (as
// on most Windows machines), the display languages stand for LANGUAGE (the
// list) and LANG (the first).
common::EnvironmentLookup LanguageEnvironment(const common::EnvironmentLookup& process,
                                              const std::vector<std::string>& display_languages);

// common::StartLanguage over the arguments and that environment.
common::Language StartLanguage(const std::vector<std::string>& args);

// Reads the decimal separator of the user's regional settings into the
// number formatters (at start, and again when the settings change).
void ReadDecimalSeparator();

// What a program's main() hands over.
struct DemoProgram {
  common::ProgramIdentity identity;  // the command's name and what it shows, for --help
  // --set, --export and the rest: writes the figure without a window and
  // returns the exit status.
  std::function<int(std::string_view program, const common::app::FigureRequest& request)>
      export_figure;
  bool figure_time = false;      // whether --time is one of them
  std::string_view set_example;  // --set's example in --help ("f=50.3")
};

// What the command line asks of the main window.
struct WindowRequest {
  bool classroom = false;      // --classroom or DEMOS_CLASSROOM=1: the lesson menu
  common::ZoomRequest zoom{};  // --zoom N|fit
};

// The whole of a program's main() after its language is chosen: reads the
// command line (--help, --version and a bad option end the program there),
// writes the figure of --export and ends, or runs `run_window` and returns
// its exit status.
int RunProgram(const std::vector<std::string>& args, const DemoProgram& program,
               const std::function<int(const WindowRequest& request)>& run_window);

}  // namespace win32
