// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's Description text in English: the Polish text's paragraphs,
// sub- and superscripts, Greek letters and colours, in English words.
#include "circuit/info/description_text.h"
#include "common/raster/colors.h"
#include "common/text/font.h"

namespace circuit {
namespace {

using namespace infowin::steps;

using common::clBlack;
using common::clBlue;
using common::clFuchsia;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

// Holds the English text as one flat list of composer steps, to be played from first to last, and
// hands it out as a read-only span. Start opens the first paragraph and each Par opens a further
// one; the W, Sub and Sym steps after it continue the same paragraph. A formula is therefore split
// wherever the face or height changes: "U(t)=U", index "0", "sin", Symbol "w", "t" reads as
// U(t)=U0 sin ωt. Colour and style are state: a Col step holds for the runs after it, so a
// coloured passage must end with Col(clBlack, 0) or the following words keep its look.
const infowin::TextStep kDescription[] = {
    Start(),

    W("In an RLC circuit (one containing elements of resistance R, inductance L "),
    W("and capacitance C) the resistance makes the electric oscillations "),
    W("die out (they are damped). The oscillations can be sustained by driving the circuit "),
    W("with a sinusoidally alternating voltage: U(t)=U"),
    Sub("0"),
    W("sin"),
    Sym("w"),
    W("t . "),
    W("We then observe forced oscillations in the circuit. "),

    Par("The current in this circuit changes sinusoidally with "),
    W("the angular frequency of the driving voltage "),
    Sym("w"),
    W(" and is shifted in phase by "),
    Sym("j"),
    W(" with respect to that voltage: "),
    W("I(t)=I"),
    Sub("0"),
    W("sin("),
    Sym("w"),
    W("t-"),
    Sym("j"),
    W(") . "),
    W("Phase shifts must be taken into account when adding voltages and therefore "),
    W("when calculating the total opposition to the current (the impedance). "),
    W("It is because of the phase shifts that the impedance is not the algebraic sum "),
    W("of the resistance and the capacitive and inductive reactances, even though "),
    W("they are connected in series (figure). "),

    Par("The program lets you follow the voltage drops "),
    Col(clGreen, fsBold),
    W("U"),
    Sub("R"),
    W("(t)"),
    Col(clBlue, fsBold),
    W(", U"),
    Sub("L"),
    W("(t)"),
    Col(clRed, fsBold),
    W(", U"),
    Sub("C"),
    W("(t)"),
    Col(clBlack, 0),
    W(" across the individual elements of the circuit and compare them with the supply voltage "),
    Col(clBlack, fsBold),
    W("U(t) "),
    Col(clBlack, 0),
    W("and the current "),
    Col(clFuchsia, fsBold),
    W("I(t)"),
    Col(clBlack, 0),
    W(". The bold segments in the middle of the charts show the instantaneous values of the "
      "voltages and the current. "),

    Par("The circuit's parameters R, L, C and the frequency f of the driving voltage "),
    W("can be changed within their ranges with the scroll bars. "),
    W("In particular, you can choose the supply frequency f or"),
    W(" the natural frequency of the circuit (by changing L and C) so as to observe "),
    Col(clBlue, fsItalic),
    W("voltage resonance"),
    Col(clBlack, 0),
    W(". "),

    Par("At resonance the current amplitude reaches its maximum (the resonance curve), "),
    W(" the current is in phase with the supply voltage, and the inductive reactance "),
    W(" equals the capacitive reactance. "),

    Par("You will find more on oscillations in an RLC circuit "),
    W("in my physics lecture notes "),
    W("(Lecture 25) on the web page "),
    Col(clBlue, fsItalic | fsUnderline),
    Address(),
    Col(clBlack, 0),
    W("."),
};

}  // namespace

// The span refers to the static table above and copies nothing, so it stays valid while the
// program runs. Its length comes from the array, so steps can be added or removed without a count
// to update. Neighbouring runs are joined as written: each space between words has to stand in one
// of the two strings.
std::span<const infowin::TextStep> DescriptionEn() { return kDescription; }

}  // namespace circuit
