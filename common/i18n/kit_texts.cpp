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
    // TRANSLATORS: {0} lists the languages the program speaks, each as its
    // code and its own name: "pl (Polski), en (English) lub uk (Українська)".
    .lang_option = N_("język: {0}; domyślnie według ustawień regionalnych"),
    // TRANSLATORS: {0} lists the languages' codes: "pl, en lub uk".
    .lang_unknown = N_("musi być {0}"),
    // TRANSLATORS: how a list of choices ("pl, en lub uk") is joined: {0}
    // the items so far, {1} the next one; then, for the last one, the next
    // text.
    .choice_list_next = N_("{0}, {1}"),
    // TRANSLATORS: {0} the items so far ("pl, en"), {1} the last ("uk").
    .choice_list_last = N_("{0} lub {1}"),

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
    // TRANSLATORS: the save dialog's button that saves the file; "&" marks
    // the letter that presses it together with Alt.
    .save_button = N_("&Zapisz"),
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
    // TRANSLATORS: shown for a few seconds after the values went to the
    // clipboard.
    .values_copied = N_("Skopiowano wartości."),
    // TRANSLATORS: above a box with the values, selected, when the browser
    // does not let the page use the clipboard.
    .copy_by_hand = N_("Przeglądarka nie daje tej stronie dostępu do schowka. "
                       "Wartości są zaznaczone poniżej: skopiuj je (Ctrl+C)."),
    // TRANSLATORS: the page after the menu command "Koniec" ended the program.
    .program_ended = N_("Program zakończył działanie."),
    .start_again = N_("Uruchom ponownie"),
    .index_summary = N_("Dwa interaktywne pokazy z fizyki. Każda strona to jeden plik, który "
                        "działa bez sieci: zapisz go i otwórz z dysku albo umieść na szkolnej "
                        "platformie."),
    .index_ohmwave =
        N_("Drgania wymuszone w szeregowym obwodzie RLC: rezonans, przesunięcie "
           "fazowe między prądem a napięciem oraz napięcia na cewce i kondensatorze "
           "większe od napięcia zasilania. Ustaw suwak częstotliwości na około 50 Hz."),
    .index_kinetrak = N_("Ruch prostoliniowy ze stałym przyspieszeniem: położenie, przebyta "
                         "droga i prędkość w funkcji czasu oraz to, co się dzieje, gdy prędkość "
                         "i przyspieszenie mają przeciwne zwroty. Ustaw v0 = 5 m/s i "
                         "a = -2 m/s², potem wybierz Start."),
    // TRANSLATORS: {0} "?zoom=1", {1} "?zoom=2", {2} "?layout=window", {3}
    // the languages' "?lang=pl, ?lang=en, ?lang=uk".
    .index_options = N_("Dopisz {0} do adresu strony, aby zobaczyć okno w jego własnym "
                        "rozmiarze, albo {1}, aby zobaczyć je dwa razy większe. Na telefonie "
                        "strona układa okno dla ekranu; {2} zawsze pokazuje je takie, jak je "
                        "zaprojektowano. Język wybierzesz w menu na końcu paska narzędzi albo "
                        "dopisując {3}; bez tego strona mówi pierwszym z języków przeglądarki, "
                        "który zna."),

    // TRANSLATORS: the name of this catalog's language in that language
    // ("English", "Українська"): the browser page's language menu and
    // --help name every language by it.
    .language_name = N_("Polski"),
};

// The compiled catalogs (po/kit/*.po), embedded by the build.
std::span<const CompiledCatalog> KitCatalogs();

namespace {
constexpr auto& KitTables = TablesOf<KitTexts, kKitTextsPl, KitCatalogs>;
}  // namespace

const KitTexts& KitText() { return KitTables().Current(); }

const Catalog& KitCatalog(Language language) { return KitTables().CatalogFor(language); }

const KitTexts& KitTextsFor(Language language) { return KitTables().For(language); }

std::string_view LanguageName(Language language) { return KitTextsFor(language).language_name; }

std::string ChoiceList(std::span<const std::string> items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i == 0) {
      list = items[i];
    } else {
      const std::string_view join =
          i + 1 == items.size() ? KitText().choice_list_last : KitText().choice_list_next;
      list = FillText(join, {list, items[i]});
    }
  }
  return list;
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
