// SPDX-License-Identifier: GPL-3.0-or-later
// ohmwave's Description text in Ukrainian: the Polish text's paragraphs,
// sub- and superscripts, Greek letters and colours, in Ukrainian words.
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

// Keeps the Ukrainian text as a sequence of composer steps and exposes it as a span. Order carries
// the meaning: Start comes first, Par begins each later paragraph, and a Col step colours the runs
// up to the next Col. The letters given to Sym are codes of the Symbol face, not words to
// translate: "w" shows as omega and "j" as phi, so "I(t)=I", "0", "sin(", "w", "t-", "j", ")"
// reads as I(t)=I0 sin(ωt-φ). The quantity letters and their indices R, L and C stay Latin,
// matching the labels drawn beside the charts.
const infowin::TextStep kDescription[] = {
    Start(),

    W("У колі RLC (що містить елементи з опором R, індуктивністю L "),
    W("та ємністю C) через наявність опору електричні коливання "),
    W("згасають (є загасаючими). Ці коливання можна підтримувати, живлячи коло "),
    W("синусоїдально змінною напругою: U(t)=U"),
    Sub("0"),
    W("sin"),
    Sym("w"),
    W("t . "),
    W("Тоді в колі спостерігаємо вимушені коливання. "),

    Par("Струм у цьому колі змінюється синусоїдально з "),
    W("циклічною частотою вимушувальної напруги "),
    Sym("w"),
    W(" і зсунутий за фазою на "),
    Sym("j"),
    W(" відносно цієї напруги: "),
    W("I(t)=I"),
    Sub("0"),
    W("sin("),
    Sym("w"),
    W("t-"),
    Sym("j"),
    W(") . "),
    W("Зсуви фаз треба враховувати під час додавання напруг, а отже, "),
    W("і під час обчислення повного опору (імпедансу). "),
    W("Саме через зсуви фаз повний опір не є алгебраїчною сумою "),
    W("активного, ємнісного та індуктивного опорів, хоча елементи "),
    W("з'єднані послідовно (рисунок). "),

    Par("Програма дає змогу стежити за спадами напруги "),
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
    W(" на окремих елементах кола та порівнювати їх із напругою живлення "),
    Col(clBlack, fsBold),
    W("U(t) "),
    Col(clBlack, 0),
    W("і струмом "),
    Col(clFuchsia, fsBold),
    W("I(t)"),
    Col(clBlack, 0),
    W(". Потовщені відрізки посередині графіків показують миттєві значення напруг і "
      "струму. "),

    Par("Параметри кола R, L, C і частоту f вимушувальної напруги "),
    W("можна змінювати в заданих межах відповідними повзунками. "),
    W("Зокрема, можна так дібрати частоту f напруги живлення або"),
    W(" власну частоту кола (змінюючи L і C), щоб спостерігати явище "),
    Col(clBlue, fsItalic),
    W("резонансу напруг"),
    Col(clBlack, 0),
    W(". "),

    Par("У стані резонансу амплітуда струму найбільша (резонансна крива), "),
    W(" струм збігається за фазою з напругою живлення, а індуктивний опір "),
    W(" дорівнює ємнісному опору. "),

    Par("Більше про коливання в колі RLC "),
    W("ви знайдете в моїх конспектах лекцій з фізики "),
    W("(Лекція 25) на сайті "),
    Col(clBlue, fsItalic | fsUnderline),
    Address(),
    Col(clBlack, 0),
    W("."),
};

}  // namespace

// Returns a view of the static table, which the caller neither owns nor frees. The Address step
// near the end stands where the web address belongs, so the address itself is not spelled out in
// this text and a change to it needs no edit here.
std::span<const infowin::TextStep> DescriptionUk() { return kDescription; }

}  // namespace circuit
