// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/timer.h"

#include "qt/kit/image_control.h"

namespace common::qt {

// Drives a QTimer from two settings: a real change of either one goes through Update, which stops
// the countdown and starts a full one if allowed.
Timer::Timer(QObject* parent, int interval_ms, bool enabled)
    : QObject(parent), enabled_(enabled), interval_(interval_ms) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
  Update();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void Timer::SetInterval(int interval_ms) {
  if (interval_ms == interval_) return;
  interval_ = interval_ms;
  Update();
}

void Timer::Fire() {
  // Declared before the handler is called, so its destructor runs after the drawing is done.
  const ImageControl::RepaintAtEnd repaint;
  if (OnTimer) OnTimer();
}

void Timer::Update() {
  timer_.stop();
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

}  // namespace common::qt
