// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/app/texts.h"

namespace motion {

const MotionTexts kMotionTextsPl = {
    .window_caption = "Tarnivo",
    .command_summary =
        "Straight-line motion with constant acceleration: a car on a track with distance\n"
        "and velocity charts (an interactive demonstration with a Polish interface).",
    .copyright = "© A. Próbny 2003-2006",
    .about_notice = {"Program \"{0}\" zwany w ",
                     "dalszej części \"programem\" jest własnością {1} ",
                     "{2}. Program jest typu freeware, co oznacza, że może ", "być  ", " ", " ",
                     " ", " ", " ", ""},

    .StaticText1 = "0",
    .StaticText2 = "-5",
    .StaticText3 = "5",
    .StaticText4 = "przyspieszenie [m/s   ]",
    .StaticText5 = "0",
    .StaticText6 = "-10",
    .StaticText7 = "10",
    .StaticText8 = "prędkość początkowa [m/s]",
    .StaticText9 = "2",
    .acceleration_unit_end = "przyspieszenie [m/s",
    .Memo1 = "Memo1",

    .Start1 = "Start",
    .Pauza1 = "Pauza",
    .Kontynuacja1 = "Kontynuacja",
    .Koniec1 = "Koniec",
    .Pomoc1 = "Pomoc",
    .Opisprogramu1 = "Opis programu",
    .Oprogramie1 = "O programie",

    .message_title = "Błąd",
    .no_motion_message = "Wybierz prędkość początkową lub przyspieszenie różne od zera !",

    .velocity_line = " v = {0} [m/s]",
    .distance_line = " s = {0} [m]",
    .position_line = " x = {0} [m]",

    .track_name = "Tor ruchu samochodu",
    .distance_chart_name = "Wykres drogi od czasu",
    .velocity_chart_name = "Wykres prędkości od czasu",
    .readout_name = "Odczyt",
    .car_right_name = "Obraz samochodu jadącego w prawo (ukryty)",
    .car_left_name = "Obraz samochodu jadącego w lewo (ukryty)",
    .acceleration_name = "Przyspieszenie a",
    .initial_velocity_name = "Prędkość początkowa v0",
    .exponent_name = "m/s\u00B2",
    .acceleration_value = "{0} m/s\u00B2",
    .initial_velocity_value = "{0} m/s",
    .track_description = "Samochód w położeniu x = {0} m, prędkość v = {1} m/s, zwrócony w {2}",
    .facing_right = "prawo.",
    .facing_left = "lewo.",
    .distance_description = "Po czasie t = {0} s droga s = {1} m.",
    .velocity_description = "Po czasie t = {0} s prędkość v = {1} m/s.",
    .Zatrzymajprzejazd1 = "Zatrzymaj przejazd",
    .values_text =
        "v0 = {0} m/s\na = {1} m/s\u00B2\nt = {2} s\nv = {3} m/s\ns = {4} m\nx = {5} m\n",
    .figure_name = "kinetrak-v0_{0}-a_{1}-t{2}s",
};

namespace {
const MotionTexts* chosen = &kMotionTextsPl;
}  // namespace

const MotionTexts& Texts() { return *chosen; }

void ChooseTexts(const MotionTexts& texts) { chosen = &texts; }

}  // namespace motion
