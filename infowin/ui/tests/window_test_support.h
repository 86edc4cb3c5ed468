#pragma once
// Helpers for driving the modal information windows in tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "infowin/program_info.h"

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

// A control's stated place. Labels size themselves to their text, so with
// our wider faces they may be larger than stated (exact_size false).
struct Place {
  const char* name;
  int left, top, width, height;
  bool exact_size;
};

struct LayoutCase {
  Program program;
  std::vector<Place> places;
};

inline void ExpectInPlace(const QWidget& form, const std::vector<Place>& places) {
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    auto* control = form.findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), QPoint(place.left, place.top));
    if (place.exact_size) {
      EXPECT_EQ(control->size(), QSize(place.width, place.height));
    } else {
      EXPECT_GE(control->width(), place.width);
      EXPECT_GE(control->height(), place.height);
    }
  }
}

}  // namespace infowin::ui::testing_support
