// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/notice.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace common::qt {
namespace {

// The line follows the window's width while it shows.
class NoticeLine : public QLabel {
 public:
  NoticeLine(QWidget* window, const QString& text) : QLabel(text, window) {
    setObjectName("notice");
    setAccessibleName(text);
    setWordWrap(true);
    setMargin(4);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xB8));
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setFrameShape(QFrame::Box);
    // Watching the window's events lets the label follow a resize without help from the window;
    // eventFilter returns false, so the window still handles each event itself.
    window->installEventFilter(this);
    Place();
    show();
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) Place();
    return false;
  }

 private:
  void Place() {
    const QWidget* window = parentWidget();
    // With word wrap a narrower window can need a taller label, so the height is asked for first
    // and the top set from it.
    const int height = heightForWidth(window->width());
    setGeometry(0, window->height() - height, window->width(), height);
  }
};

}  // namespace

void ShowNotice(QWidget* window, const QString& text, int milliseconds) {
  delete window->findChild<QLabel*>("notice", Qt::FindDirectChildrenOnly);
  auto* line = new NoticeLine(window, text);
  // The line is also the timer's context object: if a newer notice or the window deletes it first,
  // the pending call is dropped and the pointer never used.
  QTimer::singleShot(milliseconds, line, [line] { line->deleteLater(); });
  QAccessibleEvent shown(line, QAccessible::Alert);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace common::qt
