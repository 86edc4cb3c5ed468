// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Description and About windows share beyond the window kit
// (qt/kit/controls.h): the dialog, the link label, the copyright label and
// the banner.
#include <QDialog>
#include <QLabel>
#include <map>
#include <string>

#include "common/app/form.h"
#include "common/text/font.h"
#include "qt/kit/controls.h"

namespace infowin::qt {

// A fixed-size dialog with a close box only, in the dialog face colour and
// the given window font. Escape does nothing; Enter presses the default
// button unless the focus is in a text box.
class InfoDialog : public QDialog {
  Q_OBJECT
 public:
  InfoDialog(QWidget* owner, const QString& caption, int client_width, int client_height,
             const common::TFont& font);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// A web link shown as a label. It reports a left-button click released over
// it, and Enter or Space while it has the keyboard focus, which it takes with
// Tab (not with a click, so a click leaves the focus where it was). While it
// has the focus a frame in the selection colour surrounds it one pixel
// outside its place, drawn on its parent, so the text stays untouched.
// Assistive technology sees a link whose press action opens it.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& text, QWidget* parent);
 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The focus frame's place in the parent's coordinates.
  QRect FocusFrame() const;

  bool pressed_ = false;
};

// Builds an information window's controls from its form (infowin/
// info_forms.h) in their order, with their names, places, fonts and
// accessible names, and sets the tab order and the focus. Returns the
// controls by name.
std::map<std::string, QWidget*, std::less<>> BuildInfoControls(QDialog* dialog,
                                                               const common::app::Form& form);

}  // namespace infowin::qt
