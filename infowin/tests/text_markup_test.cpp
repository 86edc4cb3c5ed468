// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/text_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/raster/colors.h"
#include "common/testing/captured_log.h"
#include "common/testing/mo_file.h"
#include "common/text/font.h"

namespace infowin {
namespace {

using namespace steps;
using common::clBlack;
using common::clBlue;
using common::clFuchsia;
using common::clGreen;
using common::fsBold;
using common::fsItalic;
using common::fsStrikeOut;
using common::fsUnderline;

// One paragraph of markup and the exact steps it must give. Steps compare in order and number, so
// an extra empty run counts as a failure.
struct Case {
  const char* markup;
  // Each list opens with Par, whose text runs up to the first tag that ends it; <lt> is part of
  // the run it stands in, so "v <lt> c" stays one beginning, "v < c".
  std::vector<TextStep> steps;
};

// Each tag, and the runs between them: the paragraph begins with the text
// before the first tag, even an empty one.
TEST(ParseParagraphTest, EveryTagGivesItsStep) {
  // A ">" outside a tag is ordinary text. <|> splits a run without formatting it: "t . <|>Then "
  // gives W("t . ") and W("Then "). Inside <color>, extra spaces between the words make no
  // difference, and the style words combine into one set of bits.
  const Case cases[] = {
      {"", {Par("")}},
      {"Plain text, > and all. ", {Par("Plain text, > and all. ")}},
      {"U(t)=U<sub>0</sub>sin<sym>w</sym>t . <|>Then ",
       {Par("U(t)=U"), Sub("0"), W("sin"), Sym("w"), W("t . "), W("Then ")}},
      {"x = v<sub>0</sub>t + at<sup>2</sup>/2",
       {Par("x = v"), Sub("0"), W("t + at"), Sup("2"), W("/2")}},
      {"<|>More <|>on it", {Par(""), W("More "), W("on it")}},
      {"see <color blue italic underline><address><color black>.",
       {Par("see "), Col(clBlue, fsItalic | fsUnderline), Address(), Col(clBlack, 0), W(".")}},
      {"<color green bold>U<sub>R</sub>(t)<color fuchsia bold>I",
       {Par(""), Col(clGreen, fsBold), W("U"), Sub("R"), W("(t)"), Col(clFuchsia, fsBold), W("I")}},
      {"<color  italic   black strikeout>a",
       {Par(""), Col(clBlack, fsItalic | fsStrikeOut), W("a")}},
      {"v <lt> c<sub><lt>1</sub>", {Par("v < c"), Sub("<1")}},
      // <|> where no run is under way writes nothing.
      {"a<color black><|>b<|><|>", {Par("a"), Col(clBlack, 0), W("b")}},
      {"ąę <sym>j</sym>Україна", {Par("ąę "), Sym("j"), W("Україна")}},
  };
  for (const Case& c : cases) {
    const ParsedParagraph parsed = ParseParagraph(c.markup);
    // An empty error is the sign of success, so it is checked along with the steps.
    EXPECT_EQ(parsed.error, "") << c.markup;
    EXPECT_EQ(parsed.steps, c.steps) << c.markup;
  }
}

// What the parser does not know is an error naming the column (in
// characters) and the fault, and gives no steps.
TEST(ParseParagraphTest, MalformedMarkupIsAnErrorWithItsPlace) {
  // Columns count from 1 in characters, not UTF-8 bytes: in "żółw\nnext" four letters taking seven
  // bytes put the break at column 5. An unclosed or badly filled tag is reported where it opens,
  // but a wrong tag inside it at its own place: in "U<sub>0</sup>" the opening is at 2 and </sup>
  // at 8.
  const std::pair<const char*, const char*> cases[] = {
      {"a <colour blue>b", "column 3: unknown tag <colour blue>"},
      {"a < b", "column 3: a \"<\" that begins no tag (<lt> writes the character)"},
      {"ab <sub", "column 4: a \"<\" that begins no tag (<lt> writes the character)"},
      {"a <sub <b>x</sub>", "column 3: a \"<\" that begins no tag (<lt> writes the character)"},
      {"a</sub>", "column 2: </sub> closes nothing"},
      {"U<sub>0", "column 2: <sub> is not closed"},
      {"U<sub>0</sup>", "column 8: <sub> holds only text, not </sup>"},
      {"U<sup><sym>w</sym></sup>", "column 7: <sup> holds only text, not <sym>"},
      {"U<sub></sub>", "column 2: <sub> holds no text"},
      {"<sym>ww</sym>", "column 1: <sym> holds one Latin letter (w for omega, j for phi)"},
      {"<sym>ω</sym>", "column 1: <sym> holds one Latin letter (w for omega, j for phi)"},
      {"<sym></sym>", "column 1: <sym> holds one Latin letter (w for omega, j for phi)"},
      {"ż<color bold>", "column 2: <color> names no colour"},
      {"<color>", "column 1: <color> names no colour"},
      {"<color red blue>", "column 1: <color> names two colours"},
      {"<color red bold bold>", "column 1: <color> names \"bold\" twice"},
      {"<color red Bold>", "column 1: <color>: \"Bold\" is no colour or style"},
      {"<colorred>", "column 1: unknown tag <colorred>"},
      {"<Address>", "column 1: unknown tag <Address>"},
      {"<>", "column 1: unknown tag <>"},
      {"żółw\nnext", "column 5: a paragraph holds no line break"},
      {"a<sub>1\r</sub>", "column 8: a paragraph holds no line break"},
      {"a<color\nred>", "column 8: a paragraph holds no line break"},
  };
  for (const auto& [markup, error] : cases) {
    const ParsedParagraph parsed = ParseParagraph(markup);
    EXPECT_EQ(parsed.error, error) << markup;
    // This holds even when good text comes before the fault, as the "U" in "U<sub>0", so half a
    // paragraph is never handed on.
    EXPECT_TRUE(parsed.steps.empty()) << markup;
  }
}

// The three beginnings differ: text, a leading <|> that leaves the beginning empty, and text
// alone. The strings also serve as the catalog keys in the fallback test below.
constexpr std::string_view kParagraphs[] = {
    "First <color blue>words<color black>. ",
    "<|>Second, <sub>0</sub>",
    "Third.",
};

// The text starts once, its first paragraph's beginning is a run, and each
// other paragraph begins with LinesAdd of its beginning.
TEST(MarkupTextTest, StartsTheTextAndBeginsEachParagraph) {
  // An empty catalog translates nothing, so the source markup itself is played.
  EXPECT_EQ(
      MarkupText(kParagraphs, common::Catalog()),
      (std::vector<TextStep>{Start(), W("First "), Col(clBlue, 0), W("words"), Col(clBlack, 0),
                             W(". "), Par(""), W("Second, "), Sub("0"), Par("Third.")}));
  // An empty beginning is dropped in the first paragraph, where it would write nothing, but kept
  // as Par("") in later ones, where it starts the paragraph.
  constexpr std::string_view tagged_first[] = {"<color green>a"};
  EXPECT_EQ(MarkupText(tagged_first, common::Catalog()),
            (std::vector<TextStep>{Start(), Col(clGreen, 0), W("a")}));
  EXPECT_EQ(MarkupText({}, common::Catalog()), (std::vector<TextStep>{Start()}));
}

// A translation is played as its own markup says; one that does not parse
// gives way to the source paragraph, and the log says so.
TEST(MarkupTextTest, AMalformedTranslationFallsBackToTheSource) {
  // The entry with the empty key is the catalog's header, which names the character set. The first
  // translation parses; the other two each carry one fault.
  const std::vector<unsigned char> mo = common::testing::MakeMo({
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {std::string(kParagraphs[0]), "Erste <color blue>Wörter<color black>. "},
      {std::string(kParagraphs[1]), "<|>Zweite, <sub>0</sup>"},
      {std::string(kParagraphs[2]), "Dritte <colr red>."},
  });
  const common::Catalog catalog(mo);
  ASSERT_FALSE(catalog.Empty());
  // The capture has to be in place before MarkupText runs, since the messages are logged during
  // that call.
  const common::testing::CapturedLog log;
  // The fallback works paragraph by paragraph: the first stays translated while the second and
  // third return to the source.
  EXPECT_EQ(
      MarkupText(kParagraphs, catalog),
      (std::vector<TextStep>{Start(), W("Erste "), Col(clBlue, 0), W("Wörter"), Col(clBlack, 0),
                             W(". "), Par(""), W("Second, "), Sub("0"), Par("Third.")}));
  // Two lines for three paragraphs: the one that parses logs nothing. The check stops the test
  // here because the lines are indexed next.
  ASSERT_EQ(log.Lines().size(), 2u);
  // The column refers to the translation, not the source: <|> takes 3 characters, "Zweite, " 8,
  // <sub> 5 and "0" 1, so </sup> begins at 18.
  EXPECT_EQ(log.Lines()[0],
            "paragraph 2 of a translated text does not parse (column 18: <sub> holds only text, "
            "not </sup>): it is written in the source language");
  EXPECT_EQ(log.Lines()[1],
            "paragraph 3 of a translated text does not parse (column 8: unknown tag <colr red>): "
            "it is written in the source language");
}

}  // namespace
}  // namespace infowin
