// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/description_window.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/base/geometry.h"
#include "common/text/text.h"
#include "infowin/info_forms.h"
#include "infowin/info_texts.h"
#include "qt/infowin/info_windows.h"
#include "qt/kit/qt_bridge.h"

namespace infowin::qt {
namespace {

// Twips to whole pixels at 96 pixels per inch, as the box's fonts are made.
int TwipsToPixels(int twips) { return common::MulDiv(twips, 96, 1440); }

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
    const qreal pixels = TwipsToPixels(format.offset);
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

Tform3::Tform3(QWidget* owner, const ProgramInfo& info)
    : Tform3(owner, info, DescriptionForm(info)) {}

Tform3::Tform3(QWidget* owner, const ProgramInfo& info, const common::app::Form& form)
    : InfoDialog(owner, common::qt::FromText(form.caption), form.client_width, form.client_height,
                 form.font),
      link_target_(info.link_target) {
  setObjectName(QString::fromStdString(form.name));
  const auto controls = BuildInfoControls(this, form);
  Label2 = static_cast<LinkLabel*>(controls.at("Label2"));
  Image1 = static_cast<QLabel*>(controls.at("Image1"));
  Label3 = static_cast<QLabel*>(controls.at("Label3"));
  OKButton = static_cast<QPushButton*>(controls.at("OKButton"));
  RichEdit1 = static_cast<common::qt::ReadOnlyRichText*>(controls.at("RichEdit1"));
  StaticText8 = static_cast<common::qt::StaticText*>(controls.at("StaticText8"));
  StaticText2 = static_cast<common::qt::StaticText*>(controls.at("StaticText2"));
  StaticText1 = static_cast<common::qt::StaticText*>(controls.at("StaticText1"));
  connect(Label2, &LinkLabel::clicked, this, &Tform3::Label1Click);
  FormCreate(info.write_description);
}

void Tform3::FormCreate(const TextWriter& write_description) {
  WriteDocument(RichEdit1, ComposeText(write_description));
}

void Tform3::Label1Click() { OpenWebAddress(link_target_); }

}  // namespace infowin::qt
