// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "infowin/composer.h"
#include "infowin/program_info.h"

namespace infowin::qt::testing_support {

// A small two-paragraph text in the formats the descriptions use.
inline void WriteSampleText(Composer& c) {
  c.ustaw_czcionke(238, "Times New Roman", 10);
  c.ustaw_kolor(common::clBlack, 0);
  c.dopisz("U(t)=U");
  c.ustaw_indeks(-1);
  c.dopisz("0");
  c.ustaw_indeks(0);
  c.dopisz("sin");
  c.ustaw_czcionke(2, "Symbol", 10);
  c.dopisz("w");
  c.ustaw_czcionke(238, "Times New Roman", 10);
  c.dopisz("t and at");
  c.ustaw_indeks(1);
  c.dopisz("2");
  c.ustaw_indeks(0);
  c.RichEdit1.LinesAdd("Second ");
  c.ustaw_kolor(common::clGreen, common::fsBold);
  c.dopisz("green");
}

// Records of two made-up programs. Every setting differs between them; the
// titles are short enough for their labels to keep the stated widths. The
// first one's link opens another address than it shows, the second's the
// same.
inline ProgramInfo FirstTestProgram() {
  ProgramInfo info;
  info.title = "Alfa";
  info.copyright = "© Autor 2001-2002";
  info.author_address = "https://www.example.org/~autor/";
  info.link_target = "https://wyklady.example.net/~autor/";
  info.notice = {"Program \"Alfa\" ", "linia 2 ", "linia 3 ", " ", " ", " ", " ", " ", " ", ""};
  info.layout = {.title_width = 150,
                 .description_series_left = 281,
                 .about_series_top = 41,
                 .about_copyright_left = 287};
  info.write_description = WriteSampleText;
  return info;
}

inline ProgramInfo SecondTestProgram() {
  ProgramInfo info;
  info.title = "Beta";
  info.copyright = "© Autor 2005";
  info.author_address = "https://www.example.com/autor/";
  info.link_target = info.author_address;
  info.notice = {"Program \"Beta\" ", "zwany ", " ", "być  ", " ", " ", " ", " ", " ", ""};
  info.layout = {.title_width = 212,
                 .description_series_left = 307,
                 .about_series_top = 25,
                 .about_copyright_left = 283};
  info.write_description = WriteSampleText;
  return info;
}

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
  ProgramInfo info;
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

}  // namespace infowin::qt::testing_support
