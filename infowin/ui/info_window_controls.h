#pragma once
// Controls and helpers the Description and About windows share.
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "common/colors.h"
#include "common/font.h"

namespace infowin::ui {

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

// A label that reports a left-button click released over it.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// Read-only text boxes that keep Enter to themselves (so it does not close
// the window while they have the focus) and pass Tab on.
class ReadOnlyRichText : public QTextEdit {
  Q_OBJECT
 public:
  explicit ReadOnlyRichText(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class ReadOnlyMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ReadOnlyMemo(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A font of the core's description as Qt shows it.
common::TFont MakeFont(const char* face, int height, common::TColor color,
                       common::TFontStyles style = 0);
// Sets a widget's font and text colour.
void ApplyFont(QWidget* widget, const common::TFont& font);

// A label at (left, top) in `font`, at least width x height and grown to
// fit its text (labels size themselves to their text).
QLabel* MakeStaticText(QWidget* parent, const char* name, const QString& text,
                       const common::TFont& font, int left, int top, int width, int height);
// The copyright label: right-aligned, word-wrapped within its width.
QLabel* MakeCopyright(QWidget* parent, const char* name, const QString& text, int left, int top,
                      int width, int height);
// The banner picture at (left, top); empty (and the window still usable)
// when the picture cannot be decoded.
QLabel* MakeBanner(QWidget* parent, int left, int top);

}  // namespace infowin::ui
