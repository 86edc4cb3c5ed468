// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/base/numbers.h"
#include "common/base/utf.h"
#include "common/base/version.h"
#include "common/i18n/kit_texts.h"

namespace common {
namespace {

using Kind = CommandLineOption::Kind;

// "  -h, --help" / "      --zoom=N": the left column of the usage.
std::string OptionColumn(const CommandLineOption& option) {
  std::string column = "  ";
  // The four spaces take the place of "-h, ", so long names line up whether or not an option has a
  // short one.
  column += option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
  column += option.long_name;
  if (!option.value_name.empty()) {
    column += '=';
    column += option.value_name;
  }
  return column;
}

// An argument as an error line shows it: in single quotes, a quote or a
// backslash inside escaped with a backslash, a control character (C0, DEL, C1)
// or a byte that is not UTF-8 as \xHH, and only its first
// kShownCharacters characters, followed by "..." after the quote when cut.
// Nothing a terminal would act on reaches it, and the line stays one line.
constexpr std::size_t kShownCharacters = 64;

}  // namespace

// Walks the text by code points: NextCodePoint moves `i` past one character while `shown` counts
// characters, so the cut never falls inside a multi-byte one. For example, it's becomes 'it\'s'.
std::string QuotedArgument(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "'";
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kShownCharacters; ++shown) {
    const std::size_t start = i;
    const char32_t c = utf::NextCodePoint(text, i);
    // A malformed byte decodes as U+FFFD of length 1; the real U+FFFD has 3.
    const bool malformed = c == 0xFFFD && i - start == 1;
    if (malformed || c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      // Escapes byte by byte, not by code point: U+009B is stored as two bytes and comes out as
      // \xC2\x9B.
      for (std::size_t k = start; k < i; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        quoted += "\\x";
        // The high half of the byte gives the first digit and the low half the second: 0x1B
        // becomes 1 and B. The unsigned type matters, since a negative char would index outside
        // kHex.
        quoted += kHex[byte >> 4];
        quoted += kHex[byte & 0xF];
      }
    } else {
      if (c == '\'' || c == '\\') quoted += '\\';
      quoted += text.substr(start, i - start);
    }
  }
  quoted += '\'';
  // Bytes are left over only when the loop stopped at the character limit, so a text of exactly 64
  // characters gets no dots.
  if (i < text.size()) quoted += "...";
  return quoted;
}

