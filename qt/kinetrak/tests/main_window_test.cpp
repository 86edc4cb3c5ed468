// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kinetrak/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "common/base/numbers.h"
#include "motion/car_pictures.h"
#include "qt/kit/testing/gui_test.h"

namespace motion {
namespace {

const QString kStartError =
    QString::fromUtf8("Wybierz prędkość początkową lub przyspieszenie różne od zera !");

bool SameBitmap(const common::Bitmap& a, const common::Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + std::size_t(a.Width()) * a.Height(), b.Data());
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    form.MessageDlg = [this](const QString& text) { messages.push_back(text); };
  }
  void TearDown() override { common::SetDecimalSeparator("."); }

  // The run state as (timer on, controls locked).
  enum RunState { Idle, Running, Paused, FreeRun, Mixed };
  RunState CurrentRunState() const {
    const bool locked = !form.suwak1->isEnabled();
    if (form.suwak2->isEnabled() == locked || form.Start1->isEnabled() == locked) return Mixed;
    const bool on = form.Timer1->Enabled();
    if (on) return locked ? Running : FreeRun;
    return locked ? Paused : Idle;
  }

  // Marks a pixel of each panel so a redraw shows.
  void MarkPanels() {
    for (auto* panel : {form.rysunek1, form.wykres1, form.wykres2}) {
      panel->Picture().SetPixel(100, 50, common::clFuchsia);
    }
  }
  int MarkedPanels() const {
    int n = 0;
    for (auto* panel : {form.rysunek1, form.wykres1, form.wykres2}) {
      n += panel->Picture().Pixel(100, 50) == common::clFuchsia;
    }
    return n;
  }

  QStringList MemoLines() const { return form.Memo1->toPlainText().split('\n'); }

  TForm1 form;
  std::vector<QString> messages;
};

// ------------------------------------------------------------------ layout

TEST_F(MainWindowTest, WindowFrameAndControls) {
  EXPECT_EQ(form.windowTitle(), "Tarnivo");
  EXPECT_EQ(form.client->size(), QSize(794, 552));
  EXPECT_EQ(form.client->geometry().topLeft(),
            QPoint(0, form.menuBar()->isNativeMenuBar() ? 0 : form.menuBar()->height()));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.windowIcon().isNull());
  // Centred on the desktop.
  const QRect desktop = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  EXPECT_LE(std::abs((frame.left() - desktop.left()) - (desktop.right() - frame.right())), 1);
  EXPECT_LE(std::abs((frame.top() - desktop.top()) - (desktop.bottom() - frame.bottom())), 1);

  struct Control {
    const char* name;
    QRect geometry;
  };
  const Control controls[] = {
      {"rysunek1", {8, 8, 780, 140}},    {"wykres1", {10, 158, 385, 300}},
      {"wykres2", {401, 158, 385, 300}}, {"image1", {512, 296, 71, 31}},
      {"Image2", {24, 296, 71, 31}},     {"suwak1", {16, 504, 169, 25}},
      {"suwak2", {208, 504, 169, 25}},   {"Memo1", {480, 488, 113, 49}},
  };
  for (const Control& control : controls) {
    auto* w = form.client->findChild<QWidget*>(control.name);
    ASSERT_NE(w, nullptr) << control.name;
    EXPECT_EQ(w->geometry(), control.geometry) << control.name;
  }
  EXPECT_TRUE(form.rysunek1->isVisible());
  EXPECT_FALSE(form.image1->isVisible());
  EXPECT_FALSE(form.Image2->isVisible());

  struct Caption {
    const char* name;
    const char* text;
    QPoint position;
  };
  const Caption captions[] = {
      {"StaticText1", "0", {97, 530}},   {"StaticText2", "-5", {19, 530}},
      {"StaticText3", "5", {172, 530}},  {"StaticText4", "przyspieszenie [m/s   ]", {48, 480}},
      {"StaticText5", "0", {289, 529}},  {"StaticText6", "-10", {209, 529}},
      {"StaticText7", "10", {362, 529}}, {"StaticText8", "prędkość początkowa [m/s]", {224, 480}},
  };
  for (const Caption& caption : captions) {
    auto* l = form.client->findChild<QLabel*>(caption.name);
    ASSERT_NE(l, nullptr) << caption.name;
    EXPECT_EQ(l->text(), QString::fromUtf8(caption.text)) << caption.name;
    EXPECT_EQ(l->pos(), caption.position) << caption.name;
    EXPECT_EQ(l->focusPolicy(), Qt::NoFocus) << caption.name;
  }

  // The exponent of m/s²: 6 pixels above the caption, in its three blanks,
  // never left of column 140.
  ASSERT_NE(form.StaticText9, nullptr);
  EXPECT_EQ(form.StaticText9->objectName(), "StaticText9");
  EXPECT_EQ(form.StaticText9->text(), "2");
  EXPECT_EQ(form.StaticText9->y(), 474);
  EXPECT_GE(form.StaticText9->x(), 140);
  const QFontMetrics fm = form.StaticText4->fontMetrics();
  const int after_unit = 48 + fm.horizontalAdvance(QStringLiteral("przyspieszenie [m/s"));
  const int bracket_end = 48 + fm.horizontalAdvance(QStringLiteral("przyspieszenie [m/s   "));
  EXPECT_GE(form.StaticText9->x(), after_unit);
  EXPECT_LE(form.StaticText9->x() + fm.horizontalAdvance(QStringLiteral("2")), bracket_end + 1);

  for (auto [bar, min, max] : {std::tuple{form.suwak1, -5, 5}, std::tuple{form.suwak2, -10, 10}}) {
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), min);
    EXPECT_EQ(bar->maximum(), max);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar->tickInterval(), 1);
  }

  EXPECT_TRUE(form.Memo1->font().bold());
  EXPECT_FALSE(form.Memo1->isReadOnly());
  EXPECT_EQ(form.Timer1->objectName(), "Timer1");
  EXPECT_EQ(form.Timer1->Interval(), 20);
}

