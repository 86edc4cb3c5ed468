// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <cmath>

#include "common/i18n/kit_texts.h"
#include "qt/kit/controls.h"
#include "qt/kit/image_control.h"
#include "qt/kit/qt_bridge.h"

namespace common::qt {
namespace {

// A scroll bar or track bar of the kit.
class BarInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  BarInterface(QAbstractSlider* bar, QAccessible::Role role, const BarReading* reading)
      : QAccessibleWidget(bar, role), reading_(reading) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // QAccessibleValueInterface is the second base, so its part of the object lies at a different
    // address. The cast moves the pointer there before it becomes a void*; returning plain this
    // would hand Qt the wrong vtable.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return reading_->text ? reading_->text() : QString::number(Bar()->value());
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!Bar()->isEnabled()) s.readOnly = true;
    return s;
  }

  QVariant currentValue() const override { return Quantity(Bar()->value()); }
  QVariant maximumValue() const override { return Quantity(Bar()->maximum()); }
  QVariant minimumValue() const override { return Quantity(Bar()->minimum()); }
  QVariant minimumStepSize() const override {
    // Measured at the low end of the range, so with an uneven quantity this is the size of the
    // first step. fabs keeps it positive when the quantity falls as the position rises: 10.0 at
    // the minimum and 9.5 one step up give 0.5.
    return std::fabs(Quantity(Bar()->minimum() + Bar()->singleStep()) - Quantity(Bar()->minimum()));
  }
  // The position whose quantity lies nearest the value asked for.
  // A disabled bar refuses the change, as it refuses the keyboard and the
  // mouse, and says it is read-only.
  void setCurrentValue(const QVariant& value) override {
    if (!Bar()->isEnabled()) return;
    const double wanted = value.toDouble();
    int best = Bar()->minimum();
    // Trying each position means the quantity may be uneven or falling. The strict < keeps the
    // lower position on a tie: with no quantity set, a request for 2.5 is 0.5 away from both 2 and
    // 3, and 2 stays.
    for (int p = Bar()->minimum(); p <= Bar()->maximum(); ++p) {
      if (std::fabs(Quantity(p) - wanted) < std::fabs(Quantity(best) - wanted)) best = p;
    }
    Bar()->setValue(best);
  }

 private:
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(widget()); }
  double Quantity(int position) const {
    return reading_->quantity ? reading_->quantity(position) : position;
  }

  // Points at the Reading member of the bar itself, so functions put there after this object was
  // made are used from the next question on.
  const BarReading* reading_;
};

AccessibleObserver& Observer() {
  static AccessibleObserver observer;
  return observer;
}

void Send(QAccessibleEvent& event) {
  // The observer is called directly, ahead of Qt's update handler, so it hears the event even
  // while QuietAccessibleUpdates has that handler replaced.
  if (Observer()) Observer()(event.object(), event.type());
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* KitFactory(const QString&, QObject* object) {
  if (auto* bar = dynamic_cast<ScrollBar*>(object)) {
    return new BarInterface(bar, QAccessible::ScrollBar, &bar->Reading);
  }
  if (auto* bar = dynamic_cast<TrackBar*>(object)) {
    return new BarInterface(bar, QAccessible::Slider, &bar->Reading);
  }
  if (auto* image = dynamic_cast<ImageControl*>(object)) {
    return new QAccessibleWidget(image, QAccessible::Graphic);
  }
  // For other objects nullptr lets Qt go on to its remaining factories and its built-in
  // interfaces.
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(KitFactory);
    return true;
  }();
  (void)installed;
}

namespace {

// Set on a control whose description changed quietly since it was last told.
constexpr const char* kUntold = "demosDescriptionUntold";

void DropUpdate(QAccessibleEvent*) {}

}  // namespace

// The replaced handler is kept and put back by the destructor, so nested guards work as long as
// they end in reverse order, as local variables do.
QuietAccessibleUpdates::QuietAccessibleUpdates()
    : previous_(QAccessible::installUpdateHandler(DropUpdate)) {}

QuietAccessibleUpdates::~QuietAccessibleUpdates() { QAccessible::installUpdateHandler(previous_); }

void SetAccessibleDescription(QWidget* widget, const QString& description, bool announce) {
  const bool changed = widget->accessibleDescription() != description;
  if (!announce) {
    if (!changed) return;
    // QWidget::setAccessibleDescription sends an update of its own; the guard swallows it.
    const QuietAccessibleUpdates quiet;
    widget->setAccessibleDescription(description);
    widget->setProperty(kUntold, true);
    return;
  }
  const bool untold = widget->property(kUntold).toBool();
  if (!changed && !untold) return;
  if (changed) widget->setAccessibleDescription(description);
  if (untold) widget->setProperty(kUntold, false);
  QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
  Send(event);
}

void NameScrollBars(QAbstractScrollArea* area) {
  area->verticalScrollBar()->setAccessibleName(FromText(KitText().vertical_scrolling));
  area->horizontalScrollBar()->setAccessibleName(FromText(KitText().horizontal_scrolling));
}

void AnnounceReading(QWidget* bar, const BarReading& reading) {
  if (!reading.text) return;
  SetAccessibleDescription(bar, reading.text());
  if (auto* slider = qobject_cast<QAbstractSlider*>(bar)) {
    // The event carries the same number that BarInterface::currentValue reports, not the raw
    // position. It goes out even when the text, and with it the description, stayed the same.
    const double value = reading.quantity ? reading.quantity(slider->value()) : slider->value();
    QAccessibleValueChangeEvent event(bar, value);
    Send(event);
  }
}

AccessibleObserver SetAccessibleObserver(AccessibleObserver observer) {
  AccessibleObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

}  // namespace common::qt
