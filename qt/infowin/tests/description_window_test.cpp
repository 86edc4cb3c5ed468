// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/description_window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "infowin/banner.h"
#include "infowin/composer.h"
#include "infowin/program_info.h"
#include "qt/infowin/about_window.h"
#include "qt/infowin/info_windows.h"
#include "window_test_support.h"

namespace infowin::qt {
namespace {

using testing_support::ExpectInPlace;
using testing_support::FirstTestProgram;
using testing_support::LayoutCase;
using testing_support::OnceOpen;
using testing_support::SecondTestProgram;
using testing_support::Snapshot;
using testing_support::WriteSampleText;

// Checks the Description window: its layout, how a composed document appears in the text box, its
// link, keyboard and accessibility behaviour, and its modal life. Writers fill a Composer,
// ComposeText turns that into a Document, and the tests compare the box with the plain text worked
// out from this Document or with rendered pixels. The link tests swap the process-wide open-URL
// hook for one that records calls and put the old one back. The modal test passes its steps to
// OnceOpen before ShowDescription, which blocks until the window closes.
Document SampleText() { return ComposeText(WriteSampleText); }

// A record whose Description text is `write`.
ProgramInfo WithText(TextWriter write) {
  // A copy of the first record, so titles, addresses and layout stay valid and only the text
  // differs.
  ProgramInfo info = FirstTestProgram();
  info.write_description = std::move(write);
  return info;
}

// Six paragraphs of formulas with Greek letters, longer than the box.
void WriteLongText(Composer& c) {
  // Writes one letter in the Symbol font and then returns to the text font, as otherwise the rest
  // of the formula would stay in Symbol. The box shows "w" as ω and "j" as ϕ.
  const auto greek = [&c](const char* letter) {
    c.ustaw_czcionke(2, "Symbol", 10);
    c.dopisz(letter);
    c.ustaw_czcionke(238, "Times New Roman", 10);
  };
  c.ustaw_czcionke(238, "Times New Roman", 10);
  c.ustaw_kolor(common::clBlack, 0);
  for (int paragraph = 1; paragraph <= 6; ++paragraph) {
    const std::string opening = "Akapit " + std::to_string(paragraph) + ": U(t)=U";
    // The first paragraph continues the document's opening one, while LinesAdd starts a new one
    // for each of the others. Together they give the six blocks that are counted later.
    if (paragraph == 1) {
      c.dopisz(opening);
    } else {
      c.RichEdit1.LinesAdd(opening);
    }
    // The index setting holds until it is changed, so it goes back to 0 right after the subscript;
    // without that the rest of the paragraph would be lowered too.
    c.ustaw_indeks(-1);
    c.dopisz("0");
    c.ustaw_indeks(0);
    c.dopisz("sin(");
    greek("w");
    c.dopisz("t-");
    greek("j");
    c.dopisz(") . ");
    // Repeated so that each paragraph wraps over several lines and the six together overflow the
    // box, which the scroll bar check relies on.
    for (int i = 0; i < 6; ++i) c.dopisz("Zdanie, ktore wypelnia wiersz po wierszu tego pola. ");
  }
}

// The plain text the box must show for a document.
QString ExpectedPlainText(const Document& text) {
  QStringList paragraphs;
  for (const Paragraph& paragraph : text.paragraphs) {
    QString shown;
    // The stored text of a Symbol run differs from what is displayed, so the shown form of each
    // run is joined, not the raw one.
    for (const TextRun& run : paragraph.runs) shown += ShownText(run);
    paragraphs << shown;
  }
  // QTextEdit::toPlainText puts a line feed between blocks and none after the last, and the join
  // does the same.
  return paragraphs.join('\n');
}

// The document drawn on white, laid out as it is.
QImage Render(QTextDocument* document) {
  // The size follows from the text width already set on the document, so two documents can be
  // compared only when their widths agree.
  const QSize size = document->size().toSize();
  // At least one pixel each way, because a QPainter cannot draw on a null image.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  document->drawContents(&painter);
  return image;
}

// The value of one of the text attributes assistive technology reads at
// `offset` of the box ("text-position" is "sub", "super" or "baseline"),
// and the range of text the attributes hold for.
struct Attribute {
  QString value;
  // The end is exclusive. Both stay at -1 when the box offers no text interface, so a comparison
  // with a real range then fails.
  int start = -1, end = -1;
};

Attribute AttributeAt(QTextEdit* box, int offset, const QString& name) {
  QAccessibleInterface* box_interface = QAccessible::queryAccessibleInterface(box);
  Attribute attribute;
  if (box_interface == nullptr || box_interface->textInterface() == nullptr) return attribute;
  const QString all =
      box_interface->textInterface()->attributes(offset, &attribute.start, &attribute.end);
  // The attributes come as "name:value" pairs separated by semicolons. Taking everything after the
  // first colon keeps a value whole even if it contains colons itself; "text-position:sub" gives
  // "sub".
  for (const QString& pair : all.split(';', Qt::SkipEmptyParts)) {
    if (pair.section(':', 0, 0) == name) attribute.value = pair.section(':', 1);
  }
  return attribute;
}

// Shows the window as the active one, so its controls take the keyboard focus.
void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  // A failed ASSERT leaves only this helper; the calling test runs on, with the failure recorded.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The first fragment of the box holding `text` (neighbours of the same
// format share a fragment), searching from the given paragraph on.
QTextFragment FindFragment(QTextDocument* document, const QString& text, int block_number = 0) {
  // Paragraphs are searched in order, so a partial match in an earlier paragraph wins over an
  // exact one in a later paragraph.
  for (QTextBlock block = document->findBlockByNumber(block_number); block.isValid();
       block = block.next()) {
    // Whole-fragment matches come first: "0" must find the subscript itself and not a longer
    // fragment that happens to contain the digit.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text() == text) return it.fragment();
    }
    // Needed for text that shares its format with its neighbours: "ω" has no fragment of its own
    // and is found inside "sinωt and at".
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().contains(text)) return it.fragment();
    }
  }
  // An invalid fragment with empty text, so a check on its text or format fails without a crash.
  return {};
}