TEST_F(MainWindowTest, MenuBarCommands) {
  QStringList top_items;
  for (QAction* a : form.menuBar()->actions()) top_items << a->text();
  EXPECT_EQ(top_items, (QStringList{"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"}));
  for (QAction* a : form.menuBar()->actions().mid(0, 4)) EXPECT_EQ(a->menu(), nullptr);
  ASSERT_NE(form.Pomoc1, nullptr);
  QStringList help_items;
  for (QAction* a : form.Pomoc1->actions()) help_items << a->text();
  EXPECT_EQ(help_items, (QStringList{"Opis programu", "O programie"}));
  EXPECT_EQ(form.findChild<QAction*>("Start1"), form.Start1);
  EXPECT_EQ(form.findChild<QAction*>("Kontynuacja1"), form.Kontynuacja1);
}

// ---------------------------------------------------------------- creation

TEST_F(MainWindowTest, OpensIdleWithTheCarAtZeroAndAZeroReadout) {
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_EQ(form.state.t, 0.0);
  EXPECT_EQ(form.state.dt, 0.0239);
  EXPECT_EQ(form.state.n_zwrotu, 366);
  EXPECT_EQ(form.state.x_auta, 345);
  EXPECT_EQ(MemoLines(), (QStringList{" v = 0.00 [m/s]", " s = 0 [m]", " x = 0 [m]", ""}));
  EXPECT_EQ(form.Memo1->textCursor().position(), form.Memo1->toPlainText().size());
  EXPECT_TRUE(SameBitmap(form.image1->Picture(), CarFacingRight()));
  EXPECT_TRUE(SameBitmap(form.Image2->Picture(), CarFacingLeft()));
  // The strip shows the right-facing car with its left edge at 345.
  const common::Bitmap& strip = form.rysunek1->Picture();
  const common::Bitmap car = CarFacingRight();
  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 71; ++x) {
      ASSERT_EQ(strip.Pixel(345 + x, 65 + y), car.Pixel(x, y)) << x << "," << y;
    }
  }
}

// ------------------------------------------------------------------- Start

TEST_F(MainWindowTest, StartWithBothAtZeroShowsTheErrorAndChangesNothingElse) {
  form.state.t = 3.5;
  form.state.y_drogi = 120;
  MarkPanels();
  form.Start1->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kStartError);
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_EQ(MarkedPanels(), 3);  // nothing redrawn
  EXPECT_EQ(form.state.t, 0.0);  // but the state was reset before the check
  EXPECT_EQ(form.state.y_drogi, 280);
}

