// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer with Enabled and Interval: enabling starts a full interval from
// now; setting the interval it already has does not restart it; setting a
// new interval while enabled restarts it with that interval.
#include <QObject>
#include <QTimer>
#include <functional>

namespace common::qt {

class Timer : public QObject {
 public:
  explicit Timer(QObject* parent = nullptr, int interval_ms = 1000, bool enabled = true);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval_ms);

  std::function<void()> OnTimer;

  // Runs the handler as a tick would (for tests and the snapshot tool).
  void Fire();
  // True when a tick is scheduled (enabled, interval > 0, handler set).
  bool IsRunning() const { return timer_.isActive(); }
  // Milliseconds until the next tick, -1 when none is scheduled.
  int RemainingTime() const { return timer_.remainingTime(); }

 private:
  void Update();

  QTimer timer_;
  bool enabled_;
  int interval_;
};

}  // namespace common::qt