TEST(DescriptionWindow, EveryControlInItsPlace) {
  // The places the record sets follow it; the others are the same for all.
  const std::vector<LayoutCase> cases = {
      {FirstTestProgram(),
       {{"Label2", 8, 295, 142, 14, false},
        {"Image1", 0, -3, 54, 285, true},
        {"Label3", 314, 284, 99, 28, false},
        {"OKButton", 199, 284, 75, 25, true},
        {"RichEdit1", 60, 53, 353, 204, true},
        {"StaticText8", 56, 263, 47, 17, false},
        {"StaticText2", 281, 17, 95, 30, false},
        {"StaticText1", 60, 29, 150, 18, false}}},
      {SecondTestProgram(),
       {{"StaticText2", 307, 17, 95, 30, false},
        {"StaticText1", 60, 29, 212, 18, false},
        {"Label3", 314, 284, 99, 28, false}}},
  };
  for (const LayoutCase& test : cases) {
    Tform3 form(nullptr, test.info);
    SCOPED_TRACE(test.info.title);
    EXPECT_EQ(form.windowTitle(), "Opis programu");
    EXPECT_EQ(form.objectName(), "form3");
    EXPECT_EQ(form.size(), QSize(421, 317));
    // The window has a fixed size, which is what allows the places below to be compared in exact
    // pixels.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    ExpectInPlace(form, test.places);
    // The title is short: its label keeps the record's width.
    EXPECT_EQ(form.StaticText1->width(), test.info.layout.title_width);
    EXPECT_EQ(form.StaticText1->text(), QString::fromStdString(test.info.title));
    EXPECT_EQ(form.StaticText2->text(), "ORBELA");
    EXPECT_EQ(form.StaticText8->text(), "Freeware");
    EXPECT_EQ(form.Label2->text(), QString::fromStdString(test.info.author_address));
    EXPECT_EQ(form.Label3->text(), QString::fromStdString(test.info.copyright));
    // Both records are expected to show the same sample text; only the titles, addresses and
    // places differ between them.
    EXPECT_EQ(form.RichEdit1->toPlainText(), ExpectedPlainText(SampleText()));
  }
}

