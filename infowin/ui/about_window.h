// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window ("O programie"), form2 of class Tform2: the banner (cut
// off at the bottom), the series label, the program's title, the notice,
// "Freeware", the OK button and the copyright label. Open it with ShowAbout
// (info_windows.h).
#include <QPushButton>

#include "infowin/program_info.h"
#include "infowin/ui/info_window_controls.h"

namespace infowin::ui {

class Tform2 : public InfoDialog {
  Q_OBJECT
 public:
  Tform2(QWidget* owner, const ProgramInfo& info);

  QLabel* Image1;  // the banner, 20 rows taller than the window
  QLabel* Label2;  // the copyright notice
  QPushButton* OKButton;
  common::ui::ReadOnlyMemo* Memo1;      // the notice
  common::ui::StaticText* StaticText8;  // "Freeware"
  common::ui::StaticText* StaticText1;  // the series label
  common::ui::StaticText* StaticText2;  // the program's title
};

}  // namespace infowin::ui