TEST_F(MainWindowTest, StartLocksTheControlsAndTheFirstTickDraws) {
  form.suwak1->setValue(-2);
  form.suwak2->setValue(5);
  form.state.t = 3.5;
  MarkPanels();
  form.Start1->trigger();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CurrentRunState(), Running);
  EXPECT_EQ(form.state.t, 0.0);
  EXPECT_EQ(form.state.v0, 5.0);
  EXPECT_EQ(form.state.a, -2.0);
  EXPECT_EQ(form.state.n_zwrotu, 65);
  EXPECT_EQ(MarkedPanels(), 3);
  form.Timer1Timer();
  EXPECT_EQ(form.state.t, 0.0239);
  EXPECT_EQ(MarkedPanels(), 0);
  EXPECT_EQ(CurrentRunState(), Running);
  form.Kontynuacja1->trigger();
  EXPECT_EQ(CurrentRunState(), Running);
}

TEST_F(MainWindowTest, StartAtZeroDuringAFreeRunKeepsItTicking) {
  form.suwak2->setValue(3);
  form.Kontynuacja1->trigger();
  EXPECT_EQ(CurrentRunState(), FreeRun);
  for (int i = 0; i < 10; ++i) form.Timer1Timer();
  form.suwak2->setValue(0);
  form.Start1->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(CurrentRunState(), FreeRun);
  EXPECT_EQ(form.state.t, 0.0);
  form.Timer1Timer();
  EXPECT_EQ(form.state.t, 0.0239);
  // A valid "Start" turns the free run into a locked run from t = 0.
  form.suwak1->setValue(1);
  form.Timer1Timer();
  form.Start1->trigger();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(CurrentRunState(), Running);
  EXPECT_EQ(form.state.t, 0.0);
  EXPECT_EQ(form.state.a, 1.0);
}

// The real error box is modal; the free run's timer goes on behind it.
TEST(MainWindowModalTest, TheErrorBoxIsModalAndTheFreeRunTicksBehindIt) {
  TForm1 form;
  form.Kontynuacja1->trigger();  // free run with both track bars at 0
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  double t_during = -1;
  int times_seen = 0;
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++times_seen;
    if (form.state.t < 0.1) return;  // let a few ticks pass behind the box
    text = box->text();
    icon = box->icon();
    t_during = form.state.t;
    box->button(QMessageBox::Ok)->click();
  });
  closer.start();
  QTimer guard;  // never hang: close whatever is open after 10 s
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  guard.start(10000);
  form.Start1->trigger();
  closer.stop();
  EXPECT_GT(times_seen, 0);
  EXPECT_EQ(text, kStartError);
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_GT(t_during, 0.1);
  EXPECT_TRUE(form.Timer1->Enabled());
  form.Pauza1->trigger();
}

// --------------------------------------------------------------------- runs

TEST_F(MainWindowTest, ARunToTheTimeLimitEndsAtThe586thTick) {
  form.suwak2->setValue(-10);
  form.Start1->trigger();
  int ticks = 0;
  while (CurrentRunState() == Running && ticks < 1000) {
    form.Timer1Timer();
    ++ticks;
  }
  EXPECT_EQ(ticks, 586);
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_EQ(form.state.t, 0.0);
  EXPECT_EQ(form.state.x_auta, 93);  // -140.054 m: Round(-252.1) + 345, off to the left
  // The last frame and readout stay.
  EXPECT_EQ(MemoLines(), (QStringList{" v = -10.00 [m/s]", " s = 140 [m]", " x = -140 [m]", ""}));
  EXPECT_EQ(form.state.y_drogi, 105);
}

TEST_F(MainWindowTest, ACarReachingTheRightEndStopsTheRun) {
  form.suwak1->setValue(5);
  form.suwak2->setValue(10);
  form.Start1->trigger();
  std::vector<int> x_auta;
  while (CurrentRunState() == Running && x_auta.size() < 1000) {
    form.Timer1Timer();
    x_auta.push_back(form.state.x_auta);
  }
  ASSERT_GE(x_auta.size(), 2u);
  EXPECT_LT(x_auta.size(), 586u);
  EXPECT_GT(x_auta.back(), 702);
  EXPECT_LE(x_auta[x_auta.size() - 2], 702);
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_EQ(form.state.t, 0.0);
  // The final frame stays: the car's middle at the 200 m mark or beyond.
  const common::Bitmap car = CarFacingRight();
  for (int x = 0; x < 71 && x_auta.back() + x < 779; ++x) {
    ASSERT_EQ(form.rysunek1->Picture().Pixel(x_auta.back() + x, 80), car.Pixel(x, 15));
  }
}