TEST(DescriptionWindow, ControlSettings) {
  Tform3 form(nullptr, FirstTestProgram());
  EXPECT_EQ(form.Label2->toolTip(), "Połącz się ze stroną internetową");
  EXPECT_TRUE(form.Label2->font().underline());
  // The link keeps the ordinary arrow and does not switch to a pointing hand.
  EXPECT_EQ(form.Label2->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(form.StaticText8->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(form.StaticText2->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_TRUE(form.StaticText2->font().bold());
  EXPECT_TRUE(form.StaticText1->font().bold());
  EXPECT_TRUE(form.Label3->wordWrap());
  EXPECT_TRUE(form.Label3->alignment() & Qt::AlignRight);
  EXPECT_TRUE(form.OKButton->isDefault());
  EXPECT_EQ(form.OKButton->text(), "OK");
  EXPECT_TRUE(form.RichEdit1->isReadOnly());
  EXPECT_EQ(form.RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(form.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
  // The window opens with the focus on OK, so this makes the text box the first stop of the Tab
  // key.
  EXPECT_EQ(form.OKButton->nextInFocusChain(), form.RichEdit1);
}

TEST(DescriptionWindow, ShowsEachRunInItsFormat) {
  Tform3 form(nullptr, FirstTestProgram());
  QTextDocument* document = form.RichEdit1->document();
  EXPECT_EQ(form.RichEdit1->toPlainText(), "U(t)=U0sinωt and at2\nSecond green");

  // This fragment ends before the 0, because the subscript's different format starts a new one.
  const QTextCharFormat normal = FindFragment(document, "U(t)=U").charFormat();
  const QTextCharFormat subscript = FindFragment(document, "0").charFormat();
  const QTextCharFormat superscript = FindFragment(document, "2").charFormat();
  const QTextFragment omega_run = FindFragment(document, "ω");
  EXPECT_EQ(omega_run.text(), "sinωt and at");  // same format as its neighbours
  const QTextCharFormat omega = omega_run.charFormat();
  // The search starts at block 1, the second paragraph, since blocks are counted from 0.
  const QTextCharFormat green = FindFragment(document, "green", 1).charFormat();
  // At 96 pixels per inch 10 points are 10 * 96 / 72 = 13.3 pixels, shown as 13; the 7 points of
  // the index runs are 9.3, shown as 9.
  EXPECT_EQ(normal.font().pixelSize(), 13);  // 10 points
  EXPECT_EQ(normal.font().family(), "Liberation Serif");
  EXPECT_EQ(normal.baselineOffset(), 0);
  EXPECT_EQ(normal.verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(subscript.font().pixelSize(), 9);  // 7 points
  // A negative offset lowers the run and a positive one raises it. The offset does the moving,
  // while the vertical alignment checked next to it marks the run for assistive technology.
  EXPECT_LT(subscript.baselineOffset(), 0);
  EXPECT_EQ(subscript.verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(superscript.font().pixelSize(), 9);
  EXPECT_GT(superscript.baselineOffset(), 0);
  EXPECT_EQ(superscript.verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(omega.font().pixelSize(), 13);
  EXPECT_EQ(omega.font().family(), "Liberation Serif");
  // With no brush in the format the text takes the palette's colour, so it follows the theme; an
  // explicit black would not.
  EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));  // automatic colour
  EXPECT_EQ(green.foreground().color(), QColor(0, 128, 0));
  EXPECT_TRUE(green.font().bold());
  EXPECT_FALSE(green.font().italic());
}

TEST(DescriptionWindow, IndexRunsSitAtTheirOffsets) {
  // "0" on the baseline, as a subscript, and as a superscript.
  Tform3 form(nullptr, WithText([](Composer& c) {
                // The spaces between the three zeros leave empty pixel columns, by which the scan
                // below tells the glyphs apart.
                c.dopisz("0 ");
                c.ustaw_indeks(-1);
                c.dopisz("0");
                c.ustaw_indeks(0);
                c.dopisz("  ");
                c.ustaw_indeks(1);
                c.dopisz("0");
                c.ustaw_indeks(0);
              }));
  form.show();
  // Lets the pending layout finish, so that the document has its final width before it is drawn.
  QApplication::processEvents();
  const QImage image = Render(form.RichEdit1->document());
  // The lowest inked row of each glyph, left to right.
  std::vector<int> bottoms;
  bool in_glyph = false;
  // Scans column by column: a run of columns with ink is one glyph, and an empty column ends it.
  for (int x = 0; x < image.width(); ++x) {
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      // Rows are numbered downwards, so the last dark one found is the lowest. The threshold
      // leaves out the pale pixels of smoothed edges.
      if (qGray(image.pixel(x, y)) < 140) bottom = y;
    }
    // Adds an entry only at the first inked column of a glyph; the next line then deepens it with
    // the glyph's other columns, as a round 0 reaches its lowest row near the middle.
    if (bottom >= 0 && !in_glyph) bottoms.push_back(bottom);
    if (bottom >= 0) bottoms.back() = std::max(bottoms.back(), bottom);
    in_glyph = bottom >= 0;
  }
  // Three entries are needed before they are indexed; touching glyphs would merge and give fewer.
  ASSERT_EQ(bottoms.size(), 3u) << testing::PrintToString(bottoms);
  // 42 twips are 2.8 pixels at 96 pixels per inch: 3 whole pixels, the
  // same distance below the baseline as above it.
  EXPECT_EQ(bottoms[1] - bottoms[0], 3);
  // The superscript ends higher up, so its row number is the smaller one and is subtracted.
  EXPECT_EQ(bottoms[0] - bottoms[2], 3);
}

TEST(DescriptionWindow, IndexRunsReachAssistiveTechnologyAsSubAndSuperscripts) {
  // "U(t)=U0sinωt and at2\nSecond green": the 0 is a subscript, the 2 a
  // superscript.
  Tform3 form(nullptr, FirstTestProgram());
  const QString shown = form.RichEdit1->toPlainText();
  struct Case {
    int offset;
    const char* position;
    int start, end;  // the run the attributes hold for
  };
  // Offsets are searched for, not written out. In this text the 0 is at 6, "sin" starts at 7, the
  // 2 is at 19 and "green" at 28, after the line break at 20.
  const int zero = shown.indexOf("U0") + 1;
  const int two = shown.indexOf("at2") + 2;
  const int sin = shown.indexOf("sin");
  const int green = shown.indexOf("green");
  // Ranges are half-open, so the 0 holds for 6 to 7 and the run from "sin" for 7 to 19. The first
  // two cases ask at both ends of one run and must get the same range.
  const std::vector<Case> cases = {
      {0, "baseline", 0, zero},      {zero - 1, "baseline", 0, zero},
      {zero, "sub", zero, zero + 1}, {sin, "baseline", sin, two},
      {two, "super", two, two + 1},  {green, "baseline", green, green + 5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.offset);
    const Attribute position = AttributeAt(form.RichEdit1, test.offset, "text-position");
    EXPECT_EQ(position.value, test.position);
    EXPECT_EQ(position.start, test.start);
    EXPECT_EQ(position.end, test.end);
  }
}

TEST(DescriptionWindow, SubAndSuperscriptMarksChangeNothingDrawn) {
  // The marks are for assistive technology only: the same text without
  // them comes out pixel for pixel the same, index runs at their own size
  // and offset, every line at its height.
  const std::vector<std::pair<const char*, TextWriter>> texts = {{"sample", WriteSampleText},
                                                                 {"long", WriteLongText}};
  for (const auto& [name, write] : texts) {
    SCOPED_TRACE(name);
    Tform3 form(nullptr, WithText(write));
    form.show();
    QApplication::processEvents();
    QTextDocument* marked = form.RichEdit1->document();
    // Each call makes an independent document with the box's text width, so its lines break at the
    // same places and the drawings can be compared.
    const auto copy = [marked] {
      std::unique_ptr<QTextDocument> document(marked->clone());
      document->setTextWidth(marked->textWidth());
      return document;
    };
    const std::unique_ptr<QTextDocument> unmarked = copy();
    QTextCursor all(unmarked.get());
    // The selection covers the whole document, and merging replaces just the vertical alignment;
    // font sizes, baseline offsets and colours stay as they were.
    all.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setVerticalAlignment(QTextCharFormat::AlignNormal);
    all.mergeCharFormat(normal);
    // Compared apart from the pixels, since a changed line height would shift everything below it.
    EXPECT_EQ(marked->size(), unmarked->size());
    EXPECT_TRUE(Render(marked) == Render(unmarked.get()));
    // Without the box's layout of the index runs Qt would draw them at 2/3
    // of their size.
    const std::unique_ptr<QTextDocument> qt_drawn = copy();
    // This shows that the comparison above can fail: the clone keeps the marks but not the box's
    // own handling of them, so it must look different. If it came out equal, the test would prove
    // nothing.
    EXPECT_FALSE(Render(qt_drawn.get()) == Render(unmarked.get()));
  }
}

TEST(DescriptionWindow, ShowsTheWholeTextOnceWithGreekLetters) {
  const Document text = ComposeText(WriteLongText);
  Tform3 form(nullptr, WithText(WriteLongText));
  const QString shown = form.RichEdit1->toPlainText();
  EXPECT_EQ(shown, ExpectedPlainText(text));
  EXPECT_EQ(form.RichEdit1->document()->blockCount(), 6);
  EXPECT_TRUE(shown.contains("Akapit 2: U(t)=U0sin(ωt-ϕ) . "));
  // A text appended twice, or written again when the window is built, would show up as a second
  // "Akapit 1".
  EXPECT_EQ(shown.count("Akapit 1"), 1);
  // Longer than the box: the vertical scroll bar reaches the rest.
  form.show();
  // The scroll range is worked out during layout, so it is read only after the events have been
  // processed.
  QApplication::processEvents();
  EXPECT_GT(form.RichEdit1->verticalScrollBar()->maximum(), 0);
  // The reader starts at the top, even though the text was built up towards its end.
  EXPECT_EQ(form.RichEdit1->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form.RichEdit1->horizontalScrollBar()->maximum(), 0);
  Snapshot(&form, "description_long");
}

TEST(InfoWindows, AWordLongerThanALineBreaksAtTheRightEdge) {
  // The address is a setting: however long, nothing may run past the edge
  // of a box that has no horizontal scroll bar.
  const std::string word = "https://www.example.org/" + std::string(150, 'x');
  Tform3 description(nullptr,
                     WithText([&word](Composer& c) { c.dopisz("Adres: " + word + " koniec"); }));
  Tform2 about(nullptr, SecondTestProgram());
  // The notice comes from the record, so the long word is put straight into the box; the wrapping
  // under test is a setting of the box.
  about.Memo1->setPlainText(QString::fromStdString("Adres: " + word));
  const std::vector<std::pair<QAbstractScrollArea*, QTextDocument*>> boxes = {
      {description.RichEdit1, description.RichEdit1->document()},
      {about.Memo1, about.Memo1->document()}};
  for (const auto& [box, document] : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    // Both boxes need their real viewport width, which they get once their window is shown and
    // laid out.
    box->window()->show();
    QApplication::processEvents();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (int i = 0; i < block.layout()->lineCount(); ++i, ++lines) {
        // The natural width is what the text of the line really takes up, so a word running past
        // the edge is caught even where the line itself was given the right width.
        EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), box->viewport()->width());
      }
    }
    // The word has 174 characters. Fewer than three lines would mean that it was cut off or never
    // wrapped, and the width check alone would not notice lines missing.
    EXPECT_GE(lines, 3);
  }
}

// A record and whether its link target equals the address shown as the caption. The first record
// has two different addresses, which proves that a click opens the target and not the caption.
struct LinkCase {
  ProgramInfo info;
  bool same_as_caption;
};

TEST(DescriptionWindow, LinkOpensTheTargetAddress) {
  for (const LinkCase& test :
       {LinkCase{FirstTestProgram(), false}, LinkCase{SecondTestProgram(), true}}) {
    std::vector<QUrl> opened;
    const OpenUrlHook previous =
        SetOpenUrlHook([&opened](const QUrl& url) { opened.push_back(url); });
    {
      Tform3 form(nullptr, test.info);
      form.show();
      QTest::mouseClick(form.Label2, Qt::LeftButton);
      // A press elsewhere released over the label is not a click.
      QTest::mouseRelease(form.Label2, Qt::LeftButton);
    }
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the hook refers
    // to the local list, which would then be gone.
    SetOpenUrlHook(previous);
    const ProgramInfo& info = test.info;
    // One entry for the full click; the lone release after it must add none.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString().toStdString(), info.link_target);
    EXPECT_EQ(opened[0].toString().toStdString() == info.author_address, test.same_as_caption);
  }
}

TEST(DescriptionWindow, TabReachesTheLinkAfterTheTextBox) {
  Tform3 form(nullptr, FirstTestProgram());
  ShowActive(&form);
  // Every later step counts Tab presses from OK, so the test stops if the focus starts elsewhere.
  ASSERT_EQ(QApplication::focusWidget(), form.OKButton);
  // The link and a margin of two pixels around it, where its focus frame goes.
  const auto surroundings = [&form] {
    // The grab is taken from the form, because the frame lies outside the label's own rectangle.
    // Pixel (0, 0) of the image is therefore two pixels up and left of the label.
    return form.grab(form.Label2->geometry().adjusted(-2, -2, 2, 2)).toImage();
  };
  // Reference pictures, taken while OK has the focus; the later ones are compared with them.
  const QImage unfocused = surroundings();
  const QImage unfocused_text = form.Label2->grab().toImage();
  // Taking the focus does not move the text: it sits where a plain label
  // (one that cannot take the focus) puts it.
  QLabel plain(form.Label2->text(), &form);
  plain.setFont(form.Label2->font());
  plain.setGeometry(form.Label2->geometry());
  // The same font and rectangle, so any difference would come from the link's own way of drawing
  // its text.
  EXPECT_EQ(plain.grab().toImage(), unfocused_text);
  std::vector<QWidget*> order;
  // Three presses make a full round: text box, link and back to OK, so the last picture is again
  // one without the focus.
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget());
    if (order.back() == form.Label2) {
      // A frame in the selection colour around the link, clear of its text.
      const QImage focused = surroundings();
      const QColor highlight = form.Label2->palette().color(QPalette::Highlight);
      // Two opposite corners of the grabbed area, where a frame around the link has its outermost
      // pixels.
      EXPECT_EQ(focused.pixelColor(0, 0), highlight);
      EXPECT_EQ(focused.pixelColor(focused.width() - 1, focused.height() - 1), highlight);
      // One pixel further in nothing has changed, so the frame is one pixel thick and a gap of one
      // pixel remains before the label.
      EXPECT_EQ(focused.pixelColor(1, 1), unfocused.pixelColor(1, 1));
      EXPECT_EQ(form.Label2->grab().toImage(), unfocused_text);
      Snapshot(&form, "description_link_focus");
    }
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{form.RichEdit1, form.Label2, form.OKButton}));
  // Without the focus the link looks as it always did.
  EXPECT_EQ(surroundings(), unfocused);
  QTest::keyClick(form.OKButton, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), form.Label2);
  // A click opens the link without taking the focus.
  const OpenUrlHook previous = SetOpenUrlHook([](const QUrl&) {});
  // Shift+Tab has just left the focus on the link, so it is moved away first; otherwise the check
  // at the end could not tell whether the click took it.
  form.OKButton->setFocus();
  QTest::mouseClick(form.Label2, Qt::LeftButton);
  SetOpenUrlHook(previous);
  EXPECT_EQ(QApplication::focusWidget(), form.OKButton);
}

