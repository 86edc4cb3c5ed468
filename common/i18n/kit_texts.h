// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the shared kit shows or prints, as one table per language: the
// window kit's names and captions, the command line's help and errors, and
// the start-up messages. Code reads the texts of the present language
// through KitText().
//
// A text with parts filled in at run time marks them {0}, {1}, ... (in any
// order, each as often as needed); FillText puts the values in.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"

namespace common {

struct KitTexts {
  // The window kit.
  std::string_view unknown_error;         // a message box after an unknown failure
  std::string_view vertical_scrolling;    // the accessible names of a text box's bars
  std::string_view horizontal_scrolling;  //
  std::string_view menu_bar;              // the accessible name of the menu bar
  std::string_view ok_button;             // the OK button's caption

  // The command line. {0} is the program's name where it appears.
  std::string_view usage_head;             // {0} name, {1} the program's summary
  std::string_view usage_variable;         // after an option's help: {0} its variable
  std::string_view usage_foot;             // {0} name
  std::string_view help_option;            // --help
  std::string_view version_option;         // --version
  std::string_view zoom_option;            // --zoom=N|fit
  std::string_view zoom_out_of_range;      // {0} the largest zoom, {1} an example
  std::string_view unexpected_argument;    // {0} the argument, quoted
  std::string_view unknown_option;         // {0} the option, quoted
  std::string_view option_takes_no_value;  // {0} the option, quoted
  std::string_view option_needs_value;     // {0} the option, quoted; {1} its value's name
  std::string_view option_refused;         // {0} the option, quoted; {1} why
  std::string_view variable_refused;       // {0} the variable; {1} why
  std::string_view options_conflict;       // {0} a window's option, {1} a figure's, quoted
  std::string_view try_help;               // the line after a refusal: {0} name
  std::string_view cannot_write_output;    // {0} name, {1} why (ErrorReasonText)
  std::string_view classroom_option;       // --classroom
  std::string_view classroom_refused;      // DEMOS_CLASSROOM set to another value
  std::string_view set_option;             // --set NAME=VALUE: {0} the program's example
  std::string_view time_option;            // --time SECONDS
  std::string_view export_option;          // --export FILE
  std::string_view format_option;          // --format png|svg
  std::string_view scale_option;           // --scale 1|2|3
  std::string_view scale_out_of_range;     //
  std::string_view scale_without_png;      // --scale with SVG
  std::string_view export_empty;           // --export ""
  std::string_view export_to_terminal;     // --export - of a PNG onto a terminal
  std::string_view format_unknown;         //
  std::string_view format_unclear;         // {0} the file
  std::string_view figure_needs_export;    // --set and the rest without --export
  std::string_view setting_malformed;      // {0} the setting, quoted
  std::string_view setting_unknown;        // {0} the name, quoted; {1} the names known
  std::string_view setting_unreachable;    // {0} the setting, quoted; {1} its name, {2} its
                                           // unit; {3} first, {4} last, {5} step
  std::string_view time_malformed;         // {0} the time, quoted
  std::string_view time_unreachable;       // {0} the time, quoted; {1} the last frame's time
  std::string_view time_without_motion;    // --time with a = v0 = 0
  std::string_view cannot_write_file;      // {0} name, {1} the file, {2} why
  std::string_view faces_missing;          // {0} name, {1} the families, {2} their packages
  std::string_view lang_option;            // --lang CODE: {0} each language, ChoiceList
  std::string_view lang_unknown;           // a --lang or DEMOS_LANG value refused: {0} the codes
  std::string_view choice_list_next;       // ChoiceList: {0} the items so far, {1} the next
  std::string_view choice_list_last;       // ChoiceList: {0} the items so far, {1} the last

