// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window kit both programs and the information windows build their
// windows with: main-window set-up, static texts, scroll bars, track bars,
// menu commands, the OK button and read-only text boxes. Every control is
// placed at fixed client coordinates, as the windows are designed.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "common/app/form.h"
#include "common/text/font.h"
#include "qt/kit/accessibility.h"

namespace common::qt {

// Sets up a main window: caption, a close box and system menu (and a
// minimise box when asked), the program icon, the dialog face colour, and a
// client area of fixed size below the menu bar, which the window follows.
// Returns the client area, the parent of the window's controls.
QWidget* SetUpMainForm(QMainWindow* form, const QString& caption, QSize client_size,
                       bool minimize_box);

// A font of the core's description as Qt shows it, and its colour as the
// widget's text colour.
void ApplyFont(QWidget* widget, const TFont& font);
// Gives a widget palette colours, only where they differ from what it has:
// the style caches its pictures of buttons and frames per palette, so a
// widget that needs no palette of its own must not get a fresh copy (a
// window opened again and again would fill the cache with duplicates).
void SetColors(QWidget* widget,
               std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors);
TFont MakeFont(const char* face, int height, TColor color, TFontStyles style = 0);

// A static text: its caption at the top-left of its place, in the parent's
// font or its own. It sizes itself to its caption, never smaller than its
// design size.
class StaticText : public QLabel {
 public:
  StaticText(QWidget* parent, const char* name, const QString& caption, const QRect& design);
  StaticText(QWidget* parent, const char* name, const QString& caption, const QRect& design,
             const TFont& font);
  void SetCaption(const QString& caption);
  // The design size times `factor` (1: as designed); the caption fits again.
  void SetScale(double factor);

 private:
  void FitCaption();

  QSize base_design_size_;
  QSize design_size_;
};

// A static text built from a form's control: its caption in its own font
// (in "Symbol" the Latin letters show the Greek letters they stand for) or
// the parent's.
StaticText* MakeStaticText(QWidget* parent, const common::app::Control& control);

// A horizontal scroll bar from 0 to max whose arrow keys move the way they
// point (Right and Down raise the position by one step, Left and Up lower
// it); one step per arrow and per page.
//
// The style draws no focus on a scroll bar, so the bar draws its own focus
// frame while it has the keyboard focus (so does the track bar).
class ScrollBar : public QScrollBar {
 public:
  ScrollBar(QWidget* parent, const char* name, const QRect& place, int max, int position);

  // The bar's value as assistive technology reads it.
  BarReading Reading;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A horizontal track bar with tick marks below at every step, one step per
// key and per page. It runs OnChange on every scroll notification, also when
// the position stays where it was: besides every change of the value, each
// navigation key it handled (an arrow at the end of the range, Home at the
// minimum...) and each release of the mouse button (a click on the thumb
// that did not move it). One user action therefore usually runs the handler
// more than once, the last time with the final position.
class TrackBar : public QSlider {
 public:
  TrackBar(QWidget* parent, const char* name, const QRect& place, int min, int max);

  std::function<void()> OnChange;
  // The bar's value as assistive technology reads it.
  BarReading Reading;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Notify();
};

// Sets up the main window's menu bar: after a command chosen with the
// keyboard the focus goes back to the control that had it (or, when the
// command disabled that control, to the next one that can take it). The
// application's style (qt/kit/style.h) highlights the item the keyboard
// selects.
QMenuBar* SetUpMenuBar(QMainWindow* form);

// A command on the menu bar (or in a menu) that runs `handler` when chosen.
QAction* AddCommand(QMenuBar* bar, const char* name, const QString& caption,
                    std::function<void()> handler);
QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    std::function<void()> handler);
// A menu-bar item that opens a drop-down menu.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption);

// The default button "OK" of a dialog: Enter presses it while no text box
// keeps Enter, and it closes the dialog with the result Accepted.
QPushButton* MakeOkButton(QDialog* dialog, const QRect& place);

// A read-only text box (QTextEdit or QPlainTextEdit) in which the user can
// scroll and select. It keeps Enter to itself, so Enter does not close the
// window while it has the focus, and passes Tab on.
template <typename Box>
class ReadOnlyBox : public Box {
 public:
  ReadOnlyBox(QWidget* parent, const char* name, const QRect& place) : Box(parent) {
    this->setObjectName(name);
    this->setGeometry(place);
    this->setReadOnly(true);
    this->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    this->setFocusPolicy(Qt::StrongFocus);
    this->setTabChangesFocus(true);
    this->setUndoRedoEnabled(false);
    if constexpr (std::is_same_v<Box, QTextEdit>) this->setAcceptRichText(false);
    NameScrollBars(this);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      return;
    }
    Box::keyPressEvent(event);
  }
};
using ReadOnlyRichText = ReadOnlyBox<QTextEdit>;
using ReadOnlyMemo = ReadOnlyBox<QPlainTextEdit>;

}  // namespace common::qt
