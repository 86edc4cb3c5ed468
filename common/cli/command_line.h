// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' command line, read at the very start of main, before any
// window system is touched, so that --help and --version work without a
// display.
//
// Options come from one table. Every program has --help (-h) and --version;
// a program appends its own entries (StandardOptions() + its own). An entry
// is either a flag or takes a value ("--name VALUE" or "--name=VALUE"), and a
// value-taking entry may name an environment variable that supplies the
// value when the option is not on the command line (the command line wins);
// a variable set to the empty string counts as unset.
//
// Rules:
//  - Arguments are read left to right. --help prints the usage on stdout and
//    --version "<program> <version>", both ending the program with 0; what
//    follows them is not read. "--" ends the options; the programs take no
//    operands, so anything after it is a stray argument.
//  - A value-taking option takes the next argument as its value, unless that
//    argument starts with "--" or is one of the short options: then the
//    value is missing ("--set --export x.png" is --set without its value; a
//    value that starts with "--" is given as "--name=--value"). "-" and
//    "-1" are values.
//  - An option of a window (Scope::kWindow: --zoom, --classroom) and one of a
//    figure written without a window (Scope::kFigure: --set, --export, ...)
//    cannot be given together. The variable of a window's option is read
//    only when no figure option is given: a figure needs no zoom.
//  - An unknown option, a stray argument, a flag given a value, a missing
//    value, a value the entry refuses or two options that cannot go together
//    end the program with 2: one line "<program>: <what is wrong>" and one
//    line "Try '<program> --help'." (RefusalText), both on stderr, in the
//    user's language. The first line quotes the argument with control
//    characters and bytes that are not UTF-8 escaped (\xHH), a quote or
//    backslash with a backslash, and cut after its first 64 characters,
//    marked by "..." after the closing quote.
//  - Otherwise the program runs; the entries have stored their values.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/environment.h"
#include "common/base/zoom.h"

namespace common {

// What the usage says about the program.
struct ProgramIdentity {
  std::string_view name;     // the command: "ohmwave"
  std::string_view summary;  // one sentence on what the program shows
};

struct CommandLineOption {
  enum class Kind {
    kHelp,     // prints the usage and ends the program
    kVersion,  // prints the version and ends the program
    kSetting,  // hands its value (empty for a flag) to apply
  };
  // Where the option applies: anywhere, only where a window opens, or only
  // to a figure written without a window (the rules above).
  enum class Scope { kAny, kWindow, kFigure };
  Kind kind = Kind::kSetting;
  Scope scope = Scope::kAny;
  std::string_view long_name;    // "--help"
  std::string_view short_name;   // "-h", or empty
  std::string_view value_name;   // "N" when the option takes a value; empty for a flag
  std::string_view environment;  // variable supplying the value, or empty
  std::string help;              // its line in the usage
  // Stores the value. Returns an empty string when the value is accepted,
  // otherwise what is wrong with it ("must be a whole number from 1 to 4").
  std::function<std::string(std::string_view value)> apply;
};

// A setting option (Kind::kSetting): its long name, its value's name (empty
// for a flag), the variable supplying it (or empty), its line in the usage
// and what stores its value.
CommandLineOption SettingOption(std::string_view long_name, std::string_view value_name,
                                std::string_view environment, std::string_view help,
                                std::function<std::string(std::string_view value)> apply);

// What a refused command line prints on stderr: "<program>: <what>", then
// "Try '<program> --help'.", each ending in a newline.
std::string RefusalText(std::string_view program, std::string_view what);

// An argument as an error line shows it: quoted and escaped as the rules
// above say.
std::string QuotedArgument(std::string_view text);

// --help / -h and --version.
std::vector<CommandLineOption> StandardOptions();

// --zoom N|fit, or the variable DEMOS_ZOOM: the zoom for projectors, any
// factor from 1 to kMaxZoom or the largest that fits (common/base/zoom.h),
// stored in `zoom`. A window's option (Scope::kWindow).
inline constexpr std::string_view kZoomVariable = "DEMOS_ZOOM";
CommandLineOption ZoomOption(ZoomRequest& zoom);

// --classroom, or the variable DEMOS_CLASSROOM=1 (a desktop entry action
// sets it): the main window gets the menu "Lekcja". The variable set to 0
// leaves it off; another value is refused. A window's option.
inline constexpr std::string_view kClassroomVariable = "DEMOS_CLASSROOM";
CommandLineOption ClassroomOption(bool& classroom);

struct CommandLineOutcome {
  bool run = true;     // false: end the program with exit_code
  int exit_code = 0;   // 0 after --help or --version, 2 after a bad option
  std::string output;  // for stdout
  std::string errors;  // for stderr
};

// args are the arguments after the program name.
CommandLineOutcome ParseCommandLine(const ProgramIdentity& program,
                                    std::span<const CommandLineOption> options,
                                    std::span<const std::string_view> args,
                                    const EnvironmentLookup& environment);

// The usage text, ending in a newline.
std::string Usage(const ProgramIdentity& program, std::span<const CommandLineOption> options);

// ParseCommandLine over main's arguments and the process environment; writes
// the outcome's texts to stdout and stderr. Returns the exit code when the
// program must end now, nothing when it runs.
std::optional<int> HandleCommandLine(const ProgramIdentity& program,
                                     std::span<const CommandLineOption> options, int argc,
                                     char** argv);

}  // namespace common
