// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (screen readers over AT-SPI, UI Automation, ...)
// learns of the kit's controls besides their names: a bar reports the
// quantity it sets in that quantity's units, a drawing area is a graphic
// whose description carries the numbers drawn on it.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace common::qt {

// How a bar's position reads as a quantity.
struct BarReading {
  // The value a position stands for, in the units the bar's label shows
  // (position 203 of the frequency bar is 50.3 Hz). Unset: the position.
  std::function<double(int position)> quantity;
  // The value as the label writes it, with its unit ("50,3 Hz"). Unset: the
  // position.
  std::function<QString()> text;
};

// Makes the kit's own accessible interfaces (bars, drawing areas) known to
// Qt; the controls call it themselves, once is enough.
void InstallAccessibility();

// Tells assistive technology that a bar's reading changed (its value text
// becomes the bar's description too, which every bridge passes on).
void AnnounceReading(QWidget* bar, const BarReading& reading);

// Sets a control's description for assistive technology and tells it of
// the change, only when the text differs from what it was told last. With
// `announce` false the description changes quietly (a screen reader that
// asks reads it), and the next announced call tells it even when its text
// is the same.
void SetAccessibleDescription(QWidget* widget, const QString& description, bool announce = true);

// While one lives, no update reaches assistive technology (a memo written on
// every tick of an animation, say); what changed is read on request.
class QuietAccessibleUpdates {
 public:
  QuietAccessibleUpdates();
  ~QuietAccessibleUpdates();
  QuietAccessibleUpdates(const QuietAccessibleUpdates&) = delete;
  QuietAccessibleUpdates& operator=(const QuietAccessibleUpdates&) = delete;

 private:
  QAccessible::UpdateHandler previous_;
};

// Names a text box's own scroll bars, so that a screen reader does not meet
// two nameless controls inside it (Qt lists them even while they are hidden).
void NameScrollBars(QAbstractScrollArea* area);

// Every update the kit sends to assistive technology also goes to the
// observer, when one is set, whether or not a screen reader listens (tests
// watch what would be announced). Returns the previous observer.
using AccessibleObserver = std::function<void(QObject* object, QAccessible::Event type)>;
AccessibleObserver SetAccessibleObserver(AccessibleObserver observer);

}  // namespace common::qt
