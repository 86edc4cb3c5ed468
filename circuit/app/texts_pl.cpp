// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

namespace circuit {

// Supplies the Polish wording, which TextsFor also takes as the base for the other languages. N_
// marks the texts meant for translation, so a reworded one needs its catalog entries reworded too.
// Designated initializers must keep the order of the fields in CircuitTexts, and a field left out
// becomes an empty text without an error. Placeholders may repeat, as {1} does for I0 in
// drawing_description, but their numbers must match the order in which the values are passed. In
// values_text, {0} to {3} arrive with their units: "10.0 Ω" for {1} gives "R = 10.0 Ω", so a unit
// added there would appear twice.
const CircuitTexts kCircuitTextsPl = {
    .window_caption = "Kelvora",
    .command_summary =
        N_("Szeregowy obwód RLC zasilany napięciem sinusoidalnym: krzywa rezonansowa i przebiegi\n"
           "(interaktywny pokaz na lekcje fizyki)."),
    .copyright = N_("© A. Próbny 2004-2006"),
    .about_notice = {N_("Program \"{0}\" zwany w dalszej części "),
                     N_("\"programem\" jest własnością {1} {2}. "), " ", " ", " ", " ", " ", " ",
                     " ", ""},

    .ftext1 = "f = ",
    .rtext1 = "R =",
    .StaticText1 = "[W]",
    .ltext1 = "L =",
    .ctext1 = "C =",
    .ctext2 = "[m",
    .ctext3 = "F]",
    .StaticText2 = N_("Krzywa"),
    .StaticText3 = N_("rezonansowa"),
    .StaticText4 = "[mH]",
    .start_frequency = "f = 30 [Hz]",
    .start_resistance = "R = 10.0",
    .start_inductance = "L = 100",
    .start_capacitance = "C = 100",

    .frequency_caption = "f = {0} [Hz]",
    .resistance_caption = "R = {0}",
    .inductance_caption = "L = {0}",
    .capacitance_caption = "C = {0}",
    .frequency_value = N_("{0} Hz"),
    .resistance_value = N_("{0} \u03A9"),
    .inductance_value = N_("{0} mH"),
    .capacitance_value = N_("{0} \u00B5F"),

    .Pauza1 = N_("Pauza"),
    .Kontynuacja1 = N_("Kontynuacja"),
    .Koniec1 = N_("Koniec"),
    .Pomoc1 = N_("Pomoc"),
    .Opisprogramu1 = N_("Opis programu"),
    .Oprogramie1 = N_("O programie"),

    .drawing_name = N_("Obwód RLC, krzywa rezonansowa i przebiegi napięć i prądu"),
    .frequency_name = N_("Częstotliwość f"),
    .resistance_name = N_("Opór R"),
    .inductance_name = N_("Indukcyjność L"),
    .capacitance_name = N_("Pojemność C"),
    .ohm_unit_name = N_("jednostka: om"),
    .millihenry_unit_name = N_("jednostka: milihenr"),
    .microfarad_unit_name = N_("jednostka: mikrofarad"),
    .resonance_curve_name = N_("Krzywa rezonansowa"),
    .drawing_description =
        N_("Amplitudy: U0 = {0} V, I0 = {1} A, URmax = {2} V, UCmax = {3} V, ULmax = {4} V. "
           "Przesunięcie fazowe \u03C6 = {5}\u00B0, częstość \u03C9 = {6} rad/s. "
           "Punkt pracy na krzywej rezonansowej: f = {7}, I0 = {1} A."),
    .values_text =
        "f = {0}\nR = {1}\nL = {2}\nC = {3}\nU0 = {4} V\nI0 = {5} A\n"
        "UR = {6} V\nUC = {7} V\nUL = {8} V\n\u03C6 = {9}\u00B0\n"
        "\u03C9 = {10} rad/s\n",
    .figure_name = "ohmwave-f{0}Hz-R{1}ohm-L{2}mH-C{3}uF",
};

}  // namespace circuit
