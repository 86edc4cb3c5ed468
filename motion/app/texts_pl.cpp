// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/texts.h"

namespace motion {

// Supplies the Polish source table, the initial choice of Texts() and the base for the other
// languages. N_ marks the texts meant for translation; bare literals such as the scale numbers and
// unit lines carry no mark. Initialisers must follow the field order of MotionTexts, and a field
// left out would silently become an empty view. Numbered places must survive any edit: figure_name
// filled with 10, 2 and 3 gives "kinetrak-v0_10-a_2-t3s". The caption in StaticText4 is
// acceleration_unit_end, then three blanks and "]", so change both together. The views point at
// string literals, which last for the whole run.
const MotionTexts kMotionTextsPl = {
    .window_caption = "Tarnivo",
    .command_summary =
        N_("Ruch prostoliniowy jednostajnie zmienny: samochód na torze z wykresami drogi\n"
           "i prędkości (interaktywny pokaz na lekcje fizyki)."),
    .copyright = N_("© A. Próbny 2003-2006"),
    .about_notice = {N_("Program \"{0}\" zwany w "),
                     N_("dalszej części \"programem\" jest własnością {1} "),
                     N_("{2}. Program jest typu freeware, co oznacza, że może "), N_("być  "), " ",
                     " ", " ", " ", " ", ""},

    .StaticText1 = "0",
    .StaticText2 = "-5",
    .StaticText3 = "5",
    .StaticText4 = N_("przyspieszenie [m/s   ]"),
    .StaticText5 = "0",
    .StaticText6 = "-10",
    .StaticText7 = "10",
    .StaticText8 = N_("prędkość początkowa [m/s]"),
    .StaticText9 = "2",
    // TRANSLATORS: the acceleration's caption up to the exponent, exactly as it
    // starts the caption "przyspieszenie [m/s   ]" above.
    .acceleration_unit_end = N_("przyspieszenie [m/s"),
    .Memo1 = "Memo1",

    .Start1 = N_("Start"),
    .Pauza1 = N_("Pauza"),
    .Kontynuacja1 = N_("Kontynuacja"),
    .Koniec1 = N_("Koniec"),
    .Pomoc1 = N_("Pomoc"),
    .Opisprogramu1 = N_("Opis programu"),
    .Oprogramie1 = N_("O programie"),

    .message_title = N_("Błąd"),
    .no_motion_message = N_("Wybierz prędkość początkową lub przyspieszenie różne od zera !"),

    .velocity_line = " v = {0} [m/s]",
    .distance_line = " s = {0} [m]",
    .position_line = " x = {0} [m]",

    .track_name = N_("Tor ruchu samochodu"),
    .distance_chart_name = N_("Wykres drogi od czasu"),
    .velocity_chart_name = N_("Wykres prędkości od czasu"),
    .readout_name = N_("Odczyt"),
    .car_right_name = N_("Obraz samochodu jadącego w prawo (ukryty)"),
    .car_left_name = N_("Obraz samochodu jadącego w lewo (ukryty)"),
    .acceleration_name = N_("Przyspieszenie a"),
    .initial_velocity_name = N_("Prędkość początkowa v0"),
    .exponent_name = "m/s\u00B2",
    .acceleration_value = "{0} m/s\u00B2",
    .initial_velocity_value = "{0} m/s",
    .track_description = N_("Samochód w położeniu x = {0} m, prędkość v = {1} m/s, zwrócony w {2}"),
    .facing_right = N_("prawo."),
    .facing_left = N_("lewo."),
    .distance_description = N_("Po czasie t = {0} s droga s = {1} m."),
    .velocity_description = N_("Po czasie t = {0} s prędkość v = {1} m/s."),
    .StopRun = N_("Zatrzymaj przejazd"),
    .values_text =
        "v0 = {0} m/s\na = {1} m/s\u00B2\nt = {2} s\nv = {3} m/s\ns = {4} m\nx = {5} m\n",
    .figure_name = "kinetrak-v0_{0}-a_{1}-t{2}s",
};

}  // namespace motion