TEST_F(MainWindowTest, PauseAndContinueGiveTheSameFrames) {
  TForm1 uninterrupted;
  for (TForm1* f : {&form, &uninterrupted}) {
    f->suwak1->setValue(-3);
    f->suwak2->setValue(7);
    f->Start1->trigger();
  }
  for (int i = 0; i < 50; ++i) form.Timer1Timer();
  form.Pauza1->trigger();
  EXPECT_EQ(CurrentRunState(), Paused);
  form.Pauza1->trigger();
  EXPECT_EQ(CurrentRunState(), Paused);
  form.Kontynuacja1->trigger();
  EXPECT_EQ(CurrentRunState(), Running);
  for (int i = 0; i < 150; ++i) form.Timer1Timer();
  for (int i = 0; i < 200; ++i) uninterrupted.Timer1Timer();
  EXPECT_EQ(form.state.t, uninterrupted.state.t);
  EXPECT_TRUE(SameBitmap(form.rysunek1->Picture(), uninterrupted.rysunek1->Picture()));
  EXPECT_TRUE(SameBitmap(form.wykres1->Picture(), uninterrupted.wykres1->Picture()));
  EXPECT_TRUE(SameBitmap(form.wykres2->Picture(), uninterrupted.wykres2->Picture()));
  EXPECT_EQ(form.Memo1->toPlainText(), uninterrupted.Memo1->toPlainText());
  uninterrupted.Pauza1->trigger();
}

TEST_F(MainWindowTest, ContinueWhileIdleIsAFreeRunWithoutReset) {
  form.suwak2->setValue(2);
  form.state.t = 2.0;
  form.Pauza1->trigger();
  EXPECT_EQ(CurrentRunState(), Idle);
  form.Kontynuacja1->trigger();
  EXPECT_EQ(CurrentRunState(), FreeRun);
  EXPECT_EQ(form.state.t, 2.0);
  form.Timer1Timer();
  EXPECT_DOUBLE_EQ(form.state.t, 2.0239);
  EXPECT_EQ(MemoLines()[0], " v = 2.00 [m/s]");
  // The track bars stay live during a free run.
  form.suwak1->setValue(-1);
  EXPECT_EQ(form.state.a, -1.0);
  EXPECT_EQ(form.state.n_zwrotu, 52);
  // "Pauza" ends a free run without resetting t.
  form.Pauza1->trigger();
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_DOUBLE_EQ(form.state.t, 2.0239);
  // A free run runs into the limits like a started one.
  form.Kontynuacja1->trigger();
  int ticks = 0;
  while (form.Timer1->Enabled() && ticks < 1000) {
    form.Timer1Timer();
    ++ticks;
  }
  EXPECT_LT(ticks, 1000);
  EXPECT_EQ(CurrentRunState(), Idle);
  EXPECT_EQ(form.state.t, 0.0);
}

// -------------------------------------------------------------- track bars

TEST_F(MainWindowTest, AccelerationBarRedrawsNothingVelocityBarRedrawsAll) {
  MarkPanels();
  form.suwak1->setValue(-4);
  EXPECT_EQ(form.state.a, -4.0);
  EXPECT_EQ(form.state.n_zwrotu, 366);
  EXPECT_EQ(MarkedPanels(), 3);
  form.Memo1->setPlainText("typed by the user");
  form.suwak2->setValue(1);
  EXPECT_EQ(form.state.v0, 1.0);
  EXPECT_EQ(form.state.n_zwrotu, 6);  // 6.5 -> 6
  EXPECT_EQ(MarkedPanels(), 0);
  EXPECT_EQ(MemoLines(), (QStringList{" v = 1.00 [m/s]", " s = 0 [m]", " x = 0 [m]", ""}));
}

TEST_F(MainWindowTest, VelocityBarAfterAStopRedrawsAtZeroWithTheLastDistance) {
  form.suwak2->setValue(-10);
  form.Start1->trigger();
  while (form.Timer1->Enabled()) form.Timer1Timer();
  common::SetDecimalSeparator(",");
  form.suwak2->setValue(-9);
  EXPECT_EQ(MemoLines(), (QStringList{" v = -9,00 [m/s]", " s = 140 [m]", " x = 0 [m]", ""}));
  EXPECT_EQ(form.state.x_auta, 345);
}

