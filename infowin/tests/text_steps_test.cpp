// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/text_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/composer.h"
#include "infowin/rich_text.h"

namespace infowin {
namespace {

using namespace steps;
using common::clBlue;
using common::clGreen;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

// Checks that playing a table of steps leaves a composer in the same state as making the composer
// calls by hand. Each case pairs a step list with a lambda of the matching calls; the test runs
// them on two fresh composers and compares the outcome here. The paragraph counts are asserted
// first because the loop uses one index for both documents, so a mismatch returns before either is
// read past its end.
void ExpectSameText(const Composer& played, const Composer& called) {
  const Document a = played.Result();
  const Document b = called.Result();
  ASSERT_EQ(a.paragraphs.size(), b.paragraphs.size());
  for (std::size_t p = 0; p < a.paragraphs.size(); ++p)
    EXPECT_EQ(a.paragraphs[p].runs, b.paragraphs[p].runs) << "paragraph " << p;
  // Also what the next run would get.
  EXPECT_EQ(played.RichEdit1.InsertionFormat(), called.RichEdit1.InsertionFormat());
}

struct StepCase {
  // Becomes part of the test's name through the lambda at the end of the instantiation, so it must
  // be unique and keep to letters and digits, as googletest requires.
  const char* name;
  std::vector<TextStep> steps;
  // Starts from an untouched composer, as the steps do, so it makes the StartText call itself
  // where the steps begin with Start().
  std::function<void(Composer&)> calls;
};

class PlayTextTest : public testing::TestWithParam<StepCase> {};

TEST_P(PlayTextTest, MakesTheCallsItsStepsName) {
  const StepCase& t = GetParam();
  Composer played;
  // An Address() step carries no text, so this value must equal the literal that the
  // ColourFontAndAddress calls write.
  PlayText(t.steps, played, {.author_address = "http://example.org/"});
  Composer called;
  t.calls(called);
  ExpectSameText(played, called);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlayTextTest,
    testing::Values(StepCase{"StartAndWrite",
                             {Start(), W("U(t)=U")},
                             [](Composer& c) {
                               StartText(c);
                               c.dopisz("U(t)=U");
                             }},
                    StepCase{"IndexRuns",
                             {Start(), W("x = v"), Sub("0"), W("t + at"), Sup("2"), W("/2")},
                             [](Composer& c) {
                               StartText(c);
                               c.dopisz("x = v");
                               // Sub stores position -1 and Sup stores 1; the literals here pin
                               // the sign each helper passes on.
                               WriteIndex(c, -1, "0");
                               c.dopisz("t + at");
                               WriteIndex(c, 1, "2");
                               c.dopisz("/2");
                             }},
                    StepCase{"SymbolAndParagraph",
                             {Start(), W("sin"), Sym("w"), Par("Next "), W("phase "), Sym("j")},
                             [](Composer& c) {
                               StartText(c);
                               c.dopisz("sin");
                               WriteSymbol(c, "w");
                               c.RichEdit1.LinesAdd("Next ");
                               c.dopisz("phase ");
                               WriteSymbol(c, "j");
                             }},
                    StepCase{
                        "ColourFontAndAddress",
                        {Start(), Col(clGreen, fsBold), W("U"), Font(kSymbolCharset, "Symbol", 12),
                         W("W"), Col(clBlue, fsItalic | fsUnderline), Address(), W(".")},
                        [](Composer& c) {
                          StartText(c);
                          c.ustaw_kolor(clGreen, fsBold);
                          c.dopisz("U");
                          c.ustaw_czcionke(kSymbolCharset, "Symbol", 12);
                          c.dopisz("W");
                          c.ustaw_kolor(clBlue, fsItalic | fsUnderline);
                          // Two calls rather than one joined string, because Address() and W(".")
                          // are separate steps.
                          c.dopisz("http://example.org/");
                          c.dopisz(".");
                        }}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The list has no Start() either, so even StartText must not be called: the result has to equal
// that of a composer nobody has touched.
TEST(PlayTextTest, AnEmptyTableWritesNothing) {
  Composer played;
  PlayText({}, played);
  ExpectSameText(played, Composer());
}

}  // namespace
}  // namespace infowin