TEST(DescriptionWindow, EnterOrSpaceOnTheLinkOpensItOnceAndKeepsTheWindowOpen) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int repeats;  // auto-repeated presses while the key is held down
    int opened;
  };
  const std::vector<Case> cases = {
      {"Return", Qt::Key_Return, Qt::NoModifier, 0, 1},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
      {"Space", Qt::Key_Space, Qt::NoModifier, 0, 1},
      {"Return held down", Qt::Key_Return, Qt::NoModifier, 3, 1},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, 0},
      {"a letter", Qt::Key_A, Qt::NoModifier, 0, 0},
  };
  // In this record caption and target differ, so opening the wrong one of the two would be
  // noticed.
  const ProgramInfo info = FirstTestProgram();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<QUrl> opened;
    const OpenUrlHook previous =
        SetOpenUrlHook([&opened](const QUrl& url) { opened.push_back(url); });
    Tform3 form(nullptr, info);
    ShowActive(&form);
    // The link gets the focus the way the keyboard gives it, since a click does not.
    form.Label2->setFocus(Qt::TabFocusReason);
    QTest::keyPress(form.Label2, test.key, test.modifiers);
    for (int i = 0; i < test.repeats; ++i) {
      // The last argument marks the event as an auto-repeat, as the system sends while a key is
      // held. It goes straight to the label, and these presses must not open the address again.
      QKeyEvent repeat(QEvent::KeyPress, test.key, test.modifiers, QString(), true);
      QApplication::sendEvent(form.Label2, &repeat);
    }
    QTest::keyRelease(form.Label2, test.key, test.modifiers);
    SetOpenUrlHook(previous);
    // With Return held down there are four presses in all, of which just the first counts.
    ASSERT_EQ(opened.size(), static_cast<std::size_t>(test.opened));
    // Only the fixed target address, not the caption's.
    for (const QUrl& url : opened) EXPECT_EQ(url.toString().toStdString(), info.link_target);
    // Neither Enter nor Escape closes the window while the link has the focus.
    EXPECT_TRUE(form.isVisible());
    // The window's default button is OK, so an Enter that the link did not keep for itself would
    // accept the dialog.
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(QApplication::focusWidget(), form.Label2);
  }
}

