// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/composer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/raster/colors.h"
#include "common/text/font.h"

namespace infowin {
namespace {

using common::fsBold;
using common::fsItalic;
using common::fsStrikeOut;
using common::fsUnderline;

// A composer whose box already has a window (one run written), with the
// insertion height set to `height` twips on the baseline.
Composer WithPendingHeight(int height) {
  Composer c;
  c.dopisz("x");
  RunFormat format;
  format.height = height;
  format.offset = 0;
  c.RichEdit1.SetSelectionFormat(format, FormatMask::kHeight | FormatMask::kOffset);
  EXPECT_EQ(c.RichEdit1.InsertionFormat().height, height);
  return c;
}

struct IndexCase {
  const char* name;
  int start;
  std::vector<int> positions;
  int height;
  int offset;
};

class UstawIndeksTest : public testing::TestWithParam<IndexCase> {};

TEST_P(UstawIndeksTest, HeightAndOffsetOfTheNextRun) {
  const IndexCase& p = GetParam();
  Composer c = WithPendingHeight(p.start);
  for (int position : p.positions) c.ustaw_indeks(position);
  c.dopisz("y");
  const Document text = c.Result();
  ASSERT_EQ(text.paragraphs.size(), 1u);
  ASSERT_EQ(text.paragraphs[0].runs.size(), 2u);
  const RunFormat& run = text.paragraphs[0].runs[1].format;
  EXPECT_EQ(run.height, p.height);
  EXPECT_EQ(run.offset, p.offset);
  // The pending format is what the run got, and the caret did not move.
  EXPECT_EQ(c.RichEdit1.InsertionFormat().height, p.height);
  EXPECT_EQ(c.RichEdit1.SelStart(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UstawIndeksTest,
    testing::Values(IndexCase{"Subscript", 200, {-1}, 140, -42},
                    IndexCase{"SubscriptThenNormal", 200, {-1, 0}, 200, 0},
                    IndexCase{"Superscript", 200, {1}, 140, 42},
                    IndexCase{"SuperscriptThenNormal", 200, {1, 0}, 200, 0},
                    IndexCase{"NormalOnNormalIsNoReset", 200, {0}, 286, 0},
                    IndexCase{"TwoSubscripts", 200, {-1, -1}, 98, -29},
                    IndexCase{"OddHeightSubscript", 195, {-1}, 136, -41},
                    IndexCase{"OddHeightLosesATwip", 195, {-1, 0}, 194, 0},
                    // 205 x 0.7 is 143.4999... in extended precision (143.5 as a double).
                    IndexCase{"ExtendedProductSubscript", 205, {-1}, 143, -43},
                    IndexCase{"ExtendedProductSuperscript", 205, {1}, 143, 43},
                    IndexCase{"SmallestHeightStays", 1, {-1}, 1, 0},
                    IndexCase{"OtherPositionsChangeNothing", 200, {2, -2, 7}, 200, 0}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(UstawIndeks, EveryWholePointSizeRoundTripsExactly) {
  for (int points = 5; points <= 20; ++points) {
    for (int position : {-1, 1}) {
      Composer c = WithPendingHeight(points * 20);
      c.ustaw_indeks(position);
      c.ustaw_indeks(0);
      const RunFormat& format = c.RichEdit1.InsertionFormat();
      EXPECT_EQ(format.height, points * 20) << points << " pt, position " << position;
      EXPECT_EQ(format.offset, 0) << points << " pt, position " << position;
    }
  }
}

TEST(UstawIndeks, RepeatedNormalStopsAtTheBoxLimit) {
  Composer c = WithPendingHeight(200);
  for (int i = 0; i < 100; ++i) c.ustaw_indeks(0);
  EXPECT_EQ(c.RichEdit1.InsertionFormat().height, RichTextBox::kMaxHeight);
}

TEST(UstawIndeks, ScalesANonEmptySelectionAndCollapsesIt) {
  Composer c;
  c.dopisz("abcdef");
  c.ustaw_kolor(common::clRed, 0);
  c.dopisz("ghi");
  // "ef" is automatic colour, "gh" red: the colour is not uniform, so it is
  // left alone; the height is, and both get it with the derived offset.
  c.RichEdit1.SetSelStart(4);
  c.RichEdit1.SetSelLength(4);
  c.ustaw_indeks(-1);
  EXPECT_EQ(c.RichEdit1.SelStart(), 4);
  EXPECT_EQ(c.RichEdit1.SelLength(), 0);
  const std::vector<TextRun> runs = c.Result().paragraphs.at(0).runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "abcd");
  EXPECT_EQ(runs[1].text, "ef");
  EXPECT_EQ(runs[2].text, "gh");
  EXPECT_EQ(runs[3].text, "i");
  EXPECT_EQ(runs[0].format.height, 200);
  EXPECT_EQ(runs[1].format.height, 140);
  EXPECT_EQ(runs[1].format.offset, -42);
  EXPECT_TRUE(runs[1].format.IsAutoColor());
  EXPECT_EQ(runs[2].format.height, 140);
  EXPECT_EQ(runs[2].format.offset, -42);
  EXPECT_FALSE(runs[2].format.IsAutoColor());
  EXPECT_EQ(runs[2].format.color, common::clRed);
  EXPECT_EQ(runs[3].format.height, 200);
}

TEST(Composer, FormatCallsBeforeTheFirstRunAreDropped) {
  Composer c;
  c.ustaw_czcionke(2, "Symbol", 10);
  c.ustaw_kolor(common::clRed, fsBold | fsItalic);
  EXPECT_FALSE(c.RichEdit1.HandleAllocated());
  c.dopisz("first");
  c.ustaw_kolor(common::clBlack, 0);
  c.dopisz("second");
  c.ustaw_kolor(common::clWindowText, fsUnderline);
  c.dopisz("third");
  const std::vector<TextRun> runs = c.Result().paragraphs.at(0).runs;
  ASSERT_EQ(runs.size(), 3u);
  const RunFormat box_default{"Times New Roman", 238, 200, 0, common::clWindowText, 0};
  EXPECT_EQ(runs[0].format, box_default);
  RunFormat black = box_default;
  black.color = common::clBlack;
  EXPECT_EQ(runs[1].format, black);
  RunFormat automatic = box_default;
  automatic.effects = fsUnderline;
  EXPECT_EQ(runs[2].format, automatic);
}

TEST(Composer, BoxFontFollowsTheDisplayDensity) {
  // At 120 pixels per inch the form's 13-pixel font is 8 points; the first
  // ustaw_czcionke makes it 10 points before the box has a window.
  RichTextBox::Options options;
  options.pixels_per_inch = 120;
  Composer without(options);
  without.dopisz("a");
  EXPECT_EQ(without.Result().paragraphs[0].runs[0].format.height, 160);

  Composer with(options);
  with.ustaw_czcionke(238, "Times New Roman", 10);
  EXPECT_EQ(with.RichEdit1.Font().Height, -17);
  with.dopisz("a");
  EXPECT_EQ(with.Result().paragraphs[0].runs[0].format.height, 200);
  // At 96 pixels per inch the same call changes nothing.
  Composer standard;
  standard.ustaw_czcionke(238, "Times New Roman", 10);
  EXPECT_EQ(standard.RichEdit1.Font().Height, -13);
}

// Font.Size := points for every int: the font's pixel height is
// -MulDiv(points, ppi, 72) (-1 when that overflows, the negation saturating)
// and the default format's height is the font's size in points times 20,
// kept within 1 .. kMaxHeight twips.
struct FontSizeCase {
  int pixels_per_inch;
  int points;
  int font_height;     // pixels
  int default_height;  // twips
};

TEST(RichTextBox, FontSizeIsDefinedForEveryInt) {
  const std::vector<FontSizeCase> cases = {
      {96, INT_MIN, 1, 1},
      {96, INT_MIN + 1, 1, 1},
      {96, -1610612736, INT_MAX, 1},  // MulDiv gives INT_MIN exactly
      {96, -1, 1, 1},
      {96, 0, 0, 1},
      {96, 1, -1, 20},
      {96, 10, -13, 200},
      {96, 107374183, -143165577, RichTextBox::kMaxHeight},
      {96, INT_MAX, 1, 1},
      {120, INT_MIN, 1, 1},
      {120, INT_MIN + 1, 1, 1},
      {120, -1, 2, 1},
      {120, 0, 0, 1},
      {120, 1, -2, 20},
      {120, 10, -17, 200},
      {120, 107374183, -178956972, RichTextBox::kMaxHeight},
      {120, INT_MAX, 1, 1},
  };
  for (const FontSizeCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.points << " pt at " << test.pixels_per_inch << " ppi");
    RichTextBox::Options options;
    options.pixels_per_inch = test.pixels_per_inch;
    // Before the window exists the font changes; the window takes it.
    RichTextBox before(options);
    before.SetFontSize(test.points);
    EXPECT_EQ(before.Font().Height, test.font_height);
    before.HandleNeeded();
    EXPECT_EQ(before.DefaultFormat().height, test.default_height);
    // Afterwards the change rewrites the default format at once.
    RichTextBox after(options);
    after.HandleNeeded();
    after.SetFontSize(test.points);
    EXPECT_EQ(after.Font().Height, test.font_height);
    EXPECT_EQ(after.DefaultFormat().height, test.default_height);
  }
}

TEST(RichTextBox, FontSizeRewritesTheDefaultOnlyWhenThePixelHeightChanges) {
  RichTextBox box;
  box.HandleNeeded();
  box.SelAttributes().SetCharset(2);
  // 10 points is the form's 13 pixels: nothing changes, the pending
  // character set stays.
  box.SetFontSize(10);
  EXPECT_EQ(box.InsertionFormat().charset, 2);
  // 12 points is 16 pixels: the default format is rewritten from the font
  // and, the box being empty, becomes the insertion format.
  box.SetFontSize(12);
  EXPECT_EQ(box.DefaultFormat().height, 240);
  EXPECT_EQ(box.InsertionFormat(), box.DefaultFormat());
  EXPECT_EQ(box.InsertionFormat().charset, 238);
}

TEST(Composer, TextStartsInTheSystemCharacterSetUntilUstawCzcionke) {
  RichTextBox::Options options;
  options.system_charset = 0;
  Composer c(options);
  c.ustaw_czcionke(238, "Times New Roman", 10);
  c.dopisz("a");
  c.ustaw_czcionke(238, "Times New Roman", 10);
  c.dopisz("b");
  const std::vector<TextRun> runs = c.Result().paragraphs.at(0).runs;
  EXPECT_EQ(runs[0].format.charset, 0);
  EXPECT_EQ(runs[1].format.charset, 238);
  EXPECT_EQ(c.RichEdit1.Font().Charset, 0);
}

struct StyleCase {
  common::TFontStyles before;
  common::TFontStyles style;
};

TEST(UstawKolor, StyleSetsAllFourEffectsAtOnce) {
  const std::vector<StyleCase> cases = {
      {0, 6},       // italic and underline only
      {fsBold, 0},  // plain after bold
      {fsBold | fsStrikeOut, fsItalic | fsUnderline},
      {0, fsBold | fsItalic | fsUnderline | fsStrikeOut},
      {fsBold | fsItalic | fsUnderline | fsStrikeOut, fsStrikeOut},
  };
  for (const StyleCase& test : cases) {
    Composer c;
    c.dopisz("a");
    c.ustaw_kolor(common::clGreen, test.before);
    c.dopisz("b");
    c.ustaw_kolor(common::clBlue, test.style);
    c.dopisz("c");
    const std::vector<TextRun> runs = c.Result().paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].format.effects, test.before);
    EXPECT_EQ(runs[2].format.effects, test.style) << int(test.before) << " -> " << int(test.style);
    EXPECT_EQ(runs[2].format.color, common::clBlue);
    EXPECT_EQ(runs[2].format.height, 200);
  }
}

TEST(UstawKolor, WindowTextIsAutomaticEveryOtherColourIsFixed) {
  struct ColorCase {
    common::TColor given;
    common::TColor kept;  // clWindowText: automatic colour
  };
  const std::vector<ColorCase> cases = {
      {common::clWindowText, common::clWindowText},
      {common::clBlack, common::clBlack},
      {common::clFuchsia, common::clFuchsia},
      // Another system colour is fixed at what it shows.
      {common::clBtnFace, common::RGB(240, 240, 240)},
  };
  for (const ColorCase& test : cases) {
    Composer c;
    c.dopisz("a");
    c.ustaw_kolor(common::clRed, 0);
    c.dopisz("b");
    c.ustaw_kolor(test.given, 0);
    c.dopisz("c");
    const RunFormat run = c.Result().paragraphs.at(0).runs.at(2).format;
    EXPECT_EQ(run.color, test.kept) << std::hex << test.given;
    EXPECT_EQ(run.IsAutoColor(), test.given == common::clWindowText) << std::hex << test.given;
  }
}

TEST(UstawCzcionke, KeepsThePendingSubscriptHeight) {
  Composer c;
  c.dopisz("a");
  c.ustaw_indeks(-1);
  c.ustaw_czcionke(2, "Symbol", 10);
  c.dopisz("w");
  const RunFormat run = c.Result().paragraphs.at(0).runs.at(1).format;
  EXPECT_EQ(run.height, 140);
  EXPECT_EQ(run.offset, -42);
  EXPECT_EQ(run.face, "Symbol");
  EXPECT_EQ(run.charset, 2);
}

TEST(UstawCzcionke, CutsTheFaceNameTo31Characters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Times New Roman", "Times New Roman"},
      {std::string(31, 'a'), std::string(31, 'a')},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"},
      {std::string(30, 'x') + "ąę", std::string(30, 'x') + "ą"},
  };
  for (const auto& [face, kept] : cases) {
    Composer c;
    c.dopisz("a");
    c.ustaw_czcionke(238, face, 10);
    c.dopisz("b");
    EXPECT_EQ(c.Result().paragraphs.at(0).runs.at(1).format.face, kept);
  }
}

TEST(LinesAdd, BeginsParagraphsInThePreviousRunsFormat) {
  Composer c;
  c.dopisz("one ");
  c.ustaw_kolor(common::clRed, fsBold);
  c.dopisz("red");
  c.RichEdit1.LinesAdd("two ");
  c.dopisz("more");
  c.RichEdit1.LinesAdd("");
  c.dopisz("three");
  EXPECT_EQ(c.RichEdit1.Text(), "one red\rtwo more\rthree");
  EXPECT_EQ(c.RichEdit1.SelStart(), c.RichEdit1.TextLength());
  const Document text = c.Result();
  ASSERT_EQ(text.paragraphs.size(), 3u);
  EXPECT_EQ(text.paragraphs[1].Text(), "two more");
  EXPECT_EQ(text.paragraphs[1].runs[0].format.color, common::clRed);
  EXPECT_EQ(text.paragraphs[1].runs[0].format.effects, fsBold);
  ASSERT_EQ(text.paragraphs[2].runs.size(), 1u);
  EXPECT_EQ(text.paragraphs[2].runs[0].text, "three");
  EXPECT_EQ(text.PlainText(), "one red\ntwo more\nthree");
}

TEST(LinesAdd, OnAnEmptyLastLineGoesBeforeTheBreak) {
  Composer c;
  c.RichEdit1.LinesAdd("first");  // the box is empty
  EXPECT_EQ(c.RichEdit1.Text(), "first\r");
  c.RichEdit1.LinesAdd("second");  // its last line is empty
  EXPECT_EQ(c.RichEdit1.Text(), "first\rsecond\r");
  EXPECT_EQ(c.RichEdit1.SelStart(), c.RichEdit1.TextLength());
  EXPECT_EQ(c.Result().paragraphs.size(), 3u);
}

TEST(RichTextBox, MovingTheCaretTakesTheFormatBeforeIt) {
  Composer c;
  c.dopisz("ab");
  c.ustaw_kolor(common::clRed, 0);
  // A collapse that does not move the caret keeps the pending colour.
  c.RichEdit1.SetSelLength(0);
  EXPECT_FALSE(c.RichEdit1.InsertionFormat().IsAutoColor());
  // Moving it takes the format of the character before it.
  c.RichEdit1.SetSelStart(1);
  EXPECT_TRUE(c.RichEdit1.InsertionFormat().IsAutoColor());
  c.dopisz("X");
  EXPECT_EQ(c.RichEdit1.Text(), "aXb");
  EXPECT_TRUE(c.Result().paragraphs[0].runs[1].format.IsAutoColor());
}

TEST(RichTextBox, SelectionFormatExchange) {
  RichTextBox box;
  RunFormat format;
  format.height = 12345;
  // No window yet: nothing is read and nothing is written.
  EXPECT_EQ(box.GetSelectionFormat(format), FormatMask::kNone);
  EXPECT_EQ(format.height, 12345);
  box.SetSelectionFormat(format, FormatMask::kAll);
  EXPECT_EQ(box.InsertionFormat().height, 200);
  box.HandleNeeded();
  // Read and written back unchanged: the format stays the same.
  const RunFormat before = box.InsertionFormat();
  EXPECT_EQ(box.GetSelectionFormat(format), FormatMask::kAll);
  EXPECT_EQ(format.height, 200);
  EXPECT_EQ(format.face, "Times New Roman");
  EXPECT_TRUE(format.IsAutoColor());
  box.SetSelectionFormat(format, FormatMask::kAll);
  EXPECT_EQ(box.InsertionFormat(), before);
  // Only the named attributes are written.
  format.charset = 2;
  format.height = 80;
  box.SetSelectionFormat(format, FormatMask::kCharset);
  EXPECT_EQ(box.InsertionFormat().charset, 2);
  EXPECT_EQ(box.InsertionFormat().height, 200);
}

TEST(RichTextBox, NewLinesBecomeParagraphBreaksAndBadUtf8IsReplaced) {
  Composer c;
  c.dopisz("a\r\nb\nc\xff");
  EXPECT_EQ(c.RichEdit1.Text(), "a\rb\rc\xEF\xBF\xBD");
  EXPECT_EQ(c.Result().paragraphs.size(), 3u);
}

}  // namespace
}  // namespace infowin
