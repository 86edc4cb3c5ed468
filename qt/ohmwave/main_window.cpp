// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ohmwave/main_window.h"

#include "circuit/icon.h"
#include "circuit/info/info_settings.h"
#include "qt/infowin/info_windows.h"

namespace circuit {

using common::qt::ScrollBar;
using common::qt::StaticText;

// Takes the controls from the finished ProgramWindow base by their design names, adds the icon and
// the information windows, then starts the program through FormCreate.
TForm1::TForm1(bool classroom)
    : ProgramWindow(classroom),
      rysunek(ControlAs<common::qt::ImageControl>("rysunek")),
      freqbar(ControlAs<ScrollBar>("freqbar")),
      resbar(ControlAs<ScrollBar>("resbar")),
      indbar(ControlAs<ScrollBar>("indbar")),
      capbar(ControlAs<ScrollBar>("capbar")),
      ftext1(ControlAs<StaticText>("ftext1")),
      rtext1(ControlAs<StaticText>("rtext1")),
      StaticText1(ControlAs<StaticText>("StaticText1")),
      ltext1(ControlAs<StaticText>("ltext1")),
      ctext1(ControlAs<StaticText>("ctext1")),
      ctext2(ControlAs<StaticText>("ctext2")),
      ctext3(ControlAs<StaticText>("ctext3")),
      StaticText2(ControlAs<StaticText>("StaticText2")),
      StaticText3(ControlAs<StaticText>("StaticText3")),
      StaticText4(ControlAs<StaticText>("StaticText4")) {
  infowin::qt::SetUpProgramWindow(*this, ProgramIcon(), InfoSettings);
  // Comes last because it shows the window and draws the panels: the control pointers, the icon
  // and the information windows are in place by then.
  FormCreate();
}

}  // namespace circuit
