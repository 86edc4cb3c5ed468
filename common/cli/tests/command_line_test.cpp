// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cli/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/base/numbers.h"
#include "common/base/version.h"
#include "common/i18n/kit_texts.h"
#include "common/testing/languages.h"

namespace common {
namespace {

constexpr ProgramIdentity kDemo = {"demo", "Shows a demonstration."};

// The standard options plus a value-taking one with an environment variable,
// as a program's own options would join the table; the kit's texts in English.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : options_(StandardOptions()) {
    CommandLineOption size;
    size.long_name = "--size";
    size.value_name = "N";
    size.environment = "DEMO_SIZE";
    size.help = "draw N times larger";
    size.apply = [this](std::string_view value) -> std::string {
      if (value.size() != 1 || value[0] < '1' || value[0] > '4') return "must be from 1 to 4";
      size_ = value[0] - '0';
      return "";
    };
    options_.push_back(size);
  }

  CommandLineOutcome Parse(std::vector<std::string_view> args,
                           std::map<std::string, std::string> environment = {}) {
    return ParseCommandLine(kDemo, options_, args,
                            [environment](std::string_view name) -> std::optional<std::string> {
                              const auto it = environment.find(std::string(name));
                              if (it == environment.end()) return std::nullopt;
                              return it->second;
                            });
  }

  std::string UsageText() const { return Usage(kDemo, options_); }

  const testing::ScopedLanguage english_{"en"};  // before options_, which read it
  std::vector<CommandLineOption> options_;
  int size_ = 1;
};

TEST_F(CommandLineTest, UsageListsEveryOptionInOneColumn) {
  EXPECT_EQ(UsageText(),
            "Usage: demo [OPTION]...\n"
            "Shows a demonstration.\n"
            "\n"
            "Options:\n"
            "  -h, --help     show this help and exit\n"
            "      --version  show the version and exit\n"
            "      --size=N   draw N times larger (or the variable DEMO_SIZE)\n"
            "\n"
            "The manual page demo(1) describes the controls, the menu and the exit status.\n");
}

TEST_F(CommandLineTest, HelpAndVersionEndTheProgramWithZero) {
  const std::string version = "demo " + std::string(Version()) + "\n";
  struct Case {
    std::vector<std::string_view> args;
    std::string output;
  };
  const Case cases[] = {
      {{"--help"}, UsageText()},
      {{"-h"}, UsageText()},
      {{"--version"}, version},
      // The first one wins and nothing after it is read.
      {{"--version", "--help"}, version},
      {{"--help", "--bogus"}, UsageText()},
      {{"--size", "2", "--version"}, version},
  };
  for (const Case& c : cases) {
    const CommandLineOutcome outcome = Parse(c.args);
    EXPECT_FALSE(outcome.run) << c.args[0];
    EXPECT_EQ(outcome.exit_code, 0) << c.args[0];
    EXPECT_EQ(outcome.output, c.output) << c.args[0];
    EXPECT_EQ(outcome.errors, "") << c.args[0];
  }
  EXPECT_TRUE(Version().find('.') != std::string_view::npos) << Version();
}

