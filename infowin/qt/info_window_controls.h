// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Description and About windows share beyond the window kit
// (common/qt/controls.h): the dialog, the link label, the copyright label and
// the banner.
#include <QDialog>
#include <QLabel>

#include "common/font.h"
#include "common/qt/controls.h"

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

// The labels both windows carry: the red "Freeware" mark, the series label
// and the program's title, created in that order with their places and
// their names (the windows name them differently), each named for
// assistive technology.
struct DecorationPlaces {
  const char* freeware_name;
  QRect freeware;
  int freeware_height;  // the mark's font height
  const char* series_name;
  QRect series;
  const char* title_name;
  QRect title;
};
struct Decoration {
  common::qt::StaticText* freeware;
  common::qt::StaticText* series;
  common::qt::StaticText* title;
};
Decoration MakeDecoration(QWidget* parent, const DecorationPlaces& places, const QString& title);

// The copyright label: right-aligned, word-wrapped within its width.
QLabel* MakeCopyright(QWidget* parent, const char* name, const QString& text, int left, int top,
                      int width, int height);
// The banner picture at (left, top); empty (and the window still usable)
// when the picture cannot be decoded.
QLabel* MakeBanner(QWidget* parent, int left, int top);

}  // namespace infowin::qt
