// SPDX-License-Identifier: GPL-3.0-or-later
// Every form of both programs in every language fits: the main windows (in
// classroom mode too), the Description and About windows and kinetrak's
// message box. A text must not be clipped by its control, fall outside its
// window or touch the text or the area of another control; every menu-bar
// item must be on the bar. The forms keep the texts they were built with, so
// each language runs in a child process of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTextDocumentFragment>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/info/info_settings.h"
#include "common/i18n/language.h"
#include "motion/app/texts.h"
#include "motion/info/info_settings.h"
#include "qt/infowin/about_window.h"
#include "qt/infowin/description_window.h"
#include "qt/kinetrak/main_window.h"
#include "qt/kit/application.h"
#include "qt/kit/testing/gui_test.h"
#include "qt/ohmwave/main_window.h"

namespace {

// A text control's text as it is drawn, in window coordinates, and the
// pixels its glyphs cover when it is drawn without clipping.
struct TextInk {
  QString name;
  QRect control;
  QImage ink;  // the window's size; opaque where the text has ink
  QRect bounds;
};

bool InsideScrollArea(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QMenuBar*>(w))
      return true;
  }
  return false;
}

QString NameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className())
                                        : widget->objectName();
}

QRect InWindow(const QWidget* widget, const QWidget* window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

TextInk InkOf(const QLabel* label, const QWidget* window) {
  TextInk t;
  t.name = NameOf(label) + " \"" + label->text() + "\"";
  t.control = InWindow(label, window);
  // Room on every side, so that what a control would cut off is seen.
  const QPoint margin(400, 100);
  t.ink = QImage(window->size() + QSize(2 * margin.x(), 2 * margin.y()),
                 QImage::Format_ARGB32_Premultiplied);
  t.ink.fill(Qt::transparent);
  QString text = label->text();
  if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
  QPainter p(&t.ink);
  p.setFont(label->font());
  p.setPen(Qt::black);
  const QRect contents = label->contentsRect().translated(t.control.topLeft() + margin);
  int flags = static_cast<int>(label->alignment()) | Qt::TextDontClip;
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  p.drawText(contents, flags, text);
  p.end();
  int left = t.ink.width(), top = t.ink.height(), right = -1, bottom = -1;
  for (int y = 0; y < t.ink.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(t.ink.constScanLine(y));
    for (int x = 0; x < t.ink.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) t.bounds = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-margin);
  t.ink = t.ink.copy(QRect(margin, window->size()));
  return t;
}

bool InkIn(const TextInk& t, const QRect& area) {
  const QRect r = area.intersected(t.bounds).intersected(QRect(QPoint(0, 0), t.ink.size()));
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (qAlpha(t.ink.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

bool InkTouches(const TextInk& a, const TextInk& b) {
  const QRect r = a.bounds.intersected(b.bounds).intersected(QRect(QPoint(0, 0), a.ink.size()));
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (qAlpha(a.ink.pixel(x, y)) != 0 && qAlpha(b.ink.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

// The faults of one window, one line each.
std::vector<std::string> Faults(const QString& form, QWidget* window) {
  window->show();
  QApplication::processEvents();
  std::vector<std::string> faults;
  const auto fault = [&](const QString& what) {
    faults.push_back((form + ": " + what).toStdString());
  };
  const QRect inside(QPoint(0, 0), window->size());

  std::vector<TextInk> texts;
  std::vector<std::pair<QString, QRect>> solids;  // controls no text may cover
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || InsideScrollArea(w, window)) continue;
    if (const auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      texts.push_back(InkOf(label, window));
    } else if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractButton*>(w) ||
               qobject_cast<QAbstractScrollArea*>(w)) {
      solids.emplace_back(NameOf(w), InWindow(w, window));
    }
  }
  for (const auto& [name, rect] : solids) {
    if (!inside.contains(rect)) fault(name + " is not inside the window");
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const TextInk& t = texts[i];
    if (t.bounds.isNull()) continue;
    if (!inside.contains(t.bounds)) fault(t.name + " falls outside the window");
    if (!t.control.adjusted(-1, -1, 1, 1).contains(t.bounds)) fault(t.name + " is clipped");
    for (const auto& [name, rect] : solids) {
      if (!rect.contains(t.control) && InkIn(t, rect)) fault(t.name + " overlaps " + name);
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (InkTouches(t, texts[j])) fault(t.name + " overlaps " + texts[j].name);
    }
  }
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    const QRect on_bar(QPoint(0, 0), bar->size());
    for (QAction* action : bar->actions()) {
      if (!action->isVisible()) continue;
      const QRect place = bar->actionGeometry(action);
      if (place.isEmpty() || !on_bar.contains(place))
        fault("the menu item \"" + action->text() + "\" is not on the menu bar");
    }
  }
  return faults;
}

// The child: every form in the language `code`, its faults on stdout; the
// exit code is their number.
int LayoutChild(int& argc, char** argv, const QString& code) {
  const auto language = common::ParseLanguageCode(code.toStdString());
  if (!language) return 100;
  common::SetLanguage(*language);
  common::qt::DemoApplication app(argc, argv, "layout");
  common::qt::ApplyApplicationDefaults();

  std::vector<std::string> faults;
  const auto check = [&faults](const QString& form, QWidget* window) {
    for (std::string& f : Faults(form, window)) faults.push_back(std::move(f));
    window->close();
  };
  for (const bool classroom : {false, true}) {
    const QString mode = classroom ? " (classroom)" : "";
    check("ohmwave" + mode, circuit::CreateMainWindow(classroom).get());
    check("kinetrak" + mode, motion::CreateMainWindow(classroom).get());
  }
  const std::pair<const char*, const infowin::ProgramInfo*> programs[] = {
      {"ohmwave", &circuit::InfoSettings()}, {"kinetrak", &motion::InfoSettings()}};
  for (const auto& [name, info] : programs) {
    check(QString(name) + " description",
          std::make_unique<infowin::qt::DescriptionWindow>(nullptr, *info).get());
    check(QString(name) + " about",
          std::make_unique<infowin::qt::AboutWindow>(nullptr, *info).get());
  }
  const motion::MotionTexts& t = motion::Texts();
  QMessageBox box(
      QMessageBox::Critical,
      QString::fromUtf8(t.message_title.data(), static_cast<int>(t.message_title.size())),
      QString::fromUtf8(t.no_motion_message.data(), static_cast<int>(t.no_motion_message.size())),
      QMessageBox::Ok);
  check("kinetrak message", &box);
  for (const std::string& f : faults) std::printf("%s\n", f.c_str());
  return static_cast<int>(faults.size());
}

const bool kLayoutChild = common::qt::testing::RegisterChild("layout", &LayoutChild);

TEST(LayoutTest, EveryFormFitsInEveryLanguage) {
  for (const common::Language language : common::Languages()) {
    const std::string_view name = common::LanguageCode(language);
    const QString code = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    SCOPED_TRACE(code.toStdString());
    const common::qt::testing::ChildRun run = common::qt::testing::RunChild("layout", code);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0) << run.out.toStdString() << run.err.toStdString();
  }
}

}  // namespace
