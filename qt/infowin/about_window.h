// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window ("O programie"), form2 of class Tform2: the banner (cut
// off at the bottom), the series label, the program's title, the notice,
// "Freeware", the OK button and the copyright label. Open it with ShowAbout
// (info_windows.h).
#include <QPushButton>

#include "infowin/program_info.h"
#include "qt/infowin/info_window_controls.h"

namespace infowin::qt {

class Tform2 : public InfoDialog {
  Q_OBJECT
 public:
  Tform2(QWidget* owner, const ProgramInfo& info);
  Tform2(QWidget* owner, const common::app::Form& form);

  QLabel* Image1;  // the banner, 20 rows taller than the window
  QLabel* Label2;  // the copyright notice
  QPushButton* OKButton;
  common::qt::ReadOnlyMemo* Memo1;      // the notice
  common::qt::StaticText* StaticText8;  // "Freeware"
  common::qt::StaticText* StaticText1;  // the series label
  common::qt::StaticText* StaticText2;  // the program's title
};

// The About window by what it is; Tform2 is the name its design gives it.
using AboutWindow = Tform2;

}  // namespace infowin::qt
