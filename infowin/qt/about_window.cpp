// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/qt/about_window.h"

#include <QTextDocument>

#include "common/qt/qt_bridge.h"
#include "infowin/info_texts.h"

namespace infowin::qt {

using common::qt::ApplyFont;
using common::qt::FromText;
using common::qt::MakeFont;
using common::qt::StaticText;

Tform2::Tform2(QWidget* owner, const ProgramInfo& info)
    : InfoDialog(owner, FromText(InfoText().about_caption), 396, 265,
                 MakeFont("MS Sans Serif", -9, common::clWindowText)) {
  setObjectName("form2");

  Image1 = MakeBanner(this, 0, 0);

  Label2 = MakeCopyright(this, "Label2", QString::fromStdString(info.copyright),
                         info.layout.about_copyright_left, 233, 99, 28);

  OKButton = common::qt::MakeOkButton(this, {175, 233, 75, 25});

  Memo1 = new common::qt::ReadOnlyMemo(this, "Memo1", {79, 80, 309, 147});
  ApplyFont(Memo1, MakeFont("Arial", -11, common::clWindowText));
  // Both colours are set together, so a dark desktop theme cannot leave light text on the white
  // ground.
  common::qt::SetColors(Memo1, {{QPalette::Base, Qt::white}, {QPalette::Text, Qt::black}});
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Words wrap; a word longer than a line breaks at the edge.
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // With both bars off, the notice has to fit the 309 by 147 box; a longer one gives no sign that
  // it goes on.
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->document()->setDocumentMargin(2);
  QStringList lines;
  for (const std::string& line : info.notice) lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join('\n'));
  Memo1->setAccessibleName(FromText(InfoText().about_notice));

  const Decoration decoration = MakeDecoration(this,
                                               {"StaticText8",
                                                {79, 244, 52, 18},
                                                -11,
                                                "StaticText1",
                                                {293, info.layout.about_series_top, 95, 30},
                                                "StaticText2",
                                                {79, 56, info.layout.title_width, 18}},
                                               QString::fromStdString(info.title));
  // Matches the names passed above: here StaticText1 is the series label and StaticText2 the
  // title, the reverse of the Description window.
  StaticText8 = decoration.freeware;
  StaticText1 = decoration.series;
  StaticText2 = decoration.title;

  // Both widgets must already exist inside this window for the order to take effect.
  setTabOrder(OKButton, Memo1);
  OKButton->setFocus();
}

}  // namespace infowin::qt