// A refusal is one line saying what is wrong and one pointing to --help,
// never the whole usage.
TEST_F(CommandLineTest, BadArgumentsEndTheProgramWithTwoAndOneLineAndAHint) {
  struct Case {
    std::vector<std::string_view> args;
    std::map<std::string, std::string> environment;
    const char* line;
  };
  const Case cases[] = {
      {{"--bogus"}, {}, "unknown option '--bogus'"},
      {{"-x"}, {}, "unknown option '-x'"},
      {{"-hv"}, {}, "unknown option '-hv'"},
      {{"--HELP"}, {}, "unknown option '--HELP'"},
      {{"--bogus=1"}, {}, "unknown option '--bogus=1'"},
      {{"file.txt"}, {}, "unexpected argument 'file.txt'"},
      {{"-"}, {}, "unexpected argument '-'"},
      {{""}, {}, "unexpected argument ''"},
      {{"--help=yes"}, {}, "option '--help' takes no value"},
      {{"--size"}, {}, "option '--size' needs a value (N)"},
      {{"--size=9"}, {}, "option '--size': must be from 1 to 4"},
      // A value is never taken from the option after it.
      {{"--size", "--help"}, {}, "option '--size' needs a value (N)"},
      {{"--size", "-h"}, {}, "option '--size' needs a value (N)"},
      {{"--size", "--"}, {}, "option '--size' needs a value (N)"},
      {{"--size", "--bogus"}, {}, "option '--size' needs a value (N)"},
      {{"--size", "-"}, {}, "option '--size': must be from 1 to 4"},
      {{"--size", "-1"}, {}, "option '--size': must be from 1 to 4"},
      {{"--size", ""}, {}, "option '--size': must be from 1 to 4"},
      // Read left to right: the bad one comes before --help.
      {{"--bogus", "--help"}, {}, "unknown option '--bogus'"},
      {{}, {{"DEMO_SIZE", "0"}}, "variable DEMO_SIZE: must be from 1 to 4"},
      // "--" ends the options; the programs take no operands.
      {{"--", "x"}, {}, "unexpected argument 'x'"},
      {{"--", "--help"}, {}, "unexpected argument '--help'"},
      {{"--", "--"}, {}, "unexpected argument '--'"},
      {{"--bogus", "--"}, {}, "unknown option '--bogus'"},
      {{"---"}, {}, "unknown option '---'"},
  };
  for (const Case& c : cases) {
    const std::string name = c.args.empty() ? "(environment)" : std::string(c.args[0]);
    const CommandLineOutcome outcome = Parse(c.args, c.environment);
    EXPECT_FALSE(outcome.run) << name;
    EXPECT_EQ(outcome.exit_code, 2) << name;
    EXPECT_EQ(outcome.output, "") << name;
    EXPECT_EQ(outcome.errors, "demo: " + std::string(c.line) + "\nTry 'demo --help'.\n") << name;
  }
}

TEST_F(CommandLineTest, ValuesComeFromTheCommandLineBeforeTheEnvironment) {
  struct Case {
    std::vector<std::string_view> args;
    std::map<std::string, std::string> environment;
    int size;
  };
  const Case cases[] = {
      {{}, {}, 1},
      {{"--size", "3"}, {}, 3},
      {{"--size=4"}, {}, 4},
      {{}, {{"DEMO_SIZE", "2"}}, 2},
      {{"--size=3"}, {{"DEMO_SIZE", "2"}}, 3},
      // A variable the command line overrides is not read at all.
      {{"--size=3"}, {{"DEMO_SIZE", "bad"}}, 3},
      {{}, {{"OTHER", "4"}}, 1},
      // Set but empty (VAR= in a shell or a desktop entry) is unset.
      {{}, {{"DEMO_SIZE", ""}}, 1},
      // "--" alone ends the options; those before it count.
      {{"--"}, {}, 1},
      {{"--size=2", "--"}, {{"DEMO_SIZE", "3"}}, 2},
  };
  for (const Case& c : cases) {
    size_ = 1;
    const CommandLineOutcome outcome = Parse(c.args, c.environment);
    EXPECT_TRUE(outcome.run);
    EXPECT_EQ(outcome.output + outcome.errors, "");
    EXPECT_EQ(size_, c.size) << (c.args.empty() ? "(no arguments)" : c.args[0]);
  }
}

// A window's options (--zoom, --classroom) and a figure's do not mix: given
// together they are refused, and with a figure the window's variables are
// not read at all (a zoom plays no part in a file).
TEST(ScopeTest, AWindowsOptionsAndAFiguresDoNotMix) {
  const testing::ScopedLanguage english("en");
  struct Case {
    std::vector<std::string_view> args;
    std::map<std::string, std::string> environment;
    const char* error;  // the first line, or empty when the program runs
    double zoom = 1;
    std::string out = "";
  };
  const Case cases[] = {
      {{"--zoom", "2", "--out", "x"}, {}, "option '--zoom' cannot be used with '--out'"},
      {{"--out=x", "--classroom", "--zoom=2"},
       {},
       "option '--classroom' cannot be used with '--out'"},
      {{"--out", "x"}, {{"DEMOS_ZOOM", "bogus"}, {"DEMOS_CLASSROOM", "yes"}}, "", 1, "x"},
      {{"--out", "x"}, {{"DEMOS_ZOOM", "2"}}, "", 1, "x"},
      {{}, {{"DEMOS_ZOOM", "2"}}, "", 2},
      {{},
       {{"DEMOS_ZOOM", "bogus"}},
       "variable DEMOS_ZOOM: must be a number from 1 to 4 (such as 1.5) or fit"},
      // A value that starts with "--" is given with "=".
      {{"--out=--x"}, {}, "", 1, "--x"},
      {{"--out", "--x"}, {}, "option '--out' needs a value (FILE)"},
  };
  for (const Case& c : cases) {
    ZoomRequest zoom;
    bool classroom = false;
    std::string out;
    std::vector<CommandLineOption> options = StandardOptions();
    options.push_back(ZoomOption(zoom));
    options.push_back(ClassroomOption(classroom));
    CommandLineOption figure = SettingOption("--out", "FILE", "", "write a file", [&out](auto v) {
      out = std::string(v);
      return std::string();
    });
    figure.scope = CommandLineOption::Scope::kFigure;
    options.push_back(figure);
    const CommandLineOutcome outcome =
        ParseCommandLine(kDemo, options, c.args, [&](std::string_view name) {
          const auto it = c.environment.find(std::string(name));
          return it == c.environment.end() ? std::nullopt : std::optional(it->second);
        });
    const std::string trace = c.args.empty() ? "(environment)" : std::string(c.args.back());
    if (*c.error) {
      EXPECT_EQ(outcome.exit_code, 2) << trace;
      EXPECT_EQ(outcome.errors, "demo: " + std::string(c.error) + "\nTry 'demo --help'.\n")
          << trace;
    } else {
      EXPECT_TRUE(outcome.run) << trace << ": " << outcome.errors;
      EXPECT_EQ(zoom.factor, c.zoom) << trace;
      EXPECT_EQ(out, c.out) << trace;
      EXPECT_FALSE(classroom) << trace;
    }
  }
}

