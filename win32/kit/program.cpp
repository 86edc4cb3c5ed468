// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/program.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>

#include "common/base/log.h"
#include "common/base/numbers.h"
#include "common/cli/language_option.h"
#include "win32/kit/text.h"
#include "win32/kit/windows_api.h"

namespace win32 {

// Start-up turns what Windows knows of the process into plain inputs for the core: UTF-8
// arguments, usable output streams, locale names and a decimal separator. The language is settled
// before RunProgram, which takes the current one as the starting value of its language option.
// RunProgram then connects the streams before anything can be printed, lets the command line fill
// its local request structures, and hands one of them on: the figure request to the exporter, or
// the window request to the window.
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return args;
}

namespace {

// GetStdHandle returns null when the process has no such stream and INVALID_HANDLE_VALUE when it
// fails; both mean nothing can be written.
bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// GetConsoleMode succeeds on a console handle only, so a file or a pipe gives false here.
bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return Usable(handle) && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

void ConnectStandardStreams() {
  const bool has_out = Usable(GetStdHandle(STD_OUTPUT_HANDLE));
  const bool has_err = Usable(GetStdHandle(STD_ERROR_HANDLE));
  // Only a missing stream is reopened: with the output redirected to a file and no error stream,
  // the file stays and errors go to the parent's console. When the parent has no console,
  // attaching fails and both streams are left alone.
  if ((!has_out || !has_err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!has_out) (void)std::freopen("CONOUT$", "w", stdout);
    if (!has_err) (void)std::freopen("CONOUT$", "w", stderr);
  }
  // The handles are asked for again, since attaching a console can change them.
  if (IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)) || IsConsole(GetStdHandle(STD_ERROR_HANDLE))) {
    SetConsoleOutputCP(CP_UTF8);
  }
}

std::vector<std::string> UserDisplayLanguages() {
  std::vector<std::string> names;
  ULONG count = 0;
  ULONG size = 0;
  // The first call, without a buffer, only gives the length needed, counted in characters with the
  // NULs; the second fills the buffer.
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::wstring buffer(size, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size)) {
      // Names separated by NULs, the list ended by an empty one.
      for (std::size_t start = 0; start < buffer.size() && buffer[start] != L'\0';) {
        // For "pl-PL", NUL, "en-US", NUL, NUL, the first name ends at 5, the next starts at 6 and
        // ends at 11, and the NUL at 12 stops the loop.
        const std::size_t end = buffer.find(L'\0', start);
        names.push_back(Utf8(std::wstring_view(buffer).substr(start, end - start)));
        start = end + 1;
      }
    }
  }
  // If this fallback fails too, the list stays empty, and LanguageEnvironment then returns the
  // process's own lookup.
  if (names.empty()) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                         LOCALE_NAME_MAX_LENGTH, 0) > 0) {
      names.push_back(Utf8(name));
    }
  }
  // "pl-PL" is the locale name pl_PL.
  for (std::string& n : names) {
    for (char& c : n)
      if (c == '-') c = '_';
  }
  return names;
}

common::EnvironmentLookup LanguageEnvironment(const common::EnvironmentLookup& process,
                                              const std::vector<std::string>& display_languages) {
  auto set = [&process](std::string_view name) {
    const std::optional<std::string> value = process(name);
    return value && !value->empty();
  };
  const bool from_display = !display_languages.empty() && !set("LANGUAGE") && !set("LC_ALL") &&
                            !set("LC_MESSAGES") && !set("LANG");
  if (!from_display) return process;
  std::string list;
  for (const std::string& name : display_languages) list += (list.empty() ? "" : ":") + name;
  // The lookup outlives this call, so it holds copies of the list and the first name, not
  // references to the caller's vector.
  return [process, list,
          first = display_languages.front()](std::string_view name) -> std::optional<std::string> {
    if (name == "LANGUAGE") return list;
    if (name == "LANG") return first;
    return process(name);
  };
}

common::Language StartLanguage(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return common::StartLanguage(
      views, LanguageEnvironment(common::ProcessEnvironment(), UserDisplayLanguages()));
}

void ReadDecimalSeparator() {
  wchar_t separator[8] = {};
  // The count returned includes the closing NUL: 0 is a failure and 1 an empty separator, and both
  // fall back to the point.
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1) {
    common::SetDecimalSeparator(Utf8(separator));
  } else {
    common::SetDecimalSeparator(".");
  }
}

int RunProgram(const std::vector<std::string>& args, const DemoProgram& program,
               const std::function<int(const WindowRequest& request)>& run_window) {
  ConnectStandardStreams();
  common::SetLogSink(common::StderrLogSink());
  WindowRequest window;
  common::app::FigureRequest figure;
  std::vector<common::CommandLineOption> options = common::StandardOptions();
  options.push_back(common::ZoomOption(window.zoom));
  options.push_back(common::ClassroomOption(window.classroom));
  // main() chose the language before this; the option checks the value.
  common::Language language = common::CurrentLanguage();
  options.push_back(common::LanguageOption(language));
  if (program.export_figure) {
    for (common::CommandLineOption& option :
         common::app::FigureOptions(figure, program.figure_time, program.set_example))
      options.push_back(std::move(option));
  }
  std::string name(program.identity.name);
  std::vector<char*> argv = {name.data()};
  // argv needs writable strings that stay in place, so the copies are complete before their
  // addresses are taken. Two arguments make four entries with the closing null, and the count
  // passed is 3.
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The errors write numbers as the user's regional settings do.
  ReadDecimalSeparator();
  if (const auto exit_code = common::HandleCommandLine(
          program.identity, options, static_cast<int>(argv.size() - 1), argv.data())) {
    return *exit_code;
  }
  if (program.export_figure && (!figure.file.empty() || !figure.settings.empty() || figure.time ||
                                !figure.format.empty() || figure.scale_given)) {
    // The figure's bytes go to the standard output as they are; a stream in
    // text mode would write every byte 10 as 13, 10.
    if (figure.file == "-") {
      // Text already buffered is written out before the stream's mode changes under it.
      std::fflush(stdout);
      _setmode(_fileno(stdout), _O_BINARY);
    }
    return program.export_figure(program.identity.name, figure);
  }
  return run_window(window);
}

}  // namespace win32