namespace {

std::string Quoted(std::string_view text) { return QuotedArgument(text); }

CommandLineOutcome Refuse(const ProgramIdentity& program, const std::string& what) {
  CommandLineOutcome outcome;
  outcome.run = false;
  outcome.exit_code = 2;
  outcome.errors = RefusalText(program.name, what);
  return outcome;
}

// The option whose long or short name (`name_of`) is `name`.
const CommandLineOption* Find(std::span<const CommandLineOption> options,
                              std::string_view CommandLineOption::*name_of, std::string_view name) {
  // The result points into the caller's table, so it is valid only as long as that table. An empty
  // name would match the first entry without a short name; the short-name lookups therefore pass
  // arguments of at least two characters.
  for (const CommandLineOption& option : options) {
    if (option.*name_of == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::string RefusalText(std::string_view program, std::string_view what) {
  return std::string(program) + ": " + std::string(what) + "\n" +
         FillText(KitText().try_help, {program}) + "\n";
}

std::vector<CommandLineOption> StandardOptions() {
  std::vector<CommandLineOption> options(2);
  options[0].kind = Kind::kHelp;
  options[0].long_name = "--help";
  options[0].short_name = "-h";
  options[0].help = KitText().help_option;
  options[1].kind = Kind::kVersion;
  options[1].long_name = "--version";
  options[1].help = KitText().version_option;
  return options;
}

CommandLineOption SettingOption(std::string_view long_name, std::string_view value_name,
                                std::string_view environment, std::string_view help,
                                std::function<std::string(std::string_view value)> apply) {
  // Kind and scope keep their defaults, kSetting and kAny; a window's option sets its scope
  // afterwards. The names and the variable are stored as views, so their characters must outlive
  // the option, while the help is copied.
  CommandLineOption option;
  option.long_name = long_name;
  option.value_name = value_name;
  option.environment = environment;
  option.help = help;
  option.apply = std::move(apply);
  return option;
}

CommandLineOption ZoomOption(ZoomRequest& zoom) {
  CommandLineOption option = SettingOption(
      "--zoom", "N|fit", kZoomVariable, KitText().zoom_option,
      [&zoom](std::string_view value) -> std::string {
        // `zoom` is captured by reference and must live until parsing is over. A value that does
        // not parse leaves it unchanged and returns the reason instead.
        if (const std::optional<ZoomRequest> parsed = ParseZoom(value)) {
          zoom = *parsed;
          return {};
        }
        return FillText(KitText().zoom_out_of_range, {FactorText(kMaxZoom, DecimalSeparator()),
                                                      FactorText(1.5, DecimalSeparator())});
      });
  option.scope = CommandLineOption::Scope::kWindow;
  return option;
}

CommandLineOption ClassroomOption(bool& classroom) {
  CommandLineOption option =
      SettingOption("--classroom", "", kClassroomVariable, KitText().classroom_option,
                    [&classroom](std::string_view value) -> std::string {
                      // The flag hands over an empty value; the variable its own.
                      if (value.empty() || value == "1") {
                        classroom = true;
                        return {};
                      }
                      // Only the variable can bring "0" here: the option has no value name, so
                      // ParseCommandLine refuses --classroom=0 before calling this.
                      if (value == "0") {
                        classroom = false;
                        return {};
                      }
                      return std::string(KitText().classroom_refused);
                    });
  option.scope = CommandLineOption::Scope::kWindow;
  return option;
}

std::string Usage(const ProgramIdentity& program, std::span<const CommandLineOption> options) {
  std::string text = FillText(KitText().usage_head, {program.name, program.summary});
  std::size_t width = 0;
  for (const CommandLineOption& option : options)
    width = std::max(width, OptionColumn(option).size());
  // The second pass pads each column to the widest one plus two spaces. With "      --version" as
  // the widest, 15 characters, every help text starts after 17.
  for (const CommandLineOption& option : options) {
    std::string column = OptionColumn(option);
    column.resize(width + 2, ' ');
    text += column + std::string(option.help);
    if (!option.environment.empty())
      text += FillText(KitText().usage_variable, {option.environment});
    text += "\n";
  }
  text += FillText(KitText().usage_foot, {program.name});
  return text;
}

CommandLineOutcome ParseCommandLine(const ProgramIdentity& program,
                                    std::span<const CommandLineOption> options,
                                    std::span<const std::string_view> args,
                                    const EnvironmentLookup& environment) {
  using Scope = CommandLineOption::Scope;
  // Remembers the table entries already set by arguments, by address, so that the environment pass
  // below can skip them.
  std::vector<const CommandLineOption*> given;
  // The first option given of a window and of a figure.
  const CommandLineOption* window_option = nullptr;
  const CommandLineOption* figure_option = nullptr;
  // Whether an argument is an option rather than the value of the one before.
  const auto is_option = [options](std::string_view arg) {
    // Any argument with two dashes counts as an option, known or not, but a single dash only when
    // it matches a short name. So -h is not taken as a value, while -1 is.
    return arg.starts_with("--") || (arg.size() > 1 && arg[0] == '-' &&
                                     Find(options, &CommandLineOption::short_name, arg) != nullptr);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      // The end of the options: what follows would be operands, and the
      // programs take none.
      if (i + 1 < args.size())
        return Refuse(program, FillText(KitText().unexpected_argument, {Quoted(args[i + 1])}));
      break;
    }
    // Catches plain words, the empty argument and a lone "-", none of which can name an option.
    if (arg.size() < 2 || arg.front() != '-') {
      return Refuse(program, FillText(KitText().unexpected_argument, {Quoted(arg)}));
    }
    const CommandLineOption* option = nullptr;
    std::optional<std::string_view> value;
    if (arg.starts_with("--")) {
      const std::size_t equals = arg.find('=');
      // Without an equals sign `equals` is npos and substr returns the whole argument. The split
      // is at the first one, so --set=a=1 gives the name --set and the value a=1.
      option = Find(options, &CommandLineOption::long_name, arg.substr(0, equals));
      if (option && equals != std::string_view::npos) value = arg.substr(equals + 1);
    } else {
      option = Find(options, &CommandLineOption::short_name, arg);
    }
    if (!option) return Refuse(program, FillText(KitText().unknown_option, {Quoted(arg)}));
    // Messages name the option by its long form, even when the short one was typed.
    const std::string shown = Quoted(option->long_name);
    if (option->value_name.empty()) {
      // Tests whether a value is present, not whether it is empty, so "--help=" is refused too.
      if (value) return Refuse(program, FillText(KitText().option_takes_no_value, {shown}));
    } else if (!value) {
      // The end test must come first, because args[i + 1] does not exist after the last argument.
      if (i + 1 == args.size() || is_option(args[i + 1])) {
        return Refuse(program, FillText(KitText().option_needs_value, {shown, option->value_name}));
      }
      // Advancing `i` consumes the value, so the loop does not read it again as an argument of its
      // own.
      value = args[++i];
    }

    CommandLineOutcome outcome;
    switch (option->kind) {
      case Kind::kHelp:
        // Returning here skips the later arguments, the conflict check and the environment;
        // exit_code keeps its default 0.
        outcome.run = false;
        outcome.output = Usage(program, options);
        return outcome;
      case Kind::kVersion:
        outcome.run = false;
        outcome.output = std::string(program.name) + " " + std::string(Version()) + "\n";
        return outcome;
      case Kind::kSetting:
        break;
    }
    if (option->apply) {
      // Settings are stored as they are read, so values accepted before a later refusal stay
      // stored. A flag passes an empty value.
      if (const std::string error = option->apply(value.value_or("")); !error.empty())
        return Refuse(program, FillText(KitText().option_refused, {shown, error}));
    }
    if (option->scope == Scope::kWindow && !window_option) window_option = option;
    if (option->scope == Scope::kFigure && !figure_option) figure_option = option;
    given.push_back(option);
  }
  // Checked after the loop, so the order of the two options does not matter, and before the
  // environment, so a conflict is reported ahead of a bad variable.
  if (window_option && figure_option) {
    return Refuse(program,
                  FillText(KitText().options_conflict,
                           {Quoted(window_option->long_name), Quoted(figure_option->long_name)}));
  }

  // Environment values fill in what the command line left out; a window's
  // variables only when no figure is asked for.
  for (const CommandLineOption& option : options) {
    // An empty lookup function, such as nullptr, turns the environment off instead of being
    // called.
    if (option.environment.empty() || !option.apply || !environment) continue;
    if (option.scope == Scope::kWindow && figure_option) continue;
    // Compares addresses, which works because `given` points into this same table; copying the
    // options in between would break it.
    if (std::find(given.begin(), given.end(), &option) != given.end()) continue;
    const std::optional<std::string> value = environment(option.environment);
    // Set but empty counts as unset, as the shell's VAR= reads.
    if (!value || value->empty()) continue;
    if (const std::string error = option.apply(*value); !error.empty()) {
      return Refuse(program, FillText(KitText().variable_refused, {option.environment, error}));
    }
  }
  return {};
}

std::optional<int> HandleCommandLine(const ProgramIdentity& program,
                                     std::span<const CommandLineOption> options, int argc,
                                     char** argv) {
  std::vector<std::string_view> args;
  // Starts at 1 to leave out the program name. The views refer to argv's own characters.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const CommandLineOutcome outcome =
      ParseCommandLine(program, options, args, [](std::string_view name) {
        // getenv needs a null-terminated name, which a string_view does not promise, hence the
        // temporary string.
        const char* value = std::getenv(std::string(name).c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
      });
  if (!outcome.output.empty()) {
    // A help or version text that cannot be written is a failure, not a 0.
    errno = 0;
    // fputs may only fill the buffer, so a full disk can show up as late as the flush; both
    // results are checked. If neither set errno, the message falls back to EIO.
    if (std::fputs(outcome.output.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
      const std::string message = FillText(KitText().cannot_write_output,
                                           {program.name, ErrorReasonText(errno ? errno : EIO)});
      std::fprintf(stderr, "%s\n", message.c_str());
      return 1;
    }
  }
  if (!outcome.errors.empty()) {
    std::fputs(outcome.errors.c_str(), stderr);
    std::fflush(stderr);
  }
  // An empty result tells main to go on, which keeps it apart from exit code 0 after --help.
  if (outcome.run) return std::nullopt;
  return outcome.exit_code;
}

}  // namespace common
