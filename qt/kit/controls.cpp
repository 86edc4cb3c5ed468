// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/controls.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <algorithm>

#include "common/i18n/kit_texts.h"
#include "common/text/text.h"
#include "qt/kit/qt_bridge.h"
#include "qt/kit/window_setup.h"

namespace common::qt {

// Builds the kit's widgets on Qt: the fixed-size main form, captions, the two horizontal bars,
// menus and the OK button, each with an object name to be found by. Fonts and colours reach a
// widget through ApplyFont and SetColors. The bars draw their own focus frame, and TrackBar
// reports to its owner through OnChange. SetUpMenuBar attaches a focus keeper to the bar; commands
// added by AddCommand look it up after their handler has run, so that the keyboard focus returns
// to the control it came from.
QWidget* SetUpMainForm(QMainWindow* form, const QString& caption, QSize client_size,
                       bool minimize_box) {
  form->setObjectName("Form1");
  form->setWindowTitle(caption);
  // CustomizeWindowHint drops the default title bar buttons, so only those listed here appear and
  // there is no maximise button.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (minimize_box) flags |= Qt::WindowMinimizeButtonHint;
  form->setWindowFlags(flags);
  ApplyFormLook(form);

  auto* client = new QWidget(form);
  client->setObjectName("client");
  client->setFixedSize(client_size);
  form->setCentralWidget(client);
  // The form takes its size from the layout, the client's fixed size plus the menu bar, and the
  // user cannot resize it.
  form->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return client;
}

// A QFont carries no colour, so the font's colour goes into the palette, under the roles that
// labels and buttons draw their text with.
void ApplyFont(QWidget* widget, const TFont& font) {
  widget->setFont(ToQFont(font));
  SetColors(widget, {{QPalette::WindowText, ToQColor(font.Color)},
                     {QPalette::ButtonText, ToQColor(font.Color)}});
}

void SetColors(QWidget* widget,
               std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors) {
  QPalette palette = widget->palette();
  bool changed = false;
  for (const auto& [role, color] : colors) {
    if (palette.color(role) == color) continue;
    palette.setColor(role, color);
    changed = true;
  }
  // Setting a palette sends a change event and can repaint, so it is skipped when no colour
  // differed.
  if (changed) widget->setPalette(palette);
}

TFont MakeFont(const char* face, int height, TColor color, TFontStyles style) {
  TFont font;
  font.Name = face;
  font.Height = height;
  font.Color = color;
  font.Style = style;
  return font;
}

StaticText::StaticText(QWidget* parent, const char* name, const QString& caption,
                       const QRect& design)
    : QLabel(caption, parent), base_design_size_(design.size()), design_size_(design.size()) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  setMargin(0);
  move(design.topLeft());
  FitCaption();
}

// The delegated constructor fitted the caption in the inherited font; the new font changes the
// size hint, so it is fitted again.
StaticText::StaticText(QWidget* parent, const char* name, const QString& caption,
                       const QRect& design, const TFont& font)
    : StaticText(parent, name, caption, design) {
  ApplyFont(this, font);
  FitCaption();
}

StaticText* MakeStaticText(QWidget* parent, const common::app::Control& c) {
  const QRect design(c.place.left, c.place.top, c.place.width, c.place.height);
  if (!c.font) return new StaticText(parent, c.name.c_str(), FromText(c.caption), design);
  // Captions in the Symbol face are converted to the Unicode characters they stand for before they
  // become label text.
  const std::string caption =
      c.font->Name == "Symbol" ? common::SymbolToUnicode(c.caption) : c.caption;
  return new StaticText(parent, c.name.c_str(), FromText(caption), design, *c.font);
}

void StaticText::SetCaption(const QString& caption) {
  setText(caption);
  FitCaption();
}

void StaticText::SetScale(double factor) {
  design_size_ = QSize(static_cast<int>(base_design_size_.width() * factor + 0.5),
                       static_cast<int>(base_design_size_.height() * factor + 0.5));
  FitCaption();
}

// The design size is a minimum in each direction: a 40x13 design with a 52x13 hint becomes 52x13,
// and a shorter caption later brings it back to 40.
void StaticText::FitCaption() {
  const QSize hint = sizeHint();
  resize(std::max(design_size_.width(), hint.width()),
         std::max(design_size_.height(), hint.height()));
}

ScrollBar::ScrollBar(QWidget* parent, const char* name, const QRect& place, int max, int position)
    : QScrollBar(Qt::Horizontal, parent) {
  InstallAccessibility();
  setObjectName(name);
  setGeometry(place);
  setRange(0, max);
  setSingleStep(1);
  setPageStep(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
}

namespace {

// A frame in the selection colour around the whole control while it has the
// keyboard focus, whichever way the focus came (the style's own focus frame
// shows only after Tab).
void DrawFocusFrame(QWidget* control) {
  if (!control->hasFocus()) return;
  QPainter painter(control);
  painter.setPen(QPen(control->palette().color(QPalette::Highlight), 1));
  // A one-pixel pen draws the right and bottom edges just outside the rectangle given, so a
  // control 100 wide passes 99 to keep the line on its last column.
  painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
}

}  // namespace

void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  DrawFocusFrame(this);
}

