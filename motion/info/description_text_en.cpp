// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's Description text in English: the Polish text's paragraphs,
// sub- and superscripts and colours, in English words.
#include "common/raster/colors.h"
#include "common/text/font.h"
#include "motion/info/description_text.h"

namespace motion {
namespace {

using namespace infowin::steps;

using common::clBlack;
using common::clBlue;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

// Spells out the Description text as a flat list of composer steps, in reading order. Start stands
// first, and four Par steps open paragraphs two to five, the last with an empty string so that its
// words follow as pieces of their own. A Col setting holds until the next Col, so each coloured or
// styled word is followed by Col(clBlack, 0); Sub and Sup touch just their own text and need no
// reset. Pieces join without a separator and must carry their own spaces: "x = v", "0", "t + at",
// "2", "/2 .  " read as "x = v0t + at2/2 .  ".
const infowin::TextStep kDescription[] = {
    Start(),

    W("We meet uniformly accelerated motion every day, "),
    W("e.g. when we watch bodies falling freely near the surface of the Earth "),
    W("(neglecting air resistance). "),

    Par("If a body speeds up or slows down and its velocity changes "),
    W("uniformly with time, then the acceleration"),
    Col(clBlack, fsBold | fsItalic),
    W(" a "),
    Col(clBlack, 0),
    W("of the body is constant "),

    Par(" a = (v - v"),
    Sub("0"),
    W(")/t ."),
    W(" Hence the velocity of a body moving "),
    W("with constant acceleration is "),
    W("v = v"),
    Sub("0"),
    W(" + at .  "),
    W("The position of the body is calculated from the formula "),
    W("x = v"),
    Sub("0"),
    W("t + at"),
    Sup("2"),
    W("/2 .  "),

    Par("The program lets you follow uniformly accelerated motion "),
    W("along a straight line (the x axis). "),
    W("The initial velocity and the acceleration can be changed with the "),
    Col(clBlue, fsItalic),
    W("sliders"),
    Col(clBlack, 0),
    W(". "),
    W("The charts show "),
    W("how the position of the body "),
    Col(clGreen, fsBold),
    W("x, "),
    Col(clBlack, 0),
    W("the distance travelled by the body "),
    Col(clRed, fsBold),
    W("s "),
    Col(clBlack, 0),
    W("and its velocity "),
    Col(clBlue, fsBold),
    W("v "),
    Col(clBlack, 0),
    W("change with time. "),
    W("The command "),
    Col(clBlack, fsItalic),
    W("Pause "),
    Col(clBlack, 0),
    W("stops the program "),
    W("at any moment, and the command "),
    Col(clBlack, fsItalic),
    W("Continue "),
    Col(clBlack, 0),
    W("lets it go on. "),

    Par(""),
    W("You can read more about uniformly "),
    W("accelerated motion "),
    W("in my physics lecture notes (Lecture 3) on the "),
    W("web page "),
    Col(clBlue, fsUnderline),
    Address(),
    Col(clBlack, 0),
    W("."),
};

}  // namespace

// The span points into the static array above: nothing is copied, and it stays valid until the
// program ends.
std::span<const infowin::TextStep> DescriptionEn() { return kDescription; }

}  // namespace motion
