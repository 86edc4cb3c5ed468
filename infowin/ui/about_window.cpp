/*
 * Builds the About window in one constructor, placing each control at fixed pixel positions.
 * ProgramInfo supplies the texts and offsets that differ between programs, and is read only while
 * the window is built. The controls are children of the dialog, so Qt frees them with it. The base
 * class InfoDialog brings the fixed size, the centring and the handling of Escape.
 */
#include "infowin/ui/about_window.h"

#include <QTextDocument>

#include "common/ui/qt_bridge.h"

namespace infowin::ui {

Tform2::Tform2(QWidget* owner, const ProgramInfo& info)
    : InfoDialog(owner, "O programie", 396, 265,
                 MakeFont("MS Sans Serif", -9, common::clWindowText)) {
  setObjectName("form2");

  // Made first, so that the controls created later stack above the banner where they overlap it.
  Image1 = MakeBanner(this, 0, 0);

  Label2 = MakeCopyright(this, "Label2", QString::fromStdString(info.copyright),
                         info.layout.about_copyright_left, 233, 99, 28);

  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(175, 233, 75, 25);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

  Memo1 = new ReadOnlyMemo(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(79, 80, 309, 147);
  ApplyFont(Memo1, MakeFont("Arial", -11, common::clWindowText));
  // Copied after ApplyFont, which also sets a text colour, so the two roles set here have the last
  // word.
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(palette);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Words wrap; a word longer than a line breaks at the edge.
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->document()->setDocumentMargin(2);
  QStringList lines;
  for (const std::string& line : info.notice) lines << QString::fromStdString(line);
  // Each entry of the notice becomes a paragraph of its own, which the memo then wraps to its
  // width.
  Memo1->setPlainText(lines.join('\n'));

  StaticText8 = MakeStaticText(this, "StaticText8", "Freeware",
                               MakeFont("Arial", -11, common::clRed), 79, 244, 52, 18);
  StaticText1 = MakeStaticText(this, "StaticText1",
                               QString::fromUtf8(kSeriesLabel.data(), kSeriesLabel.size()),
                               MakeFont("Verdana", -22, common::clMaroon, common::fsBold), 293,
                               info.layout.about_series_top, 95, 30);
  StaticText2 = MakeStaticText(this, "StaticText2", QString::fromStdString(info.title),
                               MakeFont("Verdana", -12, common::clBlack, common::fsBold), 79, 56,
                               info.layout.title_width, 18);

  setTabOrder(OKButton, Memo1);
  // The focus starts on the button because the memo keeps Enter to itself; this way Enter closes
  // the window at once.
  OKButton->setFocus();
}

}  // namespace infowin::ui
