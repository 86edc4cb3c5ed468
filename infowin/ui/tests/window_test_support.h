#pragma once
// Helpers for driving the modal information windows in tests.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

namespace infowin::ui::testing_support {

// Calls `action` with the modal window of type W as soon as it is open
// (polled from the event loop that its exec runs). Gives up after ~5 s.
template <typename W>
void OnceOpen(std::function<void(W*)> action) {
  auto tries = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [action, tries, weak = std::weak_ptr<std::function<void()>>(poll)] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      action(window);
      return;
    }
    if (++*tries > 1000) return;
    if (auto next = weak.lock()) QTimer::singleShot(5, [next] { (*next)(); });
  };
  QTimer::singleShot(0, [poll] { (*poll)(); });
}

// Saves a picture of the widget when INFOWIN_SNAPSHOT_DIR is set.
inline void Snapshot(QWidget* widget, const QString& name) {
  const char* dir = std::getenv("INFOWIN_SNAPSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return;
  widget->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}

}  // namespace infowin::ui::testing_support
