// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/qt/info_window_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/kit_texts.h"
#include "common/qt/form.h"
#include "common/qt/qt_bridge.h"
#include "infowin/banner.h"
#include "infowin/info_texts.h"
#include "infowin/program_info.h"

namespace infowin::qt {
namespace {

using common::qt::FromText;

// The link label as assistive technology sees it: a link, named by its
// address unless it has a name of its own, whose press action opens it.
class LinkInterface : public QAccessibleWidget {
 public:
  explicit LinkInterface(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      // The cast needs no check, since LinkFactory creates this interface for a LinkLabel and
      // nothing else.
      return static_cast<const LinkLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first so that clients which take the first action as the default one open the link. A
    // disabled link does not offer it.
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    // Enabled is tested again because the link may have been disabled after a client read the
    // action names. The signal is the one the mouse and the keys emit, so all three ways lead to
    // the same slot.
    if (action == pressAction() && widget()->isEnabled()) {
      emit static_cast<LinkLabel*>(widget())->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    // Has to agree with the keys LinkLabel::keyPressEvent handles.
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// Qt asks the factory about objects of other classes too; a null result lets it go on to its other
// factories. A returned interface belongs to Qt.
QAccessibleInterface* LinkFactory(const QString&, QObject* object) {
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkInterface(link);
  return nullptr;
}

}  // namespace

// CustomizeWindowHint switches off the default window decorations, so the title bar has just the
// parts listed here: title, system menu and close button.
InfoDialog::InfoDialog(QWidget* owner, const QString& caption, int client_width, int client_height,
                       const common::TFont& font)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(caption);
  setFixedSize(client_width, client_height);
  setSizeGripEnabled(false);
  common::qt::ApplyFormLook(this);
  common::qt::ApplyFont(this, font);
}

void InfoDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();  // no Cancel button: Escape does nothing
    return;
  }
  // Other keys keep QDialog's handling, which lets Enter press the default button.
  QDialog::keyPressEvent(event);
}

void InfoDialog::showEvent(QShowEvent* event) {
  // Runs at each show event, so a window that was moved, closed and shown again is back in the
  // centre.
  common::qt::CentreOnScreen(this);
  QDialog::showEvent(event);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // A static local is initialised once per process, so the first link installs the factory and
  // later links do not add it again.
  static const bool installed = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
  (void)installed;
  // The link is reached with Tab; a mouse click opens it without moving the focus to it.
  setFocusPolicy(Qt::TabFocus);
  // The focus frame lies outside the label, where the label itself cannot paint, so it is drawn
  // during the parent's paint event.
  if (parent != nullptr) parent->installEventFilter(this);
}

// In the parent's coordinates, two pixels wider on each side: a label at 8, 295 of 142 by 14 gives
// a frame at 6, 293 of 146 by 18.
QRect LinkLabel::FocusFrame() const { return geometry().adjusted(-2, -2, 2, 2); }

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Paint && hasFocus()) {
    // The parent's background is already there; its children come after.
    QPainter painter(parentWidget());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 145 by 17
    // covers exactly the 146 by 18 that the focus events repaint.
    painter.drawRect(FocusFrame().adjusted(0, 0, -1, -1));
  }
  // The event is passed on, not swallowed, so the parent still does its own painting.
  return QLabel::eventFilter(watched, event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // QLabel does not repaint the parent, so the strip around the label is requested here.
  if (parentWidget() != nullptr) parentWidget()->update(FocusFrame());
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  // Repaints the same area without the focus, which erases the frame.
  if (parentWidget() != nullptr) parentWidget()->update(FocusFrame());
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Kept here, so Enter does not also press the window's default button;
      // held down, the key opens the link once.
      event->accept();
      if (!event->isAutoRepeat()) emit clicked();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // Assigned for every button, so pressing another one during a left press cancels the click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Counts as a click when the left button went down on the label and comes up inside it; dragging
  // off before the release cancels it.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, with the press already cleared, so a slot that runs its own event loop finds the
  // label idle.
  if (click) emit clicked();
}

void LinkLabel::paintEvent(QPaintEvent*) {
  // QLabel lays the text of a label that can take the focus out through a
  // text document, one pixel higher than it draws a plain label's text; the
  // link draws its text where a plain label does.
  QPainter painter(this);
  // QLabel's painting is replaced as a whole, so the frame has to be drawn here as well.
  drawFrame(&painter);
  const int m = margin();
  // Reading direction follows the text, while the alignment below follows the layout: an address
  // still reads left to right in a right-to-left window.
  const int direction =
      text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, contentsRect().adjusted(m, m, -m, -m),
                        QStyle::visualAlignment(layoutDirection(), alignment()) | direction,
                        palette(), isEnabled(), text(), foregroundRole());
}

// Creates the labels in the same order as AddDecoration. The returned pointers are for access; the
// parent owns the labels.
Decoration MakeDecoration(QWidget* parent, const DecorationPlaces& places, const QString& title) {
  using common::qt::MakeFont;
  using common::qt::StaticText;
  Decoration d;
  const InfoTexts& texts = InfoText();
  d.freeware =
      new StaticText(parent, places.freeware_name, FromText(texts.freeware), places.freeware,
                     MakeFont("Arial", places.freeware_height, common::clRed));
  d.series = new StaticText(parent, places.series_name, FromText(texts.series_label), places.series,
                            MakeFont("Verdana", -22, common::clMaroon, common::fsBold));
  d.title = new StaticText(parent, places.title_name, title, places.title,
                           MakeFont("Verdana", -12, common::clBlack, common::fsBold));
  d.title->setAccessibleName(FromText(common::FillText(texts.title_name, {title.toStdString()})));
  d.series->setAccessibleName(FromText(common::FillText(texts.series_name, {texts.series_label})));
  d.freeware->setAccessibleName(FromText(texts.freeware_name));
  return d;
}

QLabel* MakeCopyright(QWidget* parent, const char* name, const QString& text, int left, int top,
                      int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  common::qt::ApplyFont(label, common::qt::MakeFont("Arial", -11, common::clWindowText));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setWordWrap(true);
  label->setContentsMargins(0, 0, 0, 0);
  // Measured after the font, wrapping and margins are set, since each changes the result. The
  // given height is a minimum: text needing 34 pixels at this width makes a 28-pixel label 34
  // high.
  label->setGeometry(left, top, width, std::max(height, label->heightForWidth(width)));
  label->setAccessibleName(
      FromText(common::FillText(InfoText().copyright_name, {text.toStdString()})));
  return label;
}

QLabel* MakeBanner(QWidget* parent, int left, int top) {
  auto* image = new QLabel(parent);
  image->setObjectName("Image1");
  image->setContentsMargins(0, 0, 0, 0);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without a picture the label still keeps its place and accessible name.
  if (const common::Bitmap* banner = BannerPicture()) {
    // The deep copy keeps the image independent of the banner's own pixel storage.
    image->setPixmap(QPixmap::fromImage(common::qt::AsQImage(*banner).copy()));
  }
  image->setGeometry(left, top, kBannerWidth, kBannerHeight);
  image->setAccessibleName(FromText(InfoText().banner_name));
  return image;
}

}  // namespace infowin::qt
