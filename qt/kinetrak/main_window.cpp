// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kinetrak/main_window.h"

#include "motion/icon.h"
#include "motion/info/info_settings.h"
#include "qt/infowin/info_windows.h"

namespace motion {

using common::qt::ImageControl;
using common::qt::StaticText;
using common::qt::TrackBar;

// Binds the window's public pointers to widgets that the ProgramWindow base has already built,
// looking each one up by its design name and expected type. The base must therefore be constructed
// first, and a name here has to match the design's exactly, including case (image1 but Image2).
// The pointers are set once, here, and menu handlers and tests then reach the controls through
// them.
TForm1::TForm1(bool classroom)
    : ProgramWindow(classroom),
      client(Client()),
      rysunek1(ControlAs<ImageControl>("rysunek1")),
      wykres1(ControlAs<ImageControl>("wykres1")),
      wykres2(ControlAs<ImageControl>("wykres2")),
      image1(ControlAs<ImageControl>("image1")),
      Image2(ControlAs<ImageControl>("Image2")),
      suwak1(ControlAs<TrackBar>("suwak1")),
      suwak2(ControlAs<TrackBar>("suwak2")),
      StaticText1(ControlAs<StaticText>("StaticText1")),
      StaticText2(ControlAs<StaticText>("StaticText2")),
      StaticText3(ControlAs<StaticText>("StaticText3")),
      StaticText4(ControlAs<StaticText>("StaticText4")),
      StaticText5(ControlAs<StaticText>("StaticText5")),
      StaticText6(ControlAs<StaticText>("StaticText6")),
      StaticText7(ControlAs<StaticText>("StaticText7")),
      StaticText8(ControlAs<StaticText>("StaticText8")),
      StaticText9(ControlAs<StaticText>("StaticText9")),
      Memo1(ControlAs<QPlainTextEdit>("Memo1")),
      MainMenu1(menuBar()),
      Start1(Action("Start1")) {
  // Runs before FormCreate, so the start-up handler finds the control pointers set and this set-up
  // done.
  infowin::qt::SetUpProgramWindow(*this, ProgramIcon(), InfoSettings);
  FormCreate();
}

}  // namespace motion
