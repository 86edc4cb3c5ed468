// SPDX-License-Identifier: GPL-3.0-or-later
// kinetrak's Description text in Ukrainian: the Polish text's paragraphs,
// sub- and superscripts and colours, in Ukrainian words.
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

// Lays out the Description text as composer steps whose order is the order on the page. The second
// argument of Col is a set of style flags, so fsBold | fsItalic asks for both and 0 clears them;
// without the Col(clBlack, 0) after a marked word, its look would run on into the plain words. The
// blue "v" has no trailing space, unlike "x, " and "s ", because the next plain piece begins with
// the full stop. The empty Par opens the fifth paragraph, and Address stands where the web address
// goes, so the address itself is not written in the table.
const infowin::TextStep kDescription[] = {
    Start(),

    W("З рівнозмінним рухом ми стикаємося щодня, "),
    W("напр. коли спостерігаємо вільне падіння тіл поблизу поверхні Землі "),
    W("(якщо знехтувати опором повітря). "),

    Par("Якщо тіло розганяється або гальмує і його швидкість змінюється "),
    W("рівномірно з часом, то прискорення"),
    Col(clBlack, fsBold | fsItalic),
    W(" a "),
    Col(clBlack, 0),
    W("цього тіла стале "),

    Par(" a = (v - v"),
    Sub("0"),
    W(")/t ."),
    W(" Звідси швидкість тіла, що рухається "),
    W("зі сталим прискоренням: "),
    W("v = v"),
    Sub("0"),
    W(" + at .  "),
    W("Координату тіла обчислюємо за формулою "),
    W("x = v"),
    Sub("0"),
    W("t + at"),
    Sup("2"),
    W("/2 .  "),

    Par("Програма дає змогу стежити за рівнозмінним рухом "),
    W("уздовж прямої (вісь x). "),
    W("Початкову швидкість і прискорення можна змінювати відповідними "),
    Col(clBlue, fsItalic),
    W("повзунками"),
    Col(clBlack, 0),
    W(". "),
    W("На графіках можна "),
    W("спостерігати, як змінюються з часом координата тіла "),
    Col(clGreen, fsBold),
    W("x, "),
    Col(clBlack, 0),
    W("шлях, пройдений тілом, "),
    Col(clRed, fsBold),
    W("s "),
    Col(clBlack, 0),
    W("і його швидкість "),
    Col(clBlue, fsBold),
    W("v"),
    Col(clBlack, 0),
    W(". "),
    W("Команда "),
    Col(clBlack, fsItalic),
    W("Пауза "),
    Col(clBlack, 0),
    W("дає змогу зупинити програму "),
    W("будь-якої миті, а команда "),
    Col(clBlack, fsItalic),
    W("Продовжити "),
    Col(clBlack, 0),
    W("відновлює її роботу. "),

    Par(""),
    W("Більше про рівнозмінний "),
    W("рух ви можете "),
    W("прочитати в моїх конспектах лекцій з фізики (Лекція 3) на "),
    W("сайті "),
    Col(clBlue, fsUnderline),
    Address(),
    Col(clBlack, 0),
    W("."),
};

}  // namespace

// Gives a view of the static array, not a copy, so a caller may keep the span but cannot change
// the steps through it.
std::span<const infowin::TextStep> DescriptionUk() { return kDescription; }

}  // namespace motion