TEST(DescriptionWindow, TheLinkIsALinkForAssistiveTechnology) {
  const ProgramInfo info = FirstTestProgram();
  Tform3 form(nullptr, info);
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form.Label2);
  // The pointer is null when accessibility offers nothing for the control, so the test must stop
  // before using it.
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->role(), QAccessible::Link);
  EXPECT_EQ(link->text(QAccessible::Name), QString::fromStdString(info.author_address));
  EXPECT_EQ(link->text(QAccessible::Description), "Połącz się ze stroną internetową");
  EXPECT_TRUE(link->state().focusable);
  QAccessibleActionInterface* actions = link->actionInterface();
  ASSERT_NE(actions, nullptr);
  // Screen readers activate a control through its named actions, so the press action has to be
  // listed as well as work.
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  std::vector<QUrl> opened;
  const OpenUrlHook previous =
      SetOpenUrlHook([&opened](const QUrl& url) { opened.push_back(url); });
  // Calls the action as assistive technology would, with no mouse or key event; it must reach the
  // same hook exactly once.
  actions->doAction(QAccessibleActionInterface::pressAction());
  SetOpenUrlHook(previous);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString().toStdString(), info.link_target);
}

TEST(InfoWindows, ControlsHavePolishNames) {
  const ProgramInfo info = FirstTestProgram();
  Tform3 description(nullptr, info);
  Tform2 about(nullptr, info);
  // Groups the controls by their role, because the two windows number them differently: the title
  // is StaticText1 in one and StaticText2 in the other, and the series label is the reverse.
  struct Window {
    const char* caption;
    QWidget* text_box;
    const char* text_box_name;
    QLabel *banner, *title, *series, *freeware, *copyright;
    QPushButton* ok;
  };
  const std::vector<Window> windows = {
      {"Opis programu", description.RichEdit1, "Opis programu", description.Image1,
       description.StaticText1, description.StaticText2, description.StaticText8,
       description.Label3, description.OKButton},
      {"O programie", about.Memo1, "Informacja o programie", about.Image1, about.StaticText2,
       about.StaticText1, about.StaticText8, about.Label2, about.OKButton},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.caption);
    std::vector<std::pair<QWidget*, QString>> names = {
        {window.text_box, window.text_box_name},
        {window.banner, "Baner: postać wskazująca tablicę"},
        {window.title, "Tytuł programu: Alfa"},
        {window.series, "Seria: ORBELA"},
        {window.freeware, "Freeware: program bezpłatny"},
        {window.copyright, "Prawa autorskie: © Autor 2001-2002"},
        {window.ok, "OK"}};
    // The struct holds a plain QWidget pointer, and the scroll bars are reached through the scroll
    // area class that both boxes share.
    auto* scroll_area = qobject_cast<QAbstractScrollArea*>(window.text_box);
    ASSERT_NE(scroll_area, nullptr);
    names.emplace_back(scroll_area->verticalScrollBar(), "Przewijanie w pionie");
    // Named although both boxes switch this bar off, since the object still exists and can be
    // queried.
    names.emplace_back(scroll_area->horizontalScrollBar(), "Przewijanie w poziomie");
    for (const auto& [control, name] : names) {
      SCOPED_TRACE(control->objectName().toStdString());
      QAccessibleInterface* control_interface = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(control_interface, nullptr);
      EXPECT_EQ(control_interface->text(QAccessible::Name), name);
    }
  }
}