// --------------------------------------------------------- keyboard focus

void PressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST_F(MainWindowTest, ArrowKeysAndTabOrder) {
  EXPECT_EQ(form.focusWidget(), form.suwak1);
  PressKey(form.suwak1, Qt::Key_Right);
  EXPECT_EQ(form.suwak1->value(), 1);
  EXPECT_EQ(form.state.a, 1.0);
  PressKey(form.suwak1, Qt::Key_Left);
  PressKey(form.suwak1, Qt::Key_Left);
  EXPECT_EQ(form.suwak1->value(), -1);
  for (int i = 0; i < 8; ++i) PressKey(form.suwak1, Qt::Key_Left);
  EXPECT_EQ(form.suwak1->value(), -5);  // stops at the end

  PressKey(form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), form.suwak2);
  PressKey(form.suwak2, Qt::Key_Right);
  EXPECT_EQ(form.suwak2->value(), 1);
  EXPECT_EQ(form.state.v0, 1.0);
  PressKey(form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), form.Memo1);
  PressKey(form.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), form.suwak1);
}

// The centre of a track bar's thumb, in the bar's own coordinates.
QPoint ThumbCentre(QSlider* s) {
  QStyleOptionSlider opt;
  opt.initFrom(s);
  opt.subControls = QStyle::SC_All;
  opt.orientation = s->orientation();
  opt.minimum = s->minimum();
  opt.maximum = s->maximum();
  opt.sliderPosition = s->sliderPosition();
  opt.sliderValue = s->value();
  opt.singleStep = s->singleStep();
  opt.pageStep = s->pageStep();
  opt.tickPosition = s->tickPosition();
  opt.tickInterval = s->tickInterval();
  return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

void Click(QSlider* s, QPoint p) {
  const QPointF lp(p);
  const QPointF gp(s->mapToGlobal(p));
  QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(s, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(s, &release);
}

// The track bar reports a key or a click to its handler even when the
// position stays, so the velocity bar then redraws at the current t: after a
// stop that replaces the final frame by the start of the motion.
TEST_F(MainWindowTest, VelocityBarRedrawsAlsoWhenItsPositionStays) {
  struct Case {
    const char* name;
    int v0, a;
    std::function<void(QSlider*)> action;
  };
  const std::vector<Case> cases = {
      {"Left at the left end", -10, 0, [](QSlider* s) { PressKey(s, Qt::Key_Left); }},
      {"Home at the minimum", -10, 0, [](QSlider* s) { PressKey(s, Qt::Key_Home); }},
      {"End at the maximum", 10, 0, [](QSlider* s) { PressKey(s, Qt::Key_End); }},
      {"a click on the thumb", 0, 5, [](QSlider* s) { Click(s, ThumbCentre(s)); }},
  };
  for (const Case& c : cases) {
    TForm1 f;
    f.MessageDlg = [](const QString&) {};
    f.suwak1->setValue(c.a);
    f.suwak2->setValue(c.v0);
    f.Start1->trigger();
    while (f.Timer1->Enabled()) f.Timer1Timer();
    ASSERT_EQ(f.state.t, 0.0) << c.name;
    ASSERT_NE(f.state.x_auta, 345) << c.name;  // the final frame is on screen
    f.wykres1->Picture().SetPixel(100, 50, common::clFuchsia);
    f.suwak2->setFocus();
    c.action(f.suwak2);
    EXPECT_EQ(f.suwak2->value(), c.v0) << c.name;
    EXPECT_EQ(f.state.x_auta, 345) << c.name;
    EXPECT_NE(f.wykres1->Picture().Pixel(100, 50), common::clFuchsia) << c.name;
    EXPECT_EQ(f.Memo1->toPlainText().split('\n')[2], " x = 0 [m]") << c.name;
  }
  // A key the bar does not handle is no notification.
  MarkPanels();
  PressKey(form.suwak2, Qt::Key_A);
  EXPECT_EQ(MarkedPanels(), 3);
}

// A tick rewrites only the readout lines whose text changed, and a run of
// ticks leaves no undo steps behind; what the user typed is replaced whole.
TEST_F(MainWindowTest, TheReadoutRewritesOnlyItsChangedLines) {
  form.suwak2->setValue(5);  // a = 0: v stays 5.00 m/s
  form.Start1->trigger();
  form.Timer1Timer();
  int first_change = -1;
  QObject::connect(form.Memo1->document(), &QTextDocument::contentsChange, &form,
                   [&](int position, int, int) {
                     if (first_change < 0 || position < first_change) first_change = position;
                   });
  for (int i = 0; i < 50; ++i) form.Timer1Timer();
  const int first_line = MemoLines()[0].size();
  EXPECT_GT(first_change, first_line);  // the v line was not written again
  EXPECT_EQ(form.Memo1->document()->availableUndoSteps(), 0);
  form.Memo1->setPlainText("typed\nby the\nuser\n\nand more");
  form.Timer1Timer();
  EXPECT_EQ(MemoLines(), (QStringList{" v = 5.00 [m/s]", " s = 6 [m]", " x = 6 [m]", ""}));
}

// ------------------------------------------------------------------ Accessibility

TEST_F(MainWindowTest, TrackBarsReportWhatTheySetAndTheirValueInUnits) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form.suwak1);
  QAccessibleInterface* v0 = QAccessible::queryAccessibleInterface(form.suwak2);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(v0, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), "Przyspieszenie a");
  EXPECT_EQ(v0->text(QAccessible::Name), QString::fromUtf8("Prędkość początkowa v0"));
  EXPECT_EQ(a->role(), QAccessible::Slider);
  EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8("0 m/s²"));
  EXPECT_EQ(v0->text(QAccessible::Value), "0 m/s");
  form.suwak1->setValue(-2);
  form.suwak2->setValue(5);
  EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8("-2 m/s²"));
  EXPECT_EQ(v0->text(QAccessible::Value), "5 m/s");
  EXPECT_EQ(form.suwak2->accessibleDescription(), "5 m/s");
  EXPECT_DOUBLE_EQ(a->valueInterface()->currentValue().toDouble(), -2.0);
  EXPECT_DOUBLE_EQ(a->valueInterface()->minimumValue().toDouble(), -5.0);
  EXPECT_FALSE(a->relations(QAccessible::Label).isEmpty());
  EXPECT_FALSE(v0->relations(QAccessible::Label).isEmpty());
}

