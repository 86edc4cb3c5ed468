// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/kit_texts.h"

#include <cstddef>

namespace common {

// Holds the programs' texts in one table, Polish for the windows and English for the command line,
// and fills the numbered places in them. Callers reach the table in use through KitText, which
// follows a pointer that ChooseKitTexts can move to another table. A text with {0} or {1} goes
// through FillText with its values in that order, so another table may place the numbers
// differently in a sentence but must keep their meaning. The designated initialisers must stay in
// the order in which KitTexts declares its members.
const KitTexts kKitTextsPl = {
    .unknown_error = "Nieznany błąd",
    .vertical_scrolling = "Przewijanie w pionie",
    .horizontal_scrolling = "Przewijanie w poziomie",
    .menu_bar = "Menu",
    .ok_button = "OK",

    .usage_head = "Usage: {0} [OPTION]...\n{1}\n\nOptions:\n",
    .usage_variable = " (or the variable {0})",
    .usage_foot =
        "\nThe manual page {0}(1) describes the controls, the menu and the exit status.\n",
    .help_option = "show this help and exit",
    .version_option = "show the version and exit",
    .zoom_option =
        "draw every window N times larger (any N from 1 to 4, such as 1.5), or as "
        "large as fits the screen (fit), for projectors",
    .zoom_out_of_range = "must be a number from 1 to {0} (such as 1.5) or fit",
    .unexpected_argument = "unexpected argument {0}",
    .unknown_option = "unknown option {0}",
    .option_takes_no_value = "option {0} takes no value",
    .option_needs_value = "option {0} needs a value ({1})",
    .option_refused = "option {0}: {1}",
    .variable_refused = "variable {0}: {1}",
    .cannot_write_output = "{0}: cannot write to the standard output",
    .classroom_option =
        "start in classroom mode: the menu \"Lekcja\" with reset, step, tempo, "
        "full screen, saving the drawing and copying the values",
    .classroom_refused = "must be 1 (on) or 0 (off)",
    .set_option = "set a bar before --export, e.g. f=50.3 (repeatable)",
    .time_option = "with --export: the run's time reached after Start, in s",
    .export_option =
        "write the drawing areas to FILE (.png or .svg; - for the standard "
        "output) and exit, without a display",
    .format_option = "the format of --export: png or svg (default: from the file's name)",
    .scale_option = "with --export to PNG: draw N times larger (1, 2 or 3)",
    .scale_out_of_range = "must be 1, 2 or 3",
    .format_unknown = "must be png or svg",
    .format_unclear = "cannot tell the format of {0}: name it .png or .svg, or give --format",
    .figure_needs_export = "--set, --time, --format and --scale need --export",
    .setting_malformed = "--set {0}: must be NAME=VALUE",
    .setting_unknown = "--set: unknown name {0} (known: {1})",
    .setting_unreachable = "--set {0}: the bar reaches {1} to {2} in steps of {3}",
    .time_malformed = "--time {0}: must be a number of seconds from 0",
    .time_unreachable = "--time {0}: the run ends before that time (its last frame is at {1} s)",
    .time_without_motion = "--time: a run needs v0 or a other than 0",
    .cannot_write_file = "{0}: cannot write {1}",

    .lesson_menu = "Lekcja",
    .full_screen = "Pełny ekran",
    .reset = "Od nowa",
    .step = "Krok",
    .tempo_1 = "Tempo 1×",
    .tempo_half = "Tempo ½×",
    .tempo_quarter = "Tempo ¼×",
    .save_drawing = "Zapisz rysunek…",
    .copy_values = "Kopiuj wartości",
    .save_title = "Zapisz rysunek",
    .save_png_1 = "Obraz PNG (*.png)",
    .save_png_2 = "Obraz PNG, 2× większy (*.png)",
    .save_png_3 = "Obraz PNG, 3× większy (*.png)",
    .save_svg = "Rysunek SVG (*.svg)",
    .save_failed = "Nie można zapisać pliku {0}",

    .no_platform = "{0}: cannot open a display: the Qt platform \"{1}\" could not be started",
    .no_display_named = "{0}: cannot open the display \"{1}\"",
    .no_display_because = "{0}: cannot open a display ({1})",
    .no_display_set = "{0}: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set",
    .zoom_not_fitting = "{0}: the window does not fit the screen at scale {1}; using scale {2}",
    .zoom_notice = "Okno nie mieści się na ekranie w skali {0}×; pokazano je w skali {1}×.",
};

namespace {

// Not null at any time: it starts at the Polish table, and ChooseKitTexts can only store the
// address of a referenced object.
const KitTexts* g_kit_texts = &kKitTextsPl;

}  // namespace

const KitTexts& KitText() { return *g_kit_texts; }

// Stores the address and copies nothing, so the table must outlive every later KitText call.
// References already taken from KitText stay on the earlier table.
void ChooseKitTexts(const KitTexts& texts) { g_kit_texts = &texts; }

// One pass from left to right: "option {0}: {1}" with the values "zoom" and "bad" gives "option
// zoom: bad". Inserted values are not scanned again, so braces inside a value stay as they are.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      // Reads at most three digits, which keeps n at 999 or less and out of reach of overflow;
      // {1234} therefore stays literal text.
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 3) {
        n = n * 10 + static_cast<std::size_t>(pattern[j] - '0');
        ++j;
      }
      // A place counts only with at least one digit, a closing brace and a value for its number.
      // "{}", or "{2}" with two values, is copied unchanged.
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < values.size()) {
        out += values.begin()[n];
        i = j + 1;
        continue;
      }
    }
    // After a failed match only the brace is copied here; the characters behind it are then read
    // again as ordinary text.
    out += pattern[i++];
  }
  return out;
}

}  // namespace common