// An error line shows the argument quoted, escaped and cut, whatever its bytes:
// never a control character or a byte that is not UTF-8 for the terminal, and
// never longer than a line.
TEST_F(CommandLineTest, ErrorLinesQuoteArgumentsSafely) {
  // Built by appending: GCC 12 at -O3 takes "literal" + std::string(n, c)
  // for an overlapping copy (a false -Wrestrict, an error in the cross build).
  const std::string long_option = std::string("--").append(128 * 1024, 'a');
  const std::string shown_of_long = std::string("'--").append(62, 'a').append("'...");
  const std::string polish_long = std::string("-").append(63, 'x').append("\u0105\u0105");
  struct Case {
    std::string arg;
    std::string line;
  };
  const Case cases[] = {
      {long_option, "unknown option " + shown_of_long},
      {long_option + "=1", "unknown option " + shown_of_long},
      // Exactly 64 characters are shown whole; the 65th is cut, counted in
      // characters and never inside one.
      {"--" + std::string(62, 'b'), "unknown option '--" + std::string(62, 'b') + "'"},
      {polish_long, "unknown option '" + polish_long.substr(0, 64) + "'..."},
      {"--\x1b[31mred", "unknown option '--\\x1B[31mred'"},
      {"--a\nb\tc\x7f", "unknown option '--a\\x0Ab\\x09c\\x7F'"},
      // Invalid UTF-8: a lone continuation byte, a truncated sequence, an
      // overlong encoding, a surrogate; C1 controls are escaped too.
      {"--\x80\xff", "unknown option '--\\x80\\xFF'"},
      {"--\xc4", "unknown option '--\\xC4'"},
      {"--\xc0\xaf", "unknown option '--\\xC0\\xAF'"},
      {"--\xed\xa0\x80", "unknown option '--\\xED\\xA0\\x80'"},
      {"--\xc2\x9b", "unknown option '--\\xC2\\x9B'"},
      // Valid UTF-8 stays as it is; quotes and backslashes are escaped.
      {"--zo\u0142\u0107\xef\xbf\xbd", "unknown option '--zo\u0142\u0107\xef\xbf\xbd'"},
      {"it's\\", "unexpected argument 'it\\'s\\\\'"},
      {std::string("-\0x", 3), "unknown option '-\\x00x'"},
      {"--size=" + std::string(1000, '9'), "option '--size': must be from 1 to 4"},
  };
  for (const Case& c : cases) {
    const CommandLineOutcome outcome = Parse({c.arg});
    EXPECT_EQ(outcome.exit_code, 2) << c.line;
    EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')), "demo: " + c.line);
  }
}

