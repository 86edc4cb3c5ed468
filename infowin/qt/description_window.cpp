// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/qt/description_window.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "common/qt/qt_bridge.h"
#include "common/text.h"
#include "infowin/qt/info_windows.h"

namespace infowin::qt {
namespace {

// Twips to whole pixels at 96 pixels per inch, as the box's fonts are made.
int TwipsToPixels(int twips) {
  const long long scaled = static_cast<long long>(twips) * 96;
  return static_cast<int>((scaled >= 0 ? scaled + 720 : scaled - 720) / 1440);
}

constexpr char kIndexRunLayoutName[] = "index_run_layout";

// Lays out and draws the index runs in their own format. A run marked as a
// subscript or superscript (the mark assistive technology reads) would be
// drawn by Qt at 2/3 of its font size and shifted by a share of the smaller
// font's height, and its line would take its height from the full-size font.
// The box already gives an index run its own size and offset, so its layout
// gets the run back on the normal alignment; the document keeps the mark.
class IndexRunLayout : public QSyntaxHighlighter {
 public:
  explicit IndexRunLayout(QTextDocument* document) : QSyntaxHighlighter(document) {
    setObjectName(kIndexRunLayoutName);
  }

 protected:
  void highlightBlock(const QString&) override {
    QTextCharFormat drawn;
    drawn.setVerticalAlignment(QTextCharFormat::AlignNormal);
    const int block_start = currentBlock().position();
    for (auto it = currentBlock().begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().verticalAlignment() != QTextCharFormat::AlignNormal) {
        setFormat(fragment.position() - block_start, fragment.length(), drawn);
      }
    }
  }
};

}  // namespace

QTextCharFormat CharFormatOf(const RunFormat& format, const std::string& surrounding_face) {
  common::TFont font;
  font.Name = common::IsSymbolFace(format.face) ? surrounding_face : format.face;
  font.Height = -std::max(1, TwipsToPixels(format.height));
  font.Style = format.effects;
  const QFont qfont = common::qt::ToQFont(font);

  QTextCharFormat shown;
  shown.setFont(qfont);
  shown.setFontUnderline((format.effects & common::fsUnderline) != 0);
  shown.setFontStrikeOut((format.effects & common::fsStrikeOut) != 0);
  shown.setFontItalic((format.effects & common::fsItalic) != 0);
  shown.setFontWeight((format.effects & common::fsBold) != 0 ? QFont::Bold : QFont::Normal);
  if (!format.IsAutoColor()) {
    shown.setForeground(common::qt::ToQColor(format.color));
  }
  if (format.offset != 0) {
    // The offset is drawn in whole pixels, rounded from twips at 96 pixels
    // per inch; Qt moves the text by a percentage of the run's font height.
    const QFontMetricsF metrics(qfont);
    const qreal height = metrics.ascent() + metrics.descent();
    const qreal pixels = std::round(format.offset * 96.0 / 1440.0);
    if (height > 0) shown.setBaselineOffset(100.0 * pixels / height);
    shown.setVerticalAlignment(format.offset < 0 ? QTextCharFormat::AlignSubScript
                                                 : QTextCharFormat::AlignSuperScript);
  }
  return shown;
}

QString ShownText(const TextRun& run) {
  const std::string text =
      common::IsSymbolFace(run.format.face) ? common::SymbolToUnicode(run.text) : run.text;
  return QString::fromStdString(text);
}

void WriteDocument(QTextEdit* box, const Document& text) {
  box->clear();
  if (!box->document()->findChild<QSyntaxHighlighter*>(kIndexRunLayoutName)) {
    new IndexRunLayout(box->document());  // follows every change of the text from now on
  }
  QTextCursor cursor(box->document());
  std::string surrounding_face = "Times New Roman";
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    if (p > 0) cursor.insertBlock();
    for (const TextRun& run : text.paragraphs[p].runs) {
      const QTextCharFormat format = CharFormatOf(run.format, surrounding_face);
      cursor.insertText(ShownText(run), format);
      if (!common::IsSymbolFace(run.format.face)) surrounding_face = run.format.face;
    }
  }
  // The box opens at the top of the text.
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

using common::qt::ApplyFont;
using common::qt::MakeFont;
using common::qt::StaticText;

Tform3::Tform3(QWidget* owner, const ProgramInfo& info)
    : InfoDialog(owner, "Opis programu", 421, 317,
                 MakeFont("MS Sans Serif", -11, common::clWindowText)),
      link_target_(info.link_target) {
  setObjectName("form3");

  Label2 = new LinkLabel(QString::fromStdString(info.author_address), this);
  Label2->setObjectName("Label2");
  ApplyFont(Label2, MakeFont("Arial", -11, common::clWindowText, common::fsUnderline));
  Label2->setToolTip("Połącz się ze stroną internetową");
  Label2->setAccessibleDescription(Label2->toolTip());
  Label2->setCursor(Qt::ArrowCursor);
  Label2->setTextFormat(Qt::PlainText);
  Label2->setGeometry(8, 295, std::max(142, Label2->sizeHint().width()),
                      std::max(14, Label2->sizeHint().height()));
  connect(Label2, &LinkLabel::clicked, this, &Tform3::Label1Click);

  Image1 = MakeBanner(this, 0, -3);

  Label3 = MakeCopyright(this, "Label3", QString::fromStdString(info.copyright), 314, 284, 99, 28);

  OKButton = common::qt::MakeOkButton(this, {199, 284, 75, 25});

  RichEdit1 = new common::qt::ReadOnlyRichText(this, "RichEdit1", {60, 53, 353, 204});
  RichEdit1->setFont(common::qt::ToQFont(MakeFont("Times New Roman", -13, common::clWindowText)));
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  // Words wrap; a word longer than a line (a long address) breaks at the edge.
  RichEdit1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->document()->setDocumentMargin(2);
  RichEdit1->setAccessibleName("Opis programu");

  const Decoration decoration = MakeDecoration(this,
                                               {"StaticText8",
                                                {56, 263, 47, 17},
                                                -10,
                                                "StaticText2",
                                                {info.layout.description_series_left, 17, 95, 30},
                                                "StaticText1",
                                                {60, 29, info.layout.title_width, 18}},
                                               QString::fromStdString(info.title));
  StaticText8 = decoration.freeware;
  StaticText2 = decoration.series;
  StaticText1 = decoration.title;

  setTabOrder(OKButton, RichEdit1);
  setTabOrder(RichEdit1, Label2);
  OKButton->setFocus();
  FormCreate(info.write_description);
}

void Tform3::FormCreate(const TextWriter& write_description) {
  WriteDocument(RichEdit1, ComposeText(write_description));
}

void Tform3::Label1Click() { OpenWebAddress(link_target_); }

}  // namespace infowin::qt
