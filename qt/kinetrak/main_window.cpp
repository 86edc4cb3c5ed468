// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kinetrak/main_window.h"

#include "motion/icon.h"
#include "motion/info/info_settings.h"
#include "qt/infowin/info_windows.h"
#include "qt/kit/window_icon.h"

namespace motion {

namespace {

template <typename T>
T* Find(const common::qt::AppWindow& w, const char* name) {
  return static_cast<T*>(w.Control(name));
}

using common::qt::ImageControl;
using common::qt::StaticText;
using common::qt::TrackBar;

}  // namespace

TForm1::TForm1(bool classroom)
    : AppHolder(classroom),
      AppWindow(app),
      client(Client()),
      rysunek1(Find<ImageControl>(*this, "rysunek1")),
      wykres1(Find<ImageControl>(*this, "wykres1")),
      wykres2(Find<ImageControl>(*this, "wykres2")),
      image1(Find<ImageControl>(*this, "image1")),
      Image2(Find<ImageControl>(*this, "Image2")),
      suwak1(Find<TrackBar>(*this, "suwak1")),
      suwak2(Find<TrackBar>(*this, "suwak2")),
      StaticText1(Find<StaticText>(*this, "StaticText1")),
      StaticText2(Find<StaticText>(*this, "StaticText2")),
      StaticText3(Find<StaticText>(*this, "StaticText3")),
      StaticText4(Find<StaticText>(*this, "StaticText4")),
      StaticText5(Find<StaticText>(*this, "StaticText5")),
      StaticText6(Find<StaticText>(*this, "StaticText6")),
      StaticText7(Find<StaticText>(*this, "StaticText7")),
      StaticText8(Find<StaticText>(*this, "StaticText8")),
      StaticText9(Find<StaticText>(*this, "StaticText9")),
      Memo1(Find<QPlainTextEdit>(*this, "Memo1")),
      MainMenu1(menuBar()),
      Start1(Action("Start1")),
      Pauza1(Action("Pauza1")),
      Kontynuacja1(Action("Kontynuacja1")),
      Koniec1(Action("Koniec1")),
      Opisprogramu1(Action("Opisprogramu1")),
      Oprogramie1(Action("Oprogramie1")),
      Pomoc1(Menu("Pomoc1")) {
  setWindowIcon(common::qt::WindowIcon(ProgramIcon()));
  OpenInfoWindow = [this](common::app::InfoWindow window) {
    infowin::qt::ShowInfoWindow(this, InfoSettings(), window);
  };
  FormCreate();
}

std::unique_ptr<QWidget> CreateMainWindow(bool classroom) {
  return std::make_unique<TForm1>(classroom);
}

}  // namespace motion
