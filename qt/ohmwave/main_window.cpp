// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ohmwave/main_window.h"

#include "circuit/icon.h"
#include "circuit/info/info_settings.h"
#include "qt/infowin/info_windows.h"
#include "qt/kit/window_icon.h"

namespace circuit {

namespace {

template <typename T>
T* Find(const common::qt::AppWindow& w, const char* name) {
  return static_cast<T*>(w.Control(name));
}

}  // namespace

TForm1::TForm1(bool classroom)
    : AppHolder(classroom),
      AppWindow(app),
      rysunek(Find<common::qt::ImageControl>(*this, "rysunek")),
      freqbar(Find<common::qt::ScrollBar>(*this, "freqbar")),
      resbar(Find<common::qt::ScrollBar>(*this, "resbar")),
      indbar(Find<common::qt::ScrollBar>(*this, "indbar")),
      capbar(Find<common::qt::ScrollBar>(*this, "capbar")),
      ftext1(Find<common::qt::StaticText>(*this, "ftext1")),
      rtext1(Find<common::qt::StaticText>(*this, "rtext1")),
      StaticText1(Find<common::qt::StaticText>(*this, "StaticText1")),
      ltext1(Find<common::qt::StaticText>(*this, "ltext1")),
      ctext1(Find<common::qt::StaticText>(*this, "ctext1")),
      ctext2(Find<common::qt::StaticText>(*this, "ctext2")),
      ctext3(Find<common::qt::StaticText>(*this, "ctext3")),
      StaticText2(Find<common::qt::StaticText>(*this, "StaticText2")),
      StaticText3(Find<common::qt::StaticText>(*this, "StaticText3")),
      StaticText4(Find<common::qt::StaticText>(*this, "StaticText4")),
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

}  // namespace circuit