  // Classroom mode: the menu "Lekcja" and what its commands show.
  std::string_view lesson_menu;
  std::string_view full_screen;
  std::string_view reset;
  std::string_view step;
  std::string_view tempo_1, tempo_half, tempo_quarter;
  std::string_view save_drawing;
  std::string_view copy_values;
  std::string_view save_title;   // the save dialog's title
  std::string_view save_button;  // its button that saves ("&" before the Alt key's letter)
  std::string_view save_png_1, save_png_2, save_png_3, save_svg;  // its file kinds
  std::string_view save_failed;  // {0} the file, {1} why (ErrorReasonText)

  // Why a file could not be written: the system's errors, worded as its own
  // texts word them (ErrorReasonText).
  std::string_view reason_no_entry;        // ENOENT
  std::string_view reason_access;          // EACCES
  std::string_view reason_not_permitted;   // EPERM
  std::string_view reason_no_space;        // ENOSPC
  std::string_view reason_quota;           // EDQUOT
  std::string_view reason_read_only;       // EROFS
  std::string_view reason_is_folder;       // EISDIR
  std::string_view reason_not_folder;      // ENOTDIR
  std::string_view reason_name_too_long;   // ENAMETOOLONG
  std::string_view reason_too_large;       // EFBIG
  std::string_view reason_input_output;    // EIO
  std::string_view reason_busy;            // EBUSY (on Windows: open in another program)
  std::string_view reason_too_many_links;  // ELOOP

  // Start-up, on stderr. {0} is the program's name.
  std::string_view no_platform;         // {1} the Qt platform asked for
  std::string_view no_display_named;    // {1} the display's name
  std::string_view no_wayland_display;  // {1} WAYLAND_DISPLAY (DISPLAY unset)
  std::string_view no_wayland_support;  // {1} WAYLAND_DISPLAY, without Qt's Wayland plugin
  std::string_view no_display;          // no display for another reason
  std::string_view no_display_set;      //
  std::string_view zoom_not_fitting;    // {1} the scale asked for, {2} the scale used

  // In the window, for a few seconds, when the window did not fit the
  // screen at the scale asked for (the zoom times the desktop's scale).
  // {0} the scale asked for, {1} the scale used, each as FactorText writes it.
  std::string_view zoom_notice;
  // In the window, for a few seconds, when a face it draws with is missing:
  // {0} the families, {1} their packages.
  std::string_view faces_notice;

  // The browser page: the accessible name of its language menu (whose
  // items name each language in that language).
  std::string_view language_menu;
  // After "Kopiuj wartości": a short confirmation; where the browser gives
  // the page no clipboard (a page over plain HTTP), the line above a box
  // holding the values, selected.
  std::string_view values_copied;
  std::string_view copy_by_hand;
  // After "Koniec": the line saying the program has ended, and the button
  // that starts it again.
  std::string_view program_ended;
  std::string_view start_again;
  // The index page of the two programs' pages: what the pages are, each
  // program's summary, and the address's options ({0} the window at its
  // own size, {1} twice, {2} the window as designed, {3} the languages).
  std::string_view index_summary;
  std::string_view index_ohmwave;
  std::string_view index_kinetrak;
  std::string_view index_options;

  // The name of the table's language in that language ("Polski"): the
  // language menu and --help name each language by it.
  std::string_view language_name;
};

extern const KitTexts kKitTextsPl;

// The table of the present language (CurrentLanguage()).
const KitTexts& KitText();

// The kit's table in `language`: the Polish table with each text replaced
// by its translation in the kit's catalog of that language (built once).
const KitTexts& KitTextsFor(Language language);
// The kit's catalog of `language` (empty for Polish).
const Catalog& KitCatalog(Language language);

// The name of `language` in that language (its table's language_name).
std::string_view LanguageName(Language language);

// `items` as a list of choices in the present language, "pl, en lub uk":
// choice_list_next joins the items up to the one before the last,
// choice_list_last the last one; one item alone, nothing for none.
std::string ChoiceList(std::span<const std::string> items);

// Why a system call failed with the errno value `error`: the table's own
// text where it has one, otherwise the system's (strerror).
std::string ErrorReasonText(int error);

// `pattern` with each {N} replaced by values[N]; a {N} without a value and
// any other brace are kept as they stand.
std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace common