// The three panels describe, as they are drawn, the numbers a student reads
// from them: x and v at the car, s and v against t in the charts.
TEST_F(MainWindowTest, ThePanelsDescribeTheirNumbers) {
  form.suwak1->setValue(5);
  form.suwak2->setValue(10);
  form.Start1->trigger();
  for (int i = 0; i < 60; ++i) form.Timer1Timer();  // t = 1.434 s
  const auto description = [](QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    return iface->text(QAccessible::Description);
  };
  const QString track = description(form.rysunek1);
  EXPECT_TRUE(track.contains("x = 19 m")) << track.toStdString();
  EXPECT_TRUE(track.contains("v = 17.17 m/s")) << track.toStdString();
  const QString distance = description(form.wykres1);
  EXPECT_TRUE(distance.contains("t = 1.43 s")) << distance.toStdString();
  EXPECT_TRUE(distance.contains("s = 19 m")) << distance.toStdString();
  const QString velocity = description(form.wykres2);
  EXPECT_TRUE(velocity.contains("v = 17.17 m/s")) << velocity.toStdString();
  // The readout is text already; it and its hidden scroll bars have names.
  for (QWidget* w : std::initializer_list<QWidget*>{form.Memo1, form.Memo1->verticalScrollBar(),
                                                    form.Memo1->horizontalScrollBar()})
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
}

// "Start" chosen with the keyboard locks the track bar that had the focus:
// the focus goes on to the next control that can take it, not to the menu
// bar, and it stays visible there.
TEST_F(MainWindowTest, AfterStartFromTheKeyboardTheFocusLeavesTheMenuBar) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.suwak2->setValue(5);
  form.suwak1->setFocus();
  QTest::keyClick(form.suwak1, Qt::Key_Alt);
  QTest::keyClick(form.MainMenu1, Qt::Key_Return);
  EXPECT_EQ(CurrentRunState(), Running);
  EXPECT_NE(QApplication::focusWidget(), form.MainMenu1);
  EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
}

