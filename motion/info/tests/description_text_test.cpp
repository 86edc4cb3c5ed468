// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/description_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/i18n/language.h"
#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/composer.h"
#include "infowin/tests/expected_runs.h"
#include "infowin/tests/text_shape.h"
#include "infowin/text_markup.h"
#include "infowin/text_steps.h"
#include "motion/app/texts.h"
#include "motion/info/info_settings.h"

namespace motion {
namespace {

using common::clBlack;
using common::clBlue;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;
using infowin::RunFormat;

using infowin::expected_runs::Auto;
using infowin::expected_runs::Fixed;
using infowin::expected_runs::Index;
using infowin::expected_runs::Item;

// The 47 items, in order; item 44 is ours (the lecture notes).
std::vector<Item> Expected() {
  // Taken from the settings rather than written out, so the expected run follows the address that
  // the window is given.
  const std::string address = InfoSettings().author_address;
  // Black set by an explicit colour step, which is not the same format as Auto, the state before
  // the first colour step.
  const RunFormat plain = Fixed(clBlack);
  // The number in front is the paragraph, counted from 1. The first five items are Auto because no
  // colour has been set yet; from " a " in paragraph 2 onwards each format is explicit, and it
  // carries over into the next paragraph. An index is the plain format with an offset, negative
  // for the lowered "0" and positive for the raised "2".
  return {
      {1, "Z ruchem jednostajnie zmiennym spotykamy się na co dzień ", Auto()},
      {1, "np. gdy obserwujemy swobodny spadek ciał w pobliżu powierzchni Ziemi ", Auto()},
      {1, "(przy zaniedbaniu oporu powietrza.) ", Auto()},
      {2, "Jeżeli ciało przyspiesza lub hamuje i jego prędkość zmienia się ", Auto()},
      {2, "jednostajnie z czasem to przyspieszenie", Auto()},
      {2, " a ", Fixed(clBlack, fsBold | fsItalic)},
      {2, "tego ciała jest stałe ", plain},
      {3, " a = (v - v", plain},
      {3, "0", Index(plain, -42)},
      {3, ")/t .", plain},
      {3, " Stąd wyrażenie na prędkość ciała poruszającego się ", plain},
      {3, "ze stałym przyspieszeniem ", plain},
      {3, "v = v", plain},
      {3, "0", Index(plain, -42)},
      {3, " + at .  ", plain},
      {3, "Natomiast położenie ciała obliczmy ze wzoru ", plain},
      {3, "x = v", plain},
      {3, "0", Index(plain, -42)},
      {3, "t + at", plain},
      {3, "2", Index(plain, 42)},
      {3, "/2 .  ", plain},
      {4, "Program pozwala śledzić ruch jednostajnie zmienny ", plain},
      {4, "wzdłuż linii prostej (oś x). ", plain},
      {4, "Prędkość początkową oraz przyspieszenie można zmieniać za pomocą odpowiednich ", plain},
      {4, "suwaków", Fixed(clBlue, fsItalic)},
      {4, ". ", plain},
      {4, "Na wykresach można ", plain},
      {4, "obserwować zależność położenia ciała ", plain},
      {4, "x, ", Fixed(clGreen, fsBold)},
      {4, "drogi przebytej przez ciało ", plain},
      {4, "s ", Fixed(clRed, fsBold)},
      {4, "i jego prędkości ", plain},
      {4, "v ", Fixed(clBlue, fsBold)},
      {4, "od czasu. ", plain},
      {4, "Polecenie ", plain},
      {4, "Pauza ", Fixed(clBlack, fsItalic)},
      {4, "pozwala zatrzymac program ", plain},
      {4, "w dowolnej chwili, a polecenie ", plain},
      {4, "Kontynuacja ", Fixed(clBlack, fsItalic)},
      {4, "pozwala na dalsze wykonywanie programu. ", plain},
      {5, "", plain},
      {5, "Więcej na temat ruchu jednostajnie ", plain},
      {5, "przspieszonego możesz ", plain},
      {5, "przeczytać w moich notatkach do wykładu z fizyki (Wykład 3) dostępnych na s", plain},
      {5, "tronie internetowej ", plain},
      {5, address, Fixed(clBlue, fsUnderline)},
      {5, ".", plain},
  };
}

// Compares the composed text with the list above, run by run. Neighbouring pieces of the same
// format still count as separate runs, so joining or splitting a piece in the markup changes the
// count even where the words stay the same.
TEST(DescriptionText, EveryItemInItsFormat) {
  const std::vector<Item> expected = Expected();
  ASSERT_EQ(expected.size(), 47u);
  // The text the Description window writes when it opens.
  const infowin::Document text = infowin::ComposeText(InfoSettings().write_description);
  // ASSERT stops the test here on a wrong count, so the index 4 used at the end cannot reach past
  // the paragraphs.
  ASSERT_EQ(text.paragraphs.size(), 5u);
  // Item 41 adds no text: 46 runs.
  ASSERT_EQ(text.RunCount(), 46u);
  // Gets all 47 items, the empty one included, although the text has 46 runs.
  infowin::expected_runs::ExpectRuns(text, expected);
  // Paragraph 5 starts with item 42.
  EXPECT_EQ(text.paragraphs[4].runs.front().text, "Więcej na temat ruchu jednostajnie ");
}

// Writes the text twice, once into a composer held here, whose caret can be inspected, and once
// through ComposeText, and expects the same words from both.
TEST(DescriptionText, ReadsTheFormulasAndEndsAtTheCaret) {
  infowin::Composer c;
  WriteDescription(c);
  // The caret stands after the last character, which shows that the writing left it at the end of
  // the text.
  EXPECT_EQ(c.RichEdit1.SelStart(), c.RichEdit1.TextLength());
  // Plain text drops the raising and lowering, so the index digits stand in line with the letters:
  // v0 for the initial velocity and at2 for a t squared.
  const std::string plain = infowin::ComposeText(WriteDescription).PlainText();
  EXPECT_NE(plain.find(" a = (v - v0)/t ."), std::string::npos);
  EXPECT_NE(plain.find("v = v0 + at .  "), std::string::npos);
  EXPECT_NE(plain.find("x = v0t + at2/2 .  "), std::string::npos);
  EXPECT_EQ(plain, c.Result().PlainText());
}

// Every other language's text: each paragraph translated in markup that
// parses, with the Polish text's paragraphs, indices, Greek letters, colours
// and address.
TEST(DescriptionTextTest, EveryTranslationParsesWithThePolishShape) {
  // Catalog is passed as a function, not called here, so the helper can ask it for the catalog of
  // each language it checks.
  infowin::testing::ExpectTranslationsFitTheText(DescriptionParagraphs(), Catalog);
}

// The Polish text makes the composer calls of the Description window, in
// their order: the runs above, each paragraph begun by LinesAdd, and
// between two runs only the format call that makes their difference.
TEST(DescriptionText, ThePolishTextMakesTheWindowsCallsInOrder) {
  using namespace infowin::steps;
  // Shows how markup becomes steps. Each <|> ends a W, while source literals with no tag between
  // them form one: "tego " and "ciała jest stałe " give a single W. The split may fall inside a
  // word, as in "dostępnych na s" and "tronie internetowej ". The first paragraph follows Start
  // without a Par; the last begins with <|>, which gives Par("") and then a W. <sub>0</sub> gives
  // one Sub step, and <address> gives Address() without the address, which WriteDescription
  // supplies when the steps are played.
  const std::vector<infowin::TextStep> calls = {
      Start(),

      W("Z ruchem jednostajnie zmiennym spotykamy się na co dzień "),
      W("np. gdy obserwujemy swobodny spadek ciał w pobliżu powierzchni Ziemi "),
      W("(przy zaniedbaniu oporu powietrza.) "),

      Par("Jeżeli ciało przyspiesza lub hamuje i jego prędkość zmienia się "),
      W("jednostajnie z czasem to przyspieszenie"),
      Col(clBlack, fsBold | fsItalic),
      W(" a "),
      Col(clBlack, 0),
      W("tego ciała jest stałe "),

      Par(" a = (v - v"),
      infowin::steps::Sub("0"),
      W(")/t ."),
      W(" Stąd wyrażenie na prędkość ciała poruszającego się "),
      W("ze stałym przyspieszeniem "),
      W("v = v"),
      infowin::steps::Sub("0"),
      W(" + at .  "),
      W("Natomiast położenie ciała obliczmy ze wzoru "),
      W("x = v"),
      infowin::steps::Sub("0"),
      W("t + at"),
      Sup("2"),
      W("/2 .  "),

      Par("Program pozwala śledzić ruch jednostajnie zmienny "),
      W("wzdłuż linii prostej (oś x). "),
      W("Prędkość początkową oraz przyspieszenie można zmieniać za pomocą odpowiednich "),
      Col(clBlue, fsItalic),
      W("suwaków"),
      Col(clBlack, 0),
      W(". "),
      W("Na wykresach można "),
      W("obserwować zależność położenia ciała "),
      Col(clGreen, fsBold),
      W("x, "),
      Col(clBlack, 0),
      W("drogi przebytej przez ciało "),
      Col(clRed, fsBold),
      W("s "),
      Col(clBlack, 0),
      W("i jego prędkości "),
      Col(clBlue, fsBold),
      W("v "),
      Col(clBlack, 0),
      W("od czasu. "),
      W("Polecenie "),
      Col(clBlack, fsItalic),
      W("Pauza "),
      Col(clBlack, 0),
      W("pozwala zatrzymac program "),
      W("w dowolnej chwili, a polecenie "),
      Col(clBlack, fsItalic),
      W("Kontynuacja "),
      Col(clBlack, 0),
      W("pozwala na dalsze wykonywanie programu. "),

      Par(""),
      W("Więcej na temat ruchu jednostajnie "),
      W("przspieszonego możesz "),
      W("przeczytać w moich notatkach do wykładu z fizyki (Wykład 3) dostępnych na s"),
      W("tronie internetowej "),
      Col(clBlue, fsUnderline),
      Address(),
      Col(clBlack, 0),
      W("."),
  };
  // Compares the whole list, order included. This is stricter than comparing runs: a needless Col
  // that repeats the present format would leave the runs alike but fail here.
  EXPECT_EQ(infowin::MarkupText(DescriptionParagraphs(), Catalog(common::kPolish)), calls);
}

}  // namespace
}  // namespace motion
