// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/app/texts.h"

namespace circuit {

const CircuitTexts kCircuitTextsPl = {
    .window_caption = "Kelvora",
    .command_summary =
        "A series RLC circuit driven by a sine voltage: resonance curve and waveforms\n"
        "(an interactive demonstration with a Polish interface).",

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

    .frequency_caption = "f = {} [Hz]",
    .resistance_caption = "R = {}",
    .inductance_caption = "L = {}",
    .capacitance_caption = "C = {}",
    .frequency_value = "{} Hz",
    .resistance_value = "{} \u03A9",
    .inductance_value = "{} mH",
    .capacitance_value = "{} \u00B5F",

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
        "Amplitudy: U0 = {} V, I0 = {} A, URmax = {} V, UCmax = {} V, ULmax = {} V. "
        "Przesunięcie fazowe \u03C6 = {}\u00B0, częstość \u03C9 = {} rad/s. "
        "Punkt pracy na krzywej rezonansowej: f = {}, I0 = {} A.",
};

namespace {
const CircuitTexts* chosen = &kCircuitTextsPl;
}  // namespace

const CircuitTexts& Texts() { return *chosen; }

void ChooseTexts(const CircuitTexts& texts) { chosen = &texts; }

}  // namespace circuit