// The refused "Start" chosen with the keyboard shows its message; once it is
// closed with Enter the focus is back on the bar that had it, not on the
// menu bar (whose next arrow key would walk the menu instead of the bar).
TEST_F(MainWindowTest, AfterAMessageTheFocusGoesBackToTheControlThatHadIt) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  bool shown = false;
  form.MessageDlg = [this, &shown](const QString& text) {
    QMessageBox box(QMessageBox::Critical, "Błąd", text, QMessageBox::Ok, &form);
    QTimer::singleShot(0, &box, [&box, &shown] {
      shown = box.isVisible();
      QTest::keyClick(&box, Qt::Key_Return);
    });
    box.exec();
  };
  form.suwak1->setFocus();
  QTest::keyClick(form.suwak1, Qt::Key_Alt);
  QTest::keyClick(form.MainMenu1, Qt::Key_Return);
  EXPECT_TRUE(shown);
  // The window manager gives the main window back its activation.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), form.suwak1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(form.suwak1->value(), 1);
}

// During a run the bars are locked for assistive technology too: setting a
// locked bar's value over its accessible interface changes neither the bar
// nor the run, and the bar says it is read-only.
TEST_F(MainWindowTest, ALockedBarRefusesAValueFromAssistiveTechnology) {
  form.suwak1->setValue(2);
  form.suwak2->setValue(3);
  form.Start1->trigger();
  for (int i = 0; i < 100; ++i) form.Timer1Timer();
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.suwak1);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_TRUE(bar->state().readOnly);
  bar->valueInterface()->setCurrentValue(3);
  EXPECT_EQ(form.suwak1->value(), 2);
  EXPECT_EQ(form.state.a, 2.0);
  while (form.Timer1->Enabled()) form.Timer1Timer();
  EXPECT_FALSE(bar->state().readOnly);
  bar->valueInterface()->setCurrentValue(3);
  EXPECT_EQ(form.suwak1->value(), 3);
  EXPECT_EQ(form.state.a, 3.0);
}

// What a screen reader hears of the drawings during a run: their
// descriptions are told about twice a second (every 25th tick of 20 ms),
// and at a pause; between those they change quietly, and a reader that
// asks gets the present frame.
TEST_F(MainWindowTest, ARunDoesNotFloodTheScreenReader) {
  common::qt::testing::AccessibleEventLog log;
  form.suwak1->setValue(-2);
  form.suwak2->setValue(5);
  form.Start1->trigger();
  log.Clear();
  constexpr int kTicks = 250;  // 5 s of the run
  for (int i = 0; i < kTicks; ++i) form.Timer1Timer();
  for (QWidget* drawing :
       {static_cast<QWidget*>(form.rysunek1), static_cast<QWidget*>(form.wykres1),
        static_cast<QWidget*>(form.wykres2)}) {
    EXPECT_EQ(log.Count(drawing, QAccessible::DescriptionChanged), kTicks / 25)
        << drawing->objectName().toStdString();
  }
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.wykres1)
                  ->text(QAccessible::Description)
                  .contains(QString("s = %1 m").arg(form.state.s)));
  log.Clear();
  form.Pauza1->trigger();
  EXPECT_EQ(log.Count(form.wykres2, QAccessible::DescriptionChanged), 1);
}

// ------------------------------------------------------------------ Koniec

// In the child: a program that chooses "Koniec" in the middle of a run.
int KoniecChild(int& argc, char** argv, const QString&) {
  QApplication app(argc, argv);
  TForm1 form;
  form.suwak2->setValue(4);
  form.Start1->trigger();
  form.Timer1Timer();
  std::puts("koniec");
  std::fflush(stdout);
  form.Koniec1->trigger();
  std::puts("still alive");  // never reached: the process has ended
  return 3;
}
const bool kKoniecChild = common::qt::testing::RegisterChild("koniec", &KoniecChild);

TEST(KoniecTest, EndsTheProcessAtOnceWithCodeZero) {
  const common::qt::testing::ChildRun run = common::qt::testing::RunChild("koniec");
  ASSERT_TRUE(run.finished) << "child did not end";
  EXPECT_TRUE(run.out.contains("koniec")) << run.out.toStdString();
  EXPECT_FALSE(run.out.contains("still alive")) << run.out.toStdString();
  EXPECT_EQ(run.status, QProcess::NormalExit);
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
}

}  // namespace
}  // namespace motion
