// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

namespace circuit {

const CircuitTexts kCircuitTextsPl = {
    .window_caption = "Kelvora",
    .command_summary =
        "A series RLC circuit driven by a sine voltage: resonance curve and waveforms\n"
        "(an interactive demonstration with a Polish interface).",
    .copyright = "© A. Próbny 2004-2006",
    .about_notice = {"Program \"{0}\" zwany w dalszej części ",
                     "\"programem\" jest własnością {1} {2}. ", " ", " ", " ", " ", " ", " ", " ",
                     ""},

    .ftext1 = "f = ",
    .rtext1 = "R =",
    .StaticText1 = "[W]",
    .ltext1 = "L =",
    .ctext1 = "C =",
    .ctext2 = "[m",
    .ctext3 = "F]",
    .StaticText2 = "Krzywa",
    .StaticText3 = "rezonansowa",
    .StaticText4 = "[mH]",
    .start_frequency = "f = 30 [Hz]",
    .start_resistance = "R = 10.0",
    .start_inductance = "L = 100",
    .start_capacitance = "C = 100",

    .frequency_caption = "f = {0} [Hz]",
    .resistance_caption = "R = {0}",
    .inductance_caption = "L = {0}",
    .capacitance_caption = "C = {0}",
    .frequency_value = "{0} Hz",
    .resistance_value = "{0} \u03A9",
    .inductance_value = "{0} mH",
    .capacitance_value = "{0} \u00B5F",

    .Pauza1 = "Pauza",
    .Kontynuacja1 = "Kontynuacja",
    .Koniec1 = "Koniec",
    .Pomoc1 = "Pomoc",
    .Opisprogramu1 = "Opis programu",
    .Oprogramie1 = "O programie",

    .drawing_name = "Obwód RLC, krzywa rezonansowa i przebiegi napięć i prądu",
    .frequency_name = "Częstotliwość f",
    .resistance_name = "Opór R",
    .inductance_name = "Indukcyjność L",
    .capacitance_name = "Pojemność C",
    .ohm_unit_name = "jednostka: om",
    .millihenry_unit_name = "jednostka: milihenr",
    .microfarad_unit_name = "jednostka: mikrofarad",
    .resonance_curve_name = "Krzywa rezonansowa",
    .drawing_description =
        "Amplitudy: U0 = {0} V, I0 = {1} A, URmax = {2} V, UCmax = {3} V, ULmax = {4} V. "
        "Przesunięcie fazowe \u03C6 = {5}\u00B0, częstość \u03C9 = {6} rad/s. "
        "Punkt pracy na krzywej rezonansowej: f = {7}, I0 = {1} A.",
    .values_text =
        "f = {0}\nR = {1}\nL = {2}\nC = {3}\nU0 = {4} V\nI0 = {5} A\n"
        "UR = {6} V\nUC = {7} V\nUL = {8} V\n\u03C6 = {9}\u00B0\n"
        "\u03C9 = {10} rad/s\n",
    .figure_name = "ohmwave-f{0}Hz-R{1}ohm-L{2}mH-C{3}uF",
};

namespace {
const CircuitTexts* chosen = &kCircuitTextsPl;
}  // namespace

const CircuitTexts& Texts() { return *chosen; }

void ChooseTexts(const CircuitTexts& texts) { chosen = &texts; }

}  // namespace circuit
