// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/about_window.h"

#include <QTextDocument>

#include "infowin/info_forms.h"
#include "qt/kit/qt_bridge.h"

namespace infowin::qt {

// Builds the window from a form description: the form made from the program info lives until the
// delegated constructor finishes, which creates the controls and then looks them up by name.
Tform2::Tform2(QWidget* owner, const ProgramInfo& info) : Tform2(owner, AboutForm(info)) {}

Tform2::Tform2(QWidget* owner, const common::app::Form& form)
    : InfoDialog(owner, common::qt::FromText(form.caption), form.client_width, form.client_height,
                 form.font) {
  setObjectName(QString::fromStdString(form.name));
  const auto controls = BuildInfoControls(this, form);
  // at() throws std::out_of_range if the form has no control of that name.
  Image1 = static_cast<QLabel*>(controls.at("Image1"));
  Label2 = static_cast<QLabel*>(controls.at("Label2"));
  OKButton = static_cast<QPushButton*>(controls.at("OKButton"));
  // The casts are unchecked, so the form must give each name the matching kind: Memo1 has to be a
  // kMemo control.
  Memo1 = static_cast<common::qt::ReadOnlyMemo*>(controls.at("Memo1"));
  StaticText8 = static_cast<common::qt::StaticText*>(controls.at("StaticText8"));
  StaticText1 = static_cast<common::qt::StaticText*>(controls.at("StaticText1"));
  StaticText2 = static_cast<common::qt::StaticText*>(controls.at("StaticText2"));
}

}  // namespace infowin::qt
