// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Description window ("Opis programu"), form3 of class Tform3: the
// banner, the series label, the program's title, the description in a
// read-only rich-text box, "Freeware", the OK button, the author's web
// address as a link and the copyright label. Open it with ShowDescription
// (info_windows.h).
#include <QPushButton>
#include <QTextCharFormat>
#include <string>

#include "infowin/program_info.h"
#include "infowin/rich_text.h"
#include "qt/infowin/info_window_controls.h"

namespace infowin::qt {

class Tform3 : public InfoDialog {
  Q_OBJECT
 public:
  // Writes the text through info.write_description as it is built.
  Tform3(QWidget* owner, const ProgramInfo& info);
  Tform3(QWidget* owner, const ProgramInfo& info, const common::app::Form& form);

  LinkLabel* Label2;  // the author's web address
  QLabel* Image1;     // the banner
  QLabel* Label3;     // the copyright notice
  QPushButton* OKButton;
  common::qt::ReadOnlyRichText* RichEdit1;
  common::qt::StaticText* StaticText8;  // "Freeware"
  common::qt::StaticText* StaticText2;  // the series label
  common::qt::StaticText* StaticText1;  // the program's title

  // Opens the link's target address (the label's click handler).
  void Label1Click();

 private:
  // Writes the description into RichEdit1.
  void FormCreate(const TextWriter& write_description);

  std::string link_target_;
};

// The Description window by what it is; Tform3 is the name its design gives it.
using DescriptionWindow = Tform3;

// The character format a run shows with in the text box: its face (the
// surrounding face for Symbol runs), its height in whole pixels at 96 pixels
// per inch, its effects, its fixed colour (none for automatic colour) and
// its offset from the baseline. A run below or above the baseline is marked
// as a subscript or superscript, which assistive technology reports; the
// box's layout (WriteDocument) draws it at its own size and offset, not at
// Qt's smaller sub/superscript size.
QTextCharFormat CharFormatOf(const RunFormat& format, const std::string& surrounding_face);
// The text of a run as shown: Symbol runs become the Greek letters they show.
QString ShownText(const TextRun& run);
// Replaces the box's content by the document, paragraph by paragraph, and
// lays the index runs out in their own format.
void WriteDocument(QTextEdit* box, const Document& text);

}  // namespace infowin::qt
