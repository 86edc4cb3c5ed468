// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/info_window_controls.h"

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

#include "common/i18n/kit_texts.h"
#include "infowin/banner.h"
#include "infowin/info_texts.h"
#include "infowin/program_info.h"
#include "qt/kit/qt_bridge.h"
#include "qt/kit/window_setup.h"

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
      return static_cast<const LinkLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) {
      emit static_cast<LinkLabel*>(widget())->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

QAccessibleInterface* LinkFactory(const QString&, QObject* object) {
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkInterface(link);
  return nullptr;
}

}  // namespace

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
  QDialog::keyPressEvent(event);
}

void InfoDialog::showEvent(QShowEvent* event) {
  common::qt::CentreOnScreen(this);
  QDialog::showEvent(event);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  static const bool installed = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::TabFocus);
  if (parent != nullptr) parent->installEventFilter(this);
}

QRect LinkLabel::FocusFrame() const { return geometry().adjusted(-2, -2, 2, 2); }

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Paint && hasFocus()) {
    // The parent's background is already there; its children come after.
    QPainter painter(parentWidget());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(FocusFrame().adjusted(0, 0, -1, -1));
  }
  return QLabel::eventFilter(watched, event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  if (parentWidget() != nullptr) parentWidget()->update(FocusFrame());
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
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
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void LinkLabel::paintEvent(QPaintEvent*) {
  // QLabel lays the text of a label that can take the focus out through a
  // text document, one pixel higher than it draws a plain label's text; the
  // link draws its text where a plain label does.
  QPainter painter(this);
  drawFrame(&painter);
  const int m = margin();
  const int direction =
      text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, contentsRect().adjusted(m, m, -m, -m),
                        QStyle::visualAlignment(layoutDirection(), alignment()) | direction,
                        palette(), isEnabled(), text(), foregroundRole());
}

namespace {

QRect ToQRect(const common::app::Place& p) { return {p.left, p.top, p.width, p.height}; }

// The copyright label: right-aligned, word-wrapped within its width.
QLabel* MakeNote(QWidget* parent, const common::app::Control& c) {
  auto* label = new QLabel(FromText(c.caption), parent);
  label->setObjectName(QString::fromStdString(c.name));
  if (c.font) common::qt::ApplyFont(label, *c.font);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setWordWrap(true);
  label->setContentsMargins(0, 0, 0, 0);
  label->setGeometry(c.place.left, c.place.top, c.place.width,
                     std::max(c.place.height, label->heightForWidth(c.place.width)));
  return label;
}

// The banner picture; empty (and the window still usable) when the picture
// cannot be decoded.
QLabel* MakePicture(QWidget* parent, const common::app::Control& c) {
  auto* image = new QLabel(parent);
  image->setObjectName(QString::fromStdString(c.name));
  image->setContentsMargins(0, 0, 0, 0);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (const common::Bitmap* banner = BannerPicture()) {
    image->setPixmap(QPixmap::fromImage(common::qt::AsQImage(*banner).copy()));
  }
  image->setGeometry(ToQRect(c.place));
  return image;
}

// The web address, at least its design size.
LinkLabel* MakeLink(QWidget* parent, const common::app::Control& c) {
  auto* link = new LinkLabel(FromText(c.caption), parent);
  link->setObjectName(QString::fromStdString(c.name));
  if (c.font) common::qt::ApplyFont(link, *c.font);
  link->setToolTip(FromText(c.accessible_description));
  link->setCursor(Qt::ArrowCursor);
  link->setTextFormat(Qt::PlainText);
  link->setGeometry(c.place.left, c.place.top, std::max(c.place.width, link->sizeHint().width()),
                    std::max(c.place.height, link->sizeHint().height()));
  return link;
}

// The Description's text box: words wrap, a word longer than a line (a long
// address) breaks at the edge.
QWidget* MakeRichText(QWidget* parent, const common::app::Control& c) {
  auto* box = new common::qt::ReadOnlyRichText(parent, c.name.c_str(), ToQRect(c.place));
  if (c.font) box->setFont(common::qt::ToQFont(*c.font));
  box->setLineWrapMode(QTextEdit::WidgetWidth);
  box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->document()->setDocumentMargin(2);
  return box;
}

// The About's notice: a read-only memo in black on its own background;
// words wrap, a word longer than a line breaks at the edge.
QWidget* MakeNoticeMemo(QWidget* parent, const common::app::Control& c) {
  auto* memo = new common::qt::ReadOnlyMemo(parent, c.name.c_str(), ToQRect(c.place));
  if (c.font) common::qt::ApplyFont(memo, *c.font);
  if (c.background) {
    common::qt::SetColors(
        memo, {{QPalette::Base, common::qt::ToQColor(*c.background)}, {QPalette::Text, Qt::black}});
  }
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->document()->setDocumentMargin(2);
  memo->setPlainText(FromText(c.caption));
  return memo;
}

}  // namespace

std::map<std::string, QWidget*, std::less<>> BuildInfoControls(QDialog* dialog,
                                                               const common::app::Form& form) {
  using common::app::ControlKind;
  std::map<std::string, QWidget*, std::less<>> controls;
  for (const common::app::Control& c : form.controls) {
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::kStaticText:
        widget = common::qt::MakeStaticText(dialog, c);
        break;
      case ControlKind::kNote:
        widget = MakeNote(dialog, c);
        break;
      case ControlKind::kPicture:
        widget = MakePicture(dialog, c);
        break;
      case ControlKind::kLink:
        widget = MakeLink(dialog, c);
        break;
      case ControlKind::kButton:
        widget = common::qt::MakeOkButton(dialog, ToQRect(c.place));
        break;
      case ControlKind::kRichText:
        widget = MakeRichText(dialog, c);
        break;
      case ControlKind::kMemo:
        widget = MakeNoticeMemo(dialog, c);
        break;
      default:
        continue;  // the main windows' kinds do not occur here
    }
    if (!c.accessible_name.empty()) widget->setAccessibleName(FromText(c.accessible_name));
    if (!c.accessible_description.empty())
      widget->setAccessibleDescription(FromText(c.accessible_description));
    controls[c.name] = widget;
  }
  for (std::size_t i = 1; i < form.tab_order.size(); ++i)
    QWidget::setTabOrder(controls.at(form.tab_order[i - 1]), controls.at(form.tab_order[i]));
  if (const auto it = controls.find(form.focus); it != controls.end()) it->second->setFocus();
  return controls;
}

}  // namespace infowin::qt
