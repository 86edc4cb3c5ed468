// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/description_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuit/app/texts.h"
#include "circuit/info/info_settings.h"
#include "common/i18n/language.h"
#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/composer.h"
#include "infowin/tests/expected_runs.h"
#include "infowin/tests/text_shape.h"
#include "infowin/text_markup.h"
#include "infowin/text_steps.h"

namespace circuit {
namespace {

using common::clBlack;
using common::clBlue;
using common::clFuchsia;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

using infowin::expected_runs::Auto;
using infowin::expected_runs::Fixed;
using infowin::expected_runs::Item;
using infowin::expected_runs::Sub;
using infowin::expected_runs::Symbol;

// The 56 runs, in order; runs 53 and 55 are ours (the lecture notes, the address).
std::vector<Item> Expected() {
  // Run 55 takes its text from the settings record, so a changed address needs no edit in this
  // table.
  const std::string address = InfoSettings().author_address;
  // Each entry holds a paragraph number counted from 1, the text of one run and its format. Sub
  // and Symbol wrap a base format, so the "R" of paragraph 3 keeps the green and bold of its "U".
  // Auto holds through paragraphs 1 and 2 and the first run of paragraph 3. After the first
  // coloured run plain text is Fixed(clBlack) instead, and that carries on into paragraphs 4 to 6.
  // Neighbours with equal formats stay separate entries, because one entry stands for one write.
  return {
      {1, "W obwodzie RLC (zawierającym elmenty o rezystancji R, indukcyjności L ", Auto()},
      {1, "oraz pojemności C) obecność oporu powoduje, że drgania elektryczne ", Auto()},
      {1, "zanikają (są tłumione). Drgania te można podtrzymać zasilając obwód ", Auto()},
      {1, "napięciem sinusoidalnie zmiennym: U(t)=U", Auto()},
      {1, "0", Sub(Auto())},
      {1, "sin", Auto()},
      {1, "w", Symbol(Auto())},
      {1, "t . ", Auto()},
      {1, "Wtedy obserwujemy w obwodzie drgania wymuszone. ", Auto()},
      {2, "Prąd płynacy w tym obwodzie zmienia się sinusoidalnie z ", Auto()},
      {2, "częstością napięcia wymuszajacego ", Auto()},
      {2, "w", Symbol(Auto())},
      {2, " i jest przesunięty w fazie o ", Auto()},
      {2, "j", Symbol(Auto())},
      {2, " względem tego napięcia: ", Auto()},
      {2, "I(t)=I", Auto()},
      {2, "0", Sub(Auto())},
      {2, "sin(", Auto()},
      {2, "w", Symbol(Auto())},
      {2, "t-", Auto()},
      {2, "j", Symbol(Auto())},
      {2, ") . ", Auto()},
      {2, "Przesunięcia fazowe trzeba uwzględniać przy dodawaniu napięć i w konsekwencji ", Auto()},
      {2, "przy liczeniu oporu zastępczego (zawady). ", Auto()},
      {2, "To właśnie ze względu na przesunięcia fazowe zawada nie jest sumą algebraiczną ",
       Auto()},
      {2, "oporów omowego, pojemnościowego i indukcyjnego pomimo, że mamy do ", Auto()},
      {2, "czynienia z ich szeregowym połączeniem (rysunek). ", Auto()},
      {3, "Program pozwala śledzić spadki napięć ", Auto()},
      {3, "U", Fixed(clGreen, fsBold)},
      {3, "R", Sub(Fixed(clGreen, fsBold))},
      {3, "(t)", Fixed(clGreen, fsBold)},
      {3, ", U", Fixed(clBlue, fsBold)},
      {3, "L", Sub(Fixed(clBlue, fsBold))},
      {3, "(t)", Fixed(clBlue, fsBold)},
      {3, ", U", Fixed(clRed, fsBold)},
      {3, "C", Sub(Fixed(clRed, fsBold))},
      {3, "(t)", Fixed(clRed, fsBold)},
      {3, " na poszczególnych elementach obwodu oraz porównać je z napięciem zasilającym ",
       Fixed(clBlack)},
      {3, "U(t) ", Fixed(clBlack, fsBold)},
      {3, "i  prądem ", Fixed(clBlack)},
      {3, "I(t)", Fixed(clFuchsia, fsBold)},
      {3,
       ". Pogrubione odcinki na środku wykresów pozwalają śledzić wartości chwilowe napięć i "
       "prądu. ",
       Fixed(clBlack)},
      {4, "Parametry układu: R, L, C oraz częstotliwość napięcia wymuszającego f ", Fixed(clBlack)},
      {4, "można zmieniać, w zadanym zakresie, za pomocą odpowiednich suwaków. ", Fixed(clBlack)},
      {4, "W szczególności można tak dobrać częstotliwość f napięcia zasilania lub",
       Fixed(clBlack)},
      {4, " częstotliwość własną obwodu (zmieniając L i C) aby zaobserwować zjawisko ",
       Fixed(clBlack)},
      {4, "rezonansu napięć", Fixed(clBlue, fsItalic)},
      {4, ". ", Fixed(clBlack)},
      {5, "W stanie rezonansu amplituda prądu osiąga wartość maksymalną (krzywa rezonansowa), ",
       Fixed(clBlack)},
      {5, " prąd jest w fazie z napięciem zasilającym, a wartość oporu indukcyjnego ",
       Fixed(clBlack)},
      {5, " jest równa wartości oporu pojemnościowego. ", Fixed(clBlack)},
      {6, "Więcej na temat drgań w obowdzie RLC ", Fixed(clBlack)},
      {6, "znajdziesz w moich notatkach do wykładu z fizyki ", Fixed(clBlack)},
      {6, "(Wykład 25) dostępnych na stronie internetowej ", Fixed(clBlack)},
      {6, address, Fixed(clBlue, fsItalic | fsUnderline)},
      {6, ".", Fixed(clBlack)},
  };
}

// The expected texts are Polish while InfoSettings() follows the present language, and the test
// chooses none itself. It therefore needs Polish to be the language in force when it runs.
TEST(DescriptionText, EveryRunInItsFormat) {
  // The wording stands both here and in the list of calls further down, so a change to the Polish
  // text has to be made in both.
  const std::vector<Item> expected = Expected();
  // Counting the table first stops the test if an entry was dropped or added by mistake, before
  // the runs are compared one by one.
  ASSERT_EQ(expected.size(), 56u);
  // The text the Description window writes when it opens.
  const infowin::Document text = infowin::ComposeText(InfoSettings().write_description);
  // Six is also the highest paragraph number in the table. An ASSERT is used so that the
  // comparison of runs starts only when every paragraph it refers to exists.
  ASSERT_EQ(text.paragraphs.size(), 6u);
  infowin::expected_runs::ExpectRuns(text, expected);
}

// Calls WriteDescription on a composer directly, then once more through ComposeText, and compares
// the two results as plain text. A difference in format alone would not show here; the formats are
// the business of the test above.
TEST(DescriptionText, EndsWithTheCaretAfterTheLastRunAndComposesTheSameEveryTime) {
  // A composer of the test's own is needed because the caret belongs to its RichEdit1, while
  // ComposeText hands back only the finished document.
  infowin::Composer c;
  WriteDescription(c);
  // With nothing selected, SelStart is the caret position, so equality with the text length puts
  // the caret behind the last character.
  EXPECT_EQ(c.RichEdit1.SelStart(), c.RichEdit1.TextLength());
  // Checked separately because a selection of some length could start at the same position.
  EXPECT_EQ(c.RichEdit1.SelLength(), 0);
  // This second composing starts afresh, so it would differ if WriteDescription kept anything from
  // the call before.
  EXPECT_EQ(infowin::ComposeText(WriteDescription).PlainText(), c.Result().PlainText());
}

// The Polish text makes the composer calls of the Description window, in
// their order: the runs above, each paragraph begun by LinesAdd, and
// between two runs only the format call that makes their difference.
TEST(DescriptionText, ThePolishTextMakesTheWindowsCallsInOrder) {
  using namespace infowin::steps;
  // The list has 69 steps: Start, one step for each of the 56 runs and 12 Col steps. Col stays in
  // force until the next Col, also across Par: paragraph 4 needs none because paragraph 3 ended
  // with Col(clBlack, 0). Sub and Sym need no step to return to normal text, so "(t)" follows
  // Sub("R") directly. Sub is written with its full name because the using-declaration for
  // expected_runs::Sub hides the one that the using-directive brings in.
  const std::vector<infowin::TextStep> calls = {
      Start(),

      W("W obwodzie RLC (zawierającym elmenty o rezystancji R, indukcyjności L "),
      W("oraz pojemności C) obecność oporu powoduje, że drgania elektryczne "),
      W("zanikają (są tłumione). Drgania te można podtrzymać zasilając obwód "),
      W("napięciem sinusoidalnie zmiennym: U(t)=U"),
      infowin::steps::Sub("0"),
      W("sin"),
      Sym("w"),
      W("t . "),
      W("Wtedy obserwujemy w obwodzie drgania wymuszone. "),

      Par("Prąd płynacy w tym obwodzie zmienia się sinusoidalnie z "),
      W("częstością napięcia wymuszajacego "),
      Sym("w"),
      W(" i jest przesunięty w fazie o "),
      Sym("j"),
      W(" względem tego napięcia: "),
      W("I(t)=I"),
      infowin::steps::Sub("0"),
      W("sin("),
      Sym("w"),
      W("t-"),
      Sym("j"),
      W(") . "),
      W("Przesunięcia fazowe trzeba uwzględniać przy dodawaniu napięć i w konsekwencji "),
      W("przy liczeniu oporu zastępczego (zawady). "),
      W("To właśnie ze względu na przesunięcia fazowe zawada nie jest sumą algebraiczną "),
      W("oporów omowego, pojemnościowego i indukcyjnego pomimo, że mamy do "),
      W("czynienia z ich szeregowym połączeniem (rysunek). "),

      Par("Program pozwala śledzić spadki napięć "),
      Col(clGreen, fsBold),
      W("U"),
      infowin::steps::Sub("R"),
      W("(t)"),
      Col(clBlue, fsBold),
      W(", U"),
      infowin::steps::Sub("L"),
      W("(t)"),
      Col(clRed, fsBold),
      W(", U"),
      infowin::steps::Sub("C"),
      W("(t)"),
      Col(clBlack, 0),
      W(" na poszczególnych elementach obwodu oraz porównać je z napięciem zasilającym "),
      Col(clBlack, fsBold),
      W("U(t) "),
      Col(clBlack, 0),
      W("i  prądem "),
      Col(clFuchsia, fsBold),
      W("I(t)"),
      Col(clBlack, 0),
      W(". Pogrubione odcinki na środku wykresów pozwalają śledzić wartości chwilowe napięć i "
        "prądu. "),

      Par("Parametry układu: R, L, C oraz częstotliwość napięcia wymuszającego f "),
      W("można zmieniać, w zadanym zakresie, za pomocą odpowiednich suwaków. "),
      W("W szczególności można tak dobrać częstotliwość f napięcia zasilania lub"),
      W(" częstotliwość własną obwodu (zmieniając L i C) aby zaobserwować zjawisko "),
      Col(clBlue, fsItalic),
      W("rezonansu napięć"),
      Col(clBlack, 0),
      W(". "),

      Par("W stanie rezonansu amplituda prądu osiąga wartość maksymalną (krzywa rezonansowa), "),
      W(" prąd jest w fazie z napięciem zasilającym, a wartość oporu indukcyjnego "),
      W(" jest równa wartości oporu pojemnościowego. "),

      Par("Więcej na temat drgań w obowdzie RLC "),
      W("znajdziesz w moich notatkach do wykładu z fizyki "),
      W("(Wykład 25) dostępnych na stronie internetowej "),
      Col(clBlue, fsItalic | fsUnderline),
      Address(),
      Col(clBlack, 0),
      W("."),
  };
  // The Polish catalog is named outright, so this comparison does not hang on the present language
  // as the first test does. Address() is a step without the address itself, which keeps the list
  // independent of the settings record.
  EXPECT_EQ(infowin::MarkupText(DescriptionParagraphs(), Catalog(common::kPolish)), calls);
}

// Every other language's text: each paragraph translated in markup that
// parses, with the Polish text's paragraphs, indices, Greek letters, colours
// and address.
TEST(DescriptionTextTest, EveryTranslationParsesWithThePolishShape) {
  // Catalog is passed as a function, not as one language's result, so the helper can ask it for
  // each language it checks. The suite name differs from that of the tests above, so a filter on
  // "DescriptionText.*" leaves this test out.
  infowin::testing::ExpectTranslationsFitTheText(DescriptionParagraphs(), Catalog);
}

}  // namespace
}  // namespace circuit