// --zoom takes any factor from 1 to 4 or "fit" from the command line or
// DEMOS_ZOOM; anything else ends the program with 2 and says which of the
// two was wrong.
TEST(ZoomOptionTest, FactorsFromOneToFourOrFit) {
  const testing::ScopedLanguage english("en");
  struct Case {
    std::vector<std::string_view> args;
    const char* environment;  // DEMOS_ZOOM, or null
    double zoom;              // 0: refused
    bool fit;
  };
  constexpr const char* kOptionError =
      "demo: option '--zoom': must be a number from 1 to 4 "
      "(such as 1.5) or fit";
  const Case cases[] = {
      {{}, nullptr, 1, false},
      {{"--zoom", "2"}, nullptr, 2, false},
      {{"--zoom=4"}, nullptr, 4, false},
      {{"--zoom", "1.5"}, nullptr, 1.5, false},
      {{"--zoom", "1,25"}, nullptr, 1.25, false},
      {{"--zoom", "fit"}, nullptr, 4, true},
      {{}, "3", 3, false},
      {{}, "fit", 4, true},
      {{"--zoom=1"}, "3", 1, false},
      {{"--zoom", "5"}, nullptr, 0, false},
      {{"--zoom=0"}, nullptr, 0, false},
      {{"--zoom=0.5"}, nullptr, 0, false},
      {{"--zoom=4.001"}, nullptr, 0, false},
      {{"--zoom", "2x"}, nullptr, 0, false},
      {{"--zoom", "1e0"}, nullptr, 0, false},
      {{"--zoom", "-2"}, nullptr, 0, false},
      {{"--zoom", "1."}, nullptr, 0, false},
      {{"--zoom", ".5"}, nullptr, 0, false},
      {{"--zoom", "1.2.3"}, nullptr, 0, false},
      {{"--zoom", "1.0001"}, nullptr, 0, false},
      {{"--zoom", "Fit"}, nullptr, 0, false},
      {{}, "9", 0, false},
      {{}, "", 1, false},
      {{"--zoom=2"}, "", 2, false},
  };
  for (const Case& c : cases) {
    ZoomRequest zoom;
    std::vector<CommandLineOption> options = StandardOptions();
    options.push_back(ZoomOption(zoom));
    const CommandLineOutcome outcome =
        ParseCommandLine(kDemo, options, c.args, [&](std::string_view name) {
          return name == kZoomVariable && c.environment ? std::optional<std::string>(c.environment)
                                                        : std::nullopt;
        });
    const std::string trace =
        c.args.empty() ? "DEMOS_ZOOM=" + std::string(c.environment ? c.environment : "(unset)")
                       : std::string(c.args.back());
    if (c.zoom == 0) {
      EXPECT_FALSE(outcome.run) << trace;
      EXPECT_EQ(outcome.exit_code, 2) << trace;
      const std::string expected =
          c.args.empty()
              ? "demo: variable DEMOS_ZOOM: must be a number from 1 to 4 (such as 1.5) or fit"
              : kOptionError;
      EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')), expected) << trace;
    } else {
      EXPECT_TRUE(outcome.run) << trace;
      EXPECT_DOUBLE_EQ(zoom.factor, c.zoom) << trace;
      EXPECT_EQ(zoom.fit, c.fit) << trace;
    }
  }
}

// The example in the zoom's error is written as the locale writes numbers.
TEST(ZoomOptionTest, TheErrorWritesTheLocalesDecimalSeparator) {
  const testing::ScopedLanguage english("en");
  const std::string saved = DecimalSeparator();
  SetDecimalSeparator(",");
  ZoomRequest zoom;
  std::vector<CommandLineOption> options = StandardOptions();
  options.push_back(ZoomOption(zoom));
  const std::vector<std::string_view> args = {"--zoom=9"};
  const CommandLineOutcome outcome = ParseCommandLine(kDemo, options, args, nullptr);
  SetDecimalSeparator(saved);
  EXPECT_EQ(outcome.errors.substr(0, outcome.errors.find('\n')),
            "demo: option '--zoom': must be a number from 1 to 4 (such as 1,5) or fit");
}

// The command line speaks the language of the run, whichever it is when it
// writes.
TEST(KitTextsTest, TheCommandLineSpeaksThePresentLanguage) {
  const ProgramIdentity program = {"demo", "Pokaz."};
  const std::vector<std::string_view> args = {"--nope"};
  std::string usage;
  CommandLineOutcome refused;
  {
    const testing::ScopedLanguage ukrainian("uk");
    const std::vector<CommandLineOption> options = StandardOptions();
    usage = Usage(program, options);
    refused = ParseCommandLine(program, options, args, nullptr);
  }
  EXPECT_EQ(usage.rfind("Використання: demo [ПАРАМЕТР]...\nPokaz.\n", 0), 0u) << usage;
  EXPECT_EQ(refused.errors.rfind("demo: невідомий параметр '--nope'\n", 0), 0u) << refused.errors;
  EXPECT_EQ(&KitText(), &kKitTextsPl);
}

}  // namespace
}  // namespace common