// Keys map straight to slider actions, so their direction does not depend on the inversion flags
// or the layout direction. Each action stays within the range.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    case Qt::Key_Home:
      triggerAction(SliderToMinimum);
      break;
    case Qt::Key_End:
      triggerAction(SliderToMaximum);
      break;
    default:
      QScrollBar::keyPressEvent(event);
      // Returning here leaves the base class's verdict on the event, so a key it ignores can still
      // reach the parent.
      return;
  }
  event->accept();
}

TrackBar::TrackBar(QWidget* parent, const char* name, const QRect& place, int min, int max)
    : QSlider(Qt::Horizontal, parent) {
  InstallAccessibility();
  setObjectName(name);
  setRange(min, max);
  setValue(0);
  setSingleStep(1);
  setPageStep(1);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  // Right raises the position, Left lowers it.
  setInvertedAppearance(false);
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
  setGeometry(place);
  // Connected last, so setting the initial value does not notify.
  connect(this, &QSlider::valueChanged, this, [this] { Notify(); });
}

void TrackBar::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  DrawFocusFrame(this);
}

// Notifies after any key the slider accepts, even at the end of the range. A key that moves the
// slider therefore calls OnChange twice, once through valueChanged, so the handler must tolerate
// repeats at the same position.
void TrackBar::keyPressEvent(QKeyEvent* event) {
  QSlider::keyPressEvent(event);
  if (event->isAccepted()) Notify();
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) Notify();
}

void TrackBar::Notify() {
  if (OnChange) OnChange();
}

namespace {

// Remembers which control had the focus when the keyboard moved it to the
// menu bar, and gives it back after a command.
class MenuFocusKeeper : public QObject {
 public:
  explicit MenuFocusKeeper(QMenuBar* bar) : QObject(bar), bar_(bar) {
    setObjectName(kName);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      // Only a move from another widget of the same window counts. When a dialog closes, the old
      // widget is null or in another window, and the remembered control stays.
      if (now == bar_ && old && old != bar_ && old->window() == bar_->window()) before_ = old;
    });
  }

  static constexpr const char* kName = "menuFocusKeeper";

  // A command that showed a message or a window took the focus away from
  // the bar; the window gives it back to the bar when it is active again,
  // so the bar as the window's focus widget counts as having it.
  void GiveBack() {
    const bool bar_has_it = bar_->hasFocus() || bar_->window()->focusWidget() == bar_;
    // The pointer is also null when the remembered control has since been destroyed.
    if (!bar_has_it || !before_) return;
    QWidget* target = before_;
    // A control the command disabled passes the focus on along the tab chain.
    for (QWidget* next = target; next && !CanTakeFocus(next);) {
      next = next->nextInFocusChain();
      // A full lap found no control able to take the focus, so it stays where it is.
      if (next == before_) return;
      target = next;
    }
    target->setFocus(Qt::OtherFocusReason);
  }

 private:
  static bool CanTakeFocus(const QWidget* w) {
    return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
  }

  QMenuBar* bar_;
  QPointer<QWidget> before_;
};

// The keeper is looked up by name as a plain QObject, since its class has no Q_OBJECT macro for
// findChild to match. The cast relies on nothing else under the bar using that name; without a
// keeper the result is null.
MenuFocusKeeper* KeeperOf(QMenuBar* bar) {
  return static_cast<MenuFocusKeeper*>(
      bar->findChild<QObject*>(MenuFocusKeeper::kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

// Call once per form, before its commands are used. The bar owns the keeper.
QMenuBar* SetUpMenuBar(QMainWindow* form) {
  QMenuBar* bar = form->menuBar();
  bar->setObjectName("MainMenu1");
  bar->setAccessibleName(FromText(KitText().menu_bar));
  new MenuFocusKeeper(bar);
  return bar;
}

QAction* AddCommand(QMenuBar* bar, const char* name, const QString& caption,
                    std::function<void()> handler) {
  QAction* action = bar->addAction(caption);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, bar, [bar, handler = std::move(handler)] {
    // The handler runs first, so controls it enables or disables are settled before GiveBack
    // chooses one.
    handler();
    if (MenuFocusKeeper* keeper = KeeperOf(bar)) keeper->GiveBack();
  });
  return action;
}

QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    std::function<void()> handler) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, menu, [menu, handler = std::move(handler)] {
    handler();
    // A drop-down of the menu bar: the focus goes back as after a command
    // of the bar itself.
    if (auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget())) {
      if (MenuFocusKeeper* keeper = KeeperOf(bar)) keeper->GiveBack();
    }
  });
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->setAccessibleName(caption);  // the drop-down is named as its item
  return menu;
}

QPushButton* MakeOkButton(QDialog* dialog, const QRect& place) {
  auto* button = new QPushButton(FromText(KitText().ok_button), dialog);
  button->setObjectName("OKButton");
  button->setGeometry(place);
  button->setDefault(true);
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, dialog,
                   [dialog] { dialog->done(QDialog::Accepted); });
  return button;
}

}  // namespace common::qt