TEST(OpenWebAddress, OnlyPlainWebAddressesReachTheHook) {
  int calls = 0;
  const OpenUrlHook previous = SetOpenUrlHook([&calls](const QUrl&) { ++calls; });
  // Each refusal prints to stderr; capturing it keeps the test output readable and lets the lines
  // be counted.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
  EXPECT_FALSE(OpenWebAddress("javascript:alert(1)"));
  // The scheme is allowed here, but the space makes the host malformed, so the scheme alone does
  // not decide.
  EXPECT_FALSE(OpenWebAddress("http://a b/"));
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 0);
  // One line for each of the three refusals, and none of them reached the hook.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 3);
  // Shows that the hook was in place all along, so the zero calls before it mean something.
  EXPECT_TRUE(OpenWebAddress("https://www.example.org/x"));
  EXPECT_EQ(calls, 1);
  SetOpenUrlHook(previous);
}

TEST(DescriptionWindow, ModalLifecycle) {
  QWidget owner;
  owner.resize(200, 100);
  owner.show();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  // At 5 ms a tick, two waits of 100 ms have room for about 40 ticks; the limit of 10 allows for a
  // slow machine.
  timer.start(5);

  std::vector<QString> texts;
  bool escape_kept_it_open = false;
  bool enter_in_text_kept_it_open = false;
  bool focus_on_ok = false;
  bool centred = false;
  // Runs inside the modal loop, while ShowDescription is still waiting. It records what it sees in
  // the locals outside, because the window is gone once that call returns.
  auto drive = [&](Tform3* form) {
    texts.push_back(form->RichEdit1->toPlainText());
    const QRect screen = form->screen()->geometry();
    const QPoint centre = form->frameGeometry().center();
    // Centres are whole pixels, so an even and an odd size can differ by one when they are halved.
    centred = std::abs(centre.x() - screen.center().x()) <= 1 &&
              std::abs(centre.y() - screen.center().y()) <= 1;
    // Read before any key is sent or the focus moved, since it checks where the window itself put
    // the focus.
    focus_on_ok = form->focusWidget() == form->OKButton;
    QTest::keyClick(form, Qt::Key_Escape);
    escape_kept_it_open = form->isVisible();
    form->RichEdit1->setFocus();
    // With the focus in the text, Enter must not trigger the default button.
    QTest::keyClick(form->RichEdit1, Qt::Key_Return);
    enter_in_text_kept_it_open = form->isVisible();
    // Let the owner's timer tick behind the window, then close with Enter on OK.
    QTimer::singleShot(100, form, [form] {
      // The text box still has the focus from the step above, and Enter closes the window only
      // from the button.
      form->OKButton->setFocus();
      QTest::keyClick(form->OKButton, Qt::Key_Return);
    });
  };
  int writes = 0;
  // Wraps the long text's writer to count its calls; the count is kept by reference, so copies of
  // the record add to the same number.
  const ProgramInfo info = WithText([&writes](Composer& c) {
    ++writes;
    WriteLongText(c);
  });
  for (int opening = 0; opening < 2; ++opening) {
    // Set up again for each opening and before the call that blocks, as nothing after that call
    // runs until the window has closed.
    OnceOpen<Tform3>(drive);
    ShowDescription(&owner, info);
    EXPECT_TRUE(owner.findChildren<Tform3*>().isEmpty());  // freed after closing
  }
  // Written afresh at each opening, the same text each time.
  EXPECT_EQ(writes, 2);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], texts[1]);
  // Composed directly and not through the record, so it leaves the count of writes alone.
  EXPECT_EQ(texts[0], ExpectedPlainText(ComposeText(WriteLongText)));
  EXPECT_TRUE(focus_on_ok);
  EXPECT_TRUE(centred);
  EXPECT_TRUE(escape_kept_it_open);
  EXPECT_TRUE(enter_in_text_kept_it_open);
  EXPECT_GT(ticks, 10);
}

TEST(DescriptionWindow, WorksWithoutABannerPicture) {
  const std::vector<unsigned char> garbage = {0xFF, 0xD8, 0x00, 0x13, 0x37};
  // Replaces the banner for the whole process, not for one window, so it has to be undone before
  // the test ends.
  SetBannerJpeg(garbage);
  testing::internal::CaptureStderr();
  {
    Tform3 form(nullptr, SecondTestProgram());
    form.show();
    QApplication::processEvents();
    // A picture that cannot be decoded leaves the banner label empty, while the window still opens
    // and shows its full text.
    EXPECT_TRUE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.RichEdit1->toPlainText(), ExpectedPlainText(SampleText()));
  }
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("banner picture not shown"), std::string::npos) << message;
  // Empty data brings the normal banner back. The window built next proves it with a picture of
  // the full size, and later tests again find the banner they expect.
  SetBannerJpeg({});
  Tform3 form(nullptr, SecondTestProgram());
  EXPECT_EQ(form.Image1->pixmap().size(), QSize(kBannerWidth, kBannerHeight));
}

}  // namespace
}  // namespace infowin::qt
