// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/kit_texts.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <span>

#include "common/i18n/language_tables.h"

namespace common {

const KitTexts kKitTextsPl = {
    .unknown_error = N_("Nieznany błąd"),
    .vertical_scrolling = N_("Przewijanie w pionie"),
    .horizontal_scrolling = N_("Przewijanie w poziomie"),
    .menu_bar = N_("Menu"),
    .ok_button = "OK",

    .usage_head = N_("Użycie: {0} [OPCJA]...\n{1}\n\nOpcje:\n"),
    .usage_variable = N_(" (lub zmienna {0})"),
    .usage_foot = N_("\nStrona podręcznika {0}(1) opisuje elementy okna, menu i kod wyjścia.\n"),
    .help_option = N_("pokaż tę pomoc i zakończ"),
    .version_option = N_("pokaż wersję i zakończ"),
    .zoom_option = N_("rysuj każde okno N razy większe (dowolne N od 1 do 4, np. 1.5) albo tak "
                      "duże, jak mieści się na ekranie (fit), dla projektorów"),
    .zoom_out_of_range = N_("musi być liczbą od 1 do {0} (np. {1}) albo fit"),
    .unexpected_argument = N_("nieoczekiwany argument {0}"),
    .unknown_option = N_("nieznana opcja {0}"),
    .option_takes_no_value = N_("opcja {0} nie przyjmuje wartości"),
    .option_needs_value = N_("opcja {0} wymaga wartości ({1})"),
    .option_refused = N_("opcja {0}: {1}"),
    .variable_refused = N_("zmienna {0}: {1}"),
    .options_conflict = N_("opcji {0} nie można użyć z {1}"),
    // TRANSLATORS: the second line after a refused command line, as GNU
    // tools write it; {0} is the program's name.
    .try_help = N_("Spróbuj '{0} --help'."),
    .cannot_write_output = N_("{0}: nie można pisać na standardowe wyjście: {1}"),
    .classroom_option =
        N_("uruchom w trybie lekcji: menu \"Lekcja\" z powrotem do początku, krokiem, "
           "tempem, pełnym ekranem, zapisem rysunku i kopiowaniem wartości"),
    .classroom_refused = N_("musi być 1 (włączony) lub 0 (wyłączony)"),
    .set_option = N_("ustaw suwak przed --export, np. {0} (można powtarzać)"),
    .time_option = N_("z --export: czas przejazdu od polecenia Start, w s"),
    .export_option = N_("zapisz obszary rysunków do pliku FILE (.png lub .svg; - to standardowe "
                        "wyjście) i zakończ, bez ekranu"),
    .format_option = N_("format dla --export: png lub svg (domyślnie według nazwy pliku)"),
    .scale_option = N_("z --export do PNG: rysuj N razy większe (1, 2 lub 3)"),
    .scale_out_of_range = N_("musi być 1, 2 lub 3"),
    .scale_without_png = N_("--scale dotyczy tylko PNG, nie SVG"),
    .export_empty = N_("musi być nazwą pliku albo - (standardowe wyjście)"),
    .export_to_terminal = N_("--export -: standardowe wyjście to terminal, a PNG to dane binarne; "
                             "przekieruj je do pliku (> rysunek.png)"),
    .format_unknown = N_("musi być png lub svg"),
    .format_unclear =
        N_("nie można rozpoznać formatu {0}: nazwij plik .png lub .svg albo podaj --format"),
    .figure_needs_export = N_("--set, --time, --format i --scale wymagają --export"),
    .setting_malformed = N_("--set {0}: musi mieć postać NAZWA=WARTOŚĆ"),
    .setting_unknown = N_("--set: nieznana nazwa {0} (znane: {1})"),
    // TRANSLATORS: "--set 'L=20': L w mH: od 50 do 200 co 1".
    .setting_unreachable = N_("--set {0}: {1} w {2}: od {3} do {4} co {5}"),
    .time_malformed = N_("--time {0}: musi być liczbą sekund od 0"),
    .time_unreachable =
        N_("--time {0}: przejazd kończy się wcześniej (jego ostatnia klatka to {1} s)"),
    .time_without_motion = N_("--time: przejazd wymaga v0 lub a różnego od 0"),
    .cannot_write_file = N_("{0}: nie można zapisać {1}: {2}"),
    .faces_missing = N_("{0}: brak kroju pisma {1} (pakiet Debiana {2})"),
    .lang_option = N_("język: pl (polski), en (angielski) lub uk (ukraiński); domyślnie według "
                      "ustawień regionalnych"),
    .lang_unknown = N_("musi być pl, en lub uk"),

    .lesson_menu = N_("Lekcja"),
    .full_screen = N_("Pełny ekran"),
    .reset = N_("Od nowa"),
    .step = N_("Krok"),
    .tempo_1 = N_("Tempo 1×"),
    .tempo_half = N_("Tempo ½×"),
    .tempo_quarter = N_("Tempo ¼×"),
    .save_drawing = N_("Zapisz rysunek…"),
    .copy_values = N_("Kopiuj wartości"),
    .save_title = N_("Zapisz rysunek"),
    .save_png_1 = N_("Obraz PNG (*.png)"),
    .save_png_2 = N_("Obraz PNG, 2× większy (*.png)"),
    .save_png_3 = N_("Obraz PNG, 3× większy (*.png)"),
    .save_svg = N_("Rysunek SVG (*.svg)"),
    .save_failed = N_("Nie można zapisać pliku {0}: {1}"),

    // TRANSLATORS: the reasons are worded as the C library's messages
    // (strerror) are in your language, which they stand in for.
    .reason_no_entry = N_("Nie ma takiego pliku ani katalogu"),
    .reason_access = N_("Brak dostępu"),
    .reason_not_permitted = N_("Operacja niedozwolona"),
    .reason_no_space = N_("Brak miejsca na urządzeniu"),
    .reason_quota = N_("Przekroczony limit dyskowy"),
    .reason_read_only = N_("System plików tylko do odczytu"),
    .reason_is_folder = N_("Jest katalogiem"),
    .reason_not_folder = N_("Nie jest katalogiem"),
    .reason_name_too_long = N_("Nazwa pliku jest za długa"),
    .reason_too_large = N_("Plik jest za duży"),
    .reason_input_output = N_("Błąd wejścia/wyjścia"),
    .reason_busy = N_("Urządzenie lub zasoby są zajęte"),
    .reason_too_many_links = N_("Zbyt wiele poziomów dowiązań symbolicznych"),

    .no_platform =
        N_("{0}: nie można otworzyć ekranu: nie udało się uruchomić platformy Qt \"{1}\""),
    .no_display_named = N_("{0}: nie można otworzyć ekranu \"{1}\""),
    .no_wayland_display = N_("{0}: nie można otworzyć ekranu Wayland \"{1}\""),
    .no_wayland_support = N_("{0}: nie można otworzyć ekranu Wayland \"{1}\": brak obsługi "
                             "Wayland w Qt (pakiet qt6-wayland), a DISPLAY nie jest ustawione"),
    .no_display = N_("{0}: nie można otworzyć ekranu"),
    .no_display_set =
        N_("{0}: nie można otworzyć ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY"),
    .zoom_not_fitting = N_("{0}: okno nie mieści się na ekranie w skali {1}; użyta skala: {2}"),
    .zoom_notice = N_("Okno nie mieści się na ekranie w skali {0}×; pokazano je w skali {1}×."),
    .faces_notice = N_("Brak kroju pisma {0} (pakiet Debiana {1}): napisy są w najbliższym "
                       "kroju, jaki jest."),

    // TRANSLATORS: the name of the browser page's menu that switches between
    // "Polski", "English" and "Українська".
    .language_menu = N_("Język"),
};

namespace {

const KitTexts* g_kit_texts = &kKitTextsPl;

}  // namespace

const KitTexts& KitText() { return *g_kit_texts; }

void ChooseKitTexts(const KitTexts& texts) { g_kit_texts = &texts; }

// The compiled catalogs (po/kit/*.po), embedded by the build.
std::span<const unsigned char> KitCatalogEn();
std::span<const unsigned char> KitCatalogUk();

namespace {
const LanguageTables<KitTexts>& KitTables() {
  static const LanguageTables<KitTexts> tables(kKitTextsPl, KitCatalogEn(), KitCatalogUk());
  return tables;
}
}  // namespace

const Catalog& KitCatalog(Language language) { return KitTables().CatalogFor(language); }

const KitTexts& KitTextsFor(Language language) { return KitTables().For(language); }

void ForEachText(KitTexts& t, const TextVisitor& f) {
  for (std::string_view* text : {&t.unknown_error,
                                 &t.vertical_scrolling,
                                 &t.horizontal_scrolling,
                                 &t.menu_bar,
                                 &t.ok_button,
                                 &t.usage_head,
                                 &t.usage_variable,
                                 &t.usage_foot,
                                 &t.help_option,
                                 &t.version_option,
                                 &t.zoom_option,
                                 &t.zoom_out_of_range,
                                 &t.unexpected_argument,
                                 &t.unknown_option,
                                 &t.option_takes_no_value,
                                 &t.option_needs_value,
                                 &t.option_refused,
                                 &t.variable_refused,
                                 &t.options_conflict,
                                 &t.try_help,
                                 &t.cannot_write_output,
                                 &t.classroom_option,
                                 &t.classroom_refused,
                                 &t.set_option,
                                 &t.time_option,
                                 &t.export_option,
                                 &t.format_option,
                                 &t.scale_option,
                                 &t.scale_out_of_range,
                                 &t.scale_without_png,
                                 &t.export_empty,
                                 &t.export_to_terminal,
                                 &t.format_unknown,
                                 &t.format_unclear,
                                 &t.figure_needs_export,
                                 &t.setting_malformed,
                                 &t.setting_unknown,
                                 &t.setting_unreachable,
                                 &t.time_malformed,
                                 &t.time_unreachable,
                                 &t.time_without_motion,
                                 &t.cannot_write_file,
                                 &t.faces_missing,
                                 &t.lang_option,
                                 &t.lang_unknown,
                                 &t.lesson_menu,
                                 &t.full_screen,
                                 &t.reset,
                                 &t.step,
                                 &t.tempo_1,
                                 &t.tempo_half,
                                 &t.tempo_quarter,
                                 &t.save_drawing,
                                 &t.copy_values,
                                 &t.save_title,
                                 &t.save_png_1,
                                 &t.save_png_2,
                                 &t.save_png_3,
                                 &t.save_svg,
                                 &t.save_failed,
                                 &t.reason_no_entry,
                                 &t.reason_access,
                                 &t.reason_not_permitted,
                                 &t.reason_no_space,
                                 &t.reason_quota,
                                 &t.reason_read_only,
                                 &t.reason_is_folder,
                                 &t.reason_not_folder,
                                 &t.reason_name_too_long,
                                 &t.reason_too_large,
                                 &t.reason_input_output,
                                 &t.reason_busy,
                                 &t.reason_too_many_links,
                                 &t.no_platform,
                                 &t.no_display_named,
                                 &t.no_wayland_display,
                                 &t.no_wayland_support,
                                 &t.no_display,
                                 &t.no_display_set,
                                 &t.zoom_not_fitting,
                                 &t.zoom_notice,
                                 &t.faces_notice,
                                 &t.language_menu})
    f(*text);
}

std::string ErrorReasonText(int error) {
  const KitTexts& t = KitText();
  switch (error) {
    case ENOENT:
      return std::string(t.reason_no_entry);
    case EACCES:
      return std::string(t.reason_access);
    case EPERM:
      return std::string(t.reason_not_permitted);
    case ENOSPC:
      return std::string(t.reason_no_space);
#if defined(EDQUOT)
    case EDQUOT:
      return std::string(t.reason_quota);
#endif
    case EROFS:
      return std::string(t.reason_read_only);
    case EISDIR:
      return std::string(t.reason_is_folder);
    case ENOTDIR:
      return std::string(t.reason_not_folder);
    case ENAMETOOLONG:
      return std::string(t.reason_name_too_long);
    case EFBIG:
      return std::string(t.reason_too_large);
    case EIO:
      return std::string(t.reason_input_output);
    case EBUSY:
      return std::string(t.reason_busy);
#if defined(ELOOP)
    case ELOOP:
      return std::string(t.reason_too_many_links);
#endif
    default:
      return std::strerror(error);
  }
}

std::string FillText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i <= 3) {
        n = n * 10 + static_cast<std::size_t>(pattern[j] - '0');
        ++j;
      }
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < values.size()) {
        out += values.begin()[n];
        i = j + 1;
        continue;
      }
    }
    out += pattern[i++];
  }
  return out;
}

}  // namespace common
