// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ohmwave/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QProcess>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "circuit/circuit_picture.h"
#include "circuit/drawing.h"
#include "circuit/model.h"
#include "circuit/number_texts.h"
#include "common/base/numbers.h"
#include "common/gfx/canvas.h"
#include "common/raster/bitmap.h"
#include "qt/kit/application.h"
#include "qt/kit/testing/gui_test.h"

namespace circuit {
namespace {

using common::Bitmap;
using common::Canvas;
using common::RasterCanvas;

// Regions of the drawing area: [x1, x2] x [y1, y2].
struct Region {
  int x1, y1, x2, y2;
};
constexpr Region kResonance{325, 5, 594, 164};
constexpr Region kSupply{235, 170, 594, 309};
constexpr Region kDrops{235, 315, 594, 514};
constexpr Region kReadout{15, 200, 184, 369};

int Differences(const Bitmap& a, const Bitmap& b, Region r) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// The drawing area of the app's present state, rendered afresh.
Bitmap Rendered(const App& app) {
  Bitmap area(600, 520);
  RasterCanvas c(area);
  app.Render(c);
  return area;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::SetDecimalSeparator(".");
    window_ = CreateMainWindow();
    form_ = dynamic_cast<TForm1*>(window_.get());
    ASSERT_NE(form_, nullptr);
  }
  void TearDown() override { common::SetDecimalSeparator(saved_); }

  const Bitmap& Picture() { return form_->rysunek->Picture(); }

  std::string saved_ = common::DecimalSeparator();
  std::unique_ptr<QWidget> window_;
  TForm1* form_ = nullptr;
};

TEST_F(MainWindowTest, WindowAndControlsAsDesigned) {
  EXPECT_EQ(form_->windowTitle(), "Kelvora");
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->centralWidget()->size(), QSize(794, 551));
  EXPECT_EQ(form_->centralWidget()->y(), form_->menuBar()->height());
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());  // not resizable
  EXPECT_FALSE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(form_->windowIcon().isNull());

  struct Control {
    const char* name;
    QRect geometry;
  };
  const Control controls[] = {
      {"rysunek", {8, 23, 600, 520}},  {"freqbar", {640, 88, 130, 17}},
      {"resbar", {642, 144, 129, 17}}, {"indbar", {642, 200, 129, 17}},
      {"capbar", {642, 255, 129, 17}},
  };
  for (const Control& c : controls) {
    auto* w = form_->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.geometry) << c.name;
  }
  struct Text {
    const char* name;
    QPoint position;
    QString text;
  };
  const Text texts[] = {
      {"ftext1", {675, 68}, "f = 30 [Hz]"},
      {"rtext1", {675, 125}, "R = 10.0"},
      {"StaticText1", {721, 124}, QString::fromUtf8("[Ω]")},
      {"ltext1", {675, 181}, "L = 100"},
      {"ctext1", {675, 236}, "C = 100"},
      {"ctext2", {717, 235}, QString::fromUtf8("[µ")},
      {"ctext3", {730, 236}, "F]"},
      {"StaticText2", {301, 50}, "Krzywa"},
      {"StaticText3", {288, 64}, "rezonansowa"},
      {"StaticText4", {717, 181}, "[mH]"},
  };
  for (const Text& t : texts) {
    auto* l = form_->findChild<QLabel*>(t.name);
    ASSERT_NE(l, nullptr) << t.name;
    EXPECT_EQ(l->pos(), t.position) << t.name;
    EXPECT_EQ(l->text(), t.text) << t.name;
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(t.text)) << t.name;
  }
  // The captions over the drawing area stay above it.
  EXPECT_GT(form_->centralWidget()->children().indexOf(form_->StaticText2),
            form_->centralWidget()->children().indexOf(form_->rysunek));

  // Tab order: the four bars in turn.
  EXPECT_EQ(form_->freqbar->nextInFocusChain(), form_->resbar);
  EXPECT_EQ(form_->resbar->nextInFocusChain(), form_->indbar);
  EXPECT_EQ(form_->indbar->nextInFocusChain(), form_->capbar);

  // The menu bar: three plain actions and the help submenu.
  QStringList top;
  for (QAction* a : form_->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, QStringList({"Pauza", "Kontynuacja", "Koniec", "Pomoc"}));
  EXPECT_EQ(form_->Pauza1->menu(), nullptr);
  QStringList help_items;
  for (QAction* a : form_->Pomoc1->actions()) help_items << a->text();
  EXPECT_EQ(help_items, QStringList({"Opis programu", "O programie"}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Pomoc1)->text(QAccessible::Name), "Pomoc");

  auto* timer = form_->findChild<common::qt::Timer*>("Timer1");
  ASSERT_EQ(timer, form_->Timer1);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000);
}

TEST_F(MainWindowTest, StartsWithTheInitialStateDrawn) {
  EXPECT_EQ(form_->freqbar->value(), 0);
  EXPECT_EQ(form_->resbar->value(), 0);
  EXPECT_EQ(form_->indbar->value(), 50);
  EXPECT_EQ(form_->capbar->value(), 50);
  EXPECT_EQ(form_->state.omega, 188.0);
  EXPECT_EQ(form_->state.t, 0.0);
  EXPECT_EQ(Differences(Picture(), Rendered(form_->app), {0, 0, 599, 519}), 0);
}

TEST_F(MainWindowTest, KeyboardFocusStartsOnTheFrequencyBar) {
  EXPECT_EQ(form_->focusWidget(), form_->freqbar);
  if (QTest::qWaitForWindowActive(form_)) {
    EXPECT_EQ(QApplication::focusWidget(), form_->freqbar);
  }
}

TEST_F(MainWindowTest, ABarMoveUpdatesItsLabelAndBothPanels) {
  struct Case {
    QScrollBar* (*bar)(TForm1&);
    int position;
    QLabel* (*label)(TForm1&);
    const char* with_point;
    const char* with_comma;
  };
  auto f = [](TForm1& w) -> QScrollBar* { return w.freqbar; };
  auto ft = [](TForm1& w) -> QLabel* { return w.ftext1; };
  const Case cases[] = {
      {f, 800, ft, "f = 110 [Hz]", "f = 110 [Hz]"},
      {f, 1, ft, "f = 30.1 [Hz]", "f = 30,1 [Hz]"},
      {[](TForm1& w) -> QScrollBar* { return w.resbar; }, 5,
       [](TForm1& w) -> QLabel* { return w.rtext1; }, "R = 12.5", "R = 12,5"},
      {[](TForm1& w) -> QScrollBar* { return w.indbar; }, 150,
       [](TForm1& w) -> QLabel* { return w.ltext1; }, "L = 200", "L = 200"},
      {[](TForm1& w) -> QScrollBar* { return w.capbar; }, 0,
       [](TForm1& w) -> QLabel* { return w.ctext1; }, "C = 50", "C = 50"},
  };
  for (char sep : {'.', ','}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.with_point);
      common::SetDecimalSeparator(std::string(1, sep));
      window_ = CreateMainWindow();
      form_ = dynamic_cast<TForm1*>(window_.get());
      const Bitmap before = Picture();
      c.bar(*form_)->setValue(c.position);
      EXPECT_EQ(c.label(*form_)->text().toStdString(), sep == '.' ? c.with_point : c.with_comma);
      const Bitmap after = Picture();
      EXPECT_GT(Differences(before, after, kResonance) + Differences(before, after, kSupply), 0);
      EXPECT_GT(Differences(before, after, kReadout), 0);
      EXPECT_EQ(Differences(after, Rendered(form_->app), {0, 0, 599, 519}), 0);
    }
  }
}

TEST_F(MainWindowTest, ResistanceLabelTakesTheLocalesSeparatorOnceMoved) {
  common::SetDecimalSeparator(",");
  EXPECT_EQ(form_->rtext1->text(), "R = 10.0");  // the fixed start text
  form_->resbar->setValue(1);
  form_->resbar->setValue(0);
  EXPECT_EQ(form_->rtext1->text(), "R = 10,0");
  EXPECT_EQ(form_->state.R, 10.0);
  common::SetDecimalSeparator("\u066B");  // Arabic: two bytes in UTF-8
  form_->resbar->setValue(1);
  EXPECT_EQ(form_->rtext1->text(), QString::fromUtf8("R = 10\u066B5"));
}

TEST_F(MainWindowTest, ATickAdvancesTimeAndRedrawsOnlyTheWaveforms) {
  const Bitmap before = Picture();
  form_->Timer1->Fire();
  EXPECT_EQ(form_->Timer1->Interval(), 30);
  EXPECT_DOUBLE_EQ(form_->state.t, static_cast<double>(kTimeStep));
  const Bitmap after = Picture();
  EXPECT_EQ(Differences(before, after, kResonance), 0);
  EXPECT_EQ(Differences(before, after, kReadout), 0);
  EXPECT_GT(Differences(before, after, kSupply), 0);
  EXPECT_GT(Differences(before, after, kDrops), 0);
  EXPECT_EQ(Differences(before, after, {11, 11, 207, 169}), 0);  // the circuit picture
}

TEST_F(MainWindowTest, PausedAnimationKeepsTimeWhileBarsStillRedraw) {
  // Paused and resumed before the first tick: the next one is still a full
  // second away.
  form_->Pauza1->trigger();
  form_->Kontynuacja1->trigger();
  EXPECT_TRUE(form_->Timer1->IsRunning());
  EXPECT_EQ(form_->Timer1->Interval(), 1000);

  form_->Timer1->Fire();
  form_->Timer1->Fire();
  const double t = form_->state.t;
  form_->Pauza1->trigger();
  EXPECT_FALSE(form_->Timer1->Enabled());
  EXPECT_FALSE(form_->Timer1->IsRunning());
  QTest::qWait(100);
  EXPECT_EQ(form_->state.t, t);

  form_->capbar->setValue(120);
  EXPECT_EQ(form_->state.t, t);
  // The state rendered afresh is what the window shows.
  Bitmap expected(600, 520);
  RasterCanvas c(expected);
  form_->app.Render(c);
  EXPECT_EQ(Differences(Picture(), expected, {0, 0, 599, 519}), 0);
  EXPECT_EQ(form_->ctext1->text(), "C = 170");

  form_->Pauza1->trigger();  // pausing again changes nothing
  EXPECT_FALSE(form_->Timer1->Enabled());
  form_->Kontynuacja1->trigger();
  EXPECT_TRUE(form_->Timer1->Enabled());
  EXPECT_TRUE(form_->Timer1->IsRunning());
  EXPECT_EQ(form_->Timer1->Interval(), 30);
}

TEST_F(MainWindowTest, ArrowKeysMoveTheBarsTheWayTheyPoint) {
  struct Case {
    QScrollBar* bar;
    int start;
    QLabel* label;
    const char* after_right;
  };
  const Case cases[] = {
      {form_->freqbar, 0, form_->ftext1, "f = 30.1 [Hz]"},
      {form_->resbar, 0, form_->rtext1, "R = 10.5"},
      {form_->indbar, 50, form_->ltext1, "L = 101"},
      {form_->capbar, 50, form_->ctext1, "C = 101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar->objectName().toStdString());
    ASSERT_EQ(c.bar->value(), c.start);
    QTest::keyClick(c.bar, Qt::Key_Right);
    EXPECT_EQ(c.bar->value(), c.start + 1);
    EXPECT_EQ(c.label->text().toStdString(), c.after_right);
    QTest::keyClick(c.bar, Qt::Key_Left);
    EXPECT_EQ(c.bar->value(), c.start);
  }
  // At the left end Left stays put.
  QTest::keyClick(form_->freqbar, Qt::Key_Left);
  EXPECT_EQ(form_->freqbar->value(), 0);
  QTest::keyClick(form_->freqbar, Qt::Key_End);
  EXPECT_EQ(form_->freqbar->value(), 800);
  EXPECT_EQ(form_->state.omega, 691.0);
}

// The Pomoc items open their window modally over the main window, each time a
// fresh one that is freed on closing; the animation goes on behind it.
TEST_F(MainWindowTest, HelpItemsOpenTheirWindowWhileTheAnimationRuns) {
  struct Case {
    QAction* TForm1::*item;
    const char* window_name;
  };
  const Case cases[] = {
      {&TForm1::Opisprogramu1, "form3"},
      {&TForm1::Oprogramie1, "form2"},
      {&TForm1::Opisprogramu1, "form3"},  // a second time: a fresh window again
  };
  form_->Timer1->Fire();  // past the first tick: ticks every 30 ms
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window_name);
    const double t_before = form_->state.t;
    QString name;
    QWidget* owner = nullptr;
    bool modal = false;
    double t_during = t_before;
    QTimer::singleShot(400, form_, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      name = dialog->objectName();
      owner = dialog->parentWidget();
      modal = dialog->isModal();
      t_during = form_->state.t;
      dialog->close();
    });
    QTimer guard;  // ends a window that did not open modally or did not close
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    guard.start(10000);
    (form_->*c.item)->trigger();
    guard.stop();
    EXPECT_EQ(name, c.window_name);
    EXPECT_EQ(owner, form_);
    EXPECT_TRUE(modal);
    EXPECT_GT(t_during, t_before);  // ticks kept coming behind the window
    EXPECT_TRUE(form_->findChildren<QWidget*>(c.window_name).isEmpty());  // freed
  }
}

// A tick repaints the waveform panels and their legends, and nothing of the
// circuit picture, the resonance curve or the readout (whose numbers a tick
// does not change); a bar move repaints the readout too.
TEST_F(MainWindowTest, ATickRepaintsOnlyWhatItDrew) {
  common::qt::testing::PaintNextFrame(form_);  // the start's painting
  common::qt::testing::PaintLog log(form_->rysunek);
  form_->Timer1->Fire();
  common::qt::testing::PaintNextFrame(form_);
  const QRegion tick = log.Painted();
  ASSERT_FALSE(tick.isEmpty());
  EXPECT_EQ(tick.boundingRect(), QRect(QPoint(195, 170), QPoint(594, 514)));
  EXPECT_FALSE(tick.intersects(QRect(325, 5, 270, 160)));   // resonance panel
  EXPECT_FALSE(tick.intersects(QRect(11, 11, 197, 159)));   // circuit picture
  EXPECT_FALSE(tick.intersects(QRect(15, 200, 170, 170)));  // readout panel
  log.Clear();
  form_->resbar->setValue(3);
  common::qt::testing::PaintNextFrame(form_);
  EXPECT_TRUE(log.Painted().contains(QRect(15, 200, 170, 170)));
}

// ---- Accessibility ----------------------------------------------------------

// Each bar says what it sets and reads its value in the units of its label,
// before and after a move; its labels are tied to it.
TEST_F(MainWindowTest, BarsReportWhatTheySetAndTheirValueInUnits) {
  struct Case {
    common::qt::ScrollBar* TForm1::*bar;
    const char* name;
    QString before;
    double before_quantity;
    int position;
    QString after;
    double after_quantity;
  };
  const Case cases[] = {
      {&TForm1::freqbar, "Częstotliwość f", "30 Hz", 30.0, 203, "50.3 Hz", 50.3},
      {&TForm1::resbar, "Opór R", QString::fromUtf8("10.0 Ω"), 10.0, 1, QString::fromUtf8("10.5 Ω"),
       10.5},
      {&TForm1::indbar, "Indukcyjność L", "100 mH", 100.0, 150, "200 mH", 200.0},
      {&TForm1::capbar, "Pojemność C", QString::fromUtf8("100 µF"), 100.0, 0,
       QString::fromUtf8("50 µF"), 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    common::qt::ScrollBar* bar = form_->*c.bar;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(iface->role(), QAccessible::ScrollBar);
    EXPECT_EQ(iface->text(QAccessible::Value), c.before);
    EXPECT_DOUBLE_EQ(iface->valueInterface()->currentValue().toDouble(), c.before_quantity);
    bar->setValue(c.position);
    EXPECT_EQ(iface->text(QAccessible::Value), c.after);
    EXPECT_EQ(bar->accessibleDescription(), c.after);
    EXPECT_DOUBLE_EQ(iface->valueInterface()->currentValue().toDouble(), c.after_quantity);
    // The labels beside the bar name it.
    const auto labels = iface->relations(QAccessible::Label);
    EXPECT_FALSE(labels.isEmpty());
  }
  QAccessibleInterface* freq = QAccessible::queryAccessibleInterface(form_->freqbar);
  EXPECT_DOUBLE_EQ(freq->valueInterface()->minimumValue().toDouble(), 30.0);
  EXPECT_DOUBLE_EQ(freq->valueInterface()->maximumValue().toDouble(), 110.0);
  // Setting a value in hertz moves the bar to the nearest position.
  freq->valueInterface()->setCurrentValue(75.04);
  EXPECT_EQ(form_->freqbar->value(), 450);
}

// The drawing area is a graphic whose description carries the readout's
// numbers and the operating point, written with the locale's separator.
TEST_F(MainWindowTest, TheDrawingAreaDescribesItsNumbers) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_->rysunek);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Graphic);
  EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
  const QString start = iface->text(QAccessible::Description);
  for (const char* part : {"U0 = 10.0 V", "I0 = 0.3 A", "URmax = 2.8 V", "UCmax = 14.9 V",
                           "ULmax = 5.2 V", "-73.8", "188.0 rad/s", "f = 30 Hz"}) {
    EXPECT_TRUE(start.contains(QString::fromUtf8(part))) << part << " in " << start.toStdString();
  }
  form_->freqbar->setValue(203);  // resonance
  const QString resonance = iface->text(QAccessible::Description);
  EXPECT_TRUE(resonance.contains("f = 50.3 Hz")) << resonance.toStdString();
  EXPECT_TRUE(resonance.contains("I0 = 1.0 A")) << resonance.toStdString();
  common::SetDecimalSeparator(",");
  form_->Timer1->Fire();  // a new separator shows at the next redraw
  EXPECT_TRUE(iface->text(QAccessible::Description).contains("f = 50,3 Hz"));
}

// A tick changes no number a reader would say: nothing is announced. A bar
// move announces the bar's value and the drawing's new description once.
TEST_F(MainWindowTest, AssistiveTechnologyHearsOfChangesNotOfTicks) {
  common::qt::testing::AccessibleEventLog log;
  for (int i = 0; i < 10; ++i) form_->Timer1->Fire();
  EXPECT_EQ(log.Count(form_->rysunek, QAccessible::DescriptionChanged), 0);
  form_->resbar->setValue(4);
  EXPECT_EQ(log.Count(form_->rysunek, QAccessible::DescriptionChanged), 1);
  EXPECT_GE(log.Count(form_->resbar, QAccessible::ValueChanged), 1);
  EXPECT_EQ(log.Count(form_->resbar, QAccessible::DescriptionChanged), 1);
}

// "Pauza" chosen with the keyboard (Alt, Return) gives the focus back to the
// bar that had it, so the arrow keys move it again at once.
TEST_F(MainWindowTest, AfterAKeyboardCommandTheFocusIsBackOnTheBar) {
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
  form_->capbar->setFocus();
  QTest::keyClick(form_->capbar, Qt::Key_Alt);
  QTest::keyClick(form_->menuBar(), Qt::Key_Return);
  EXPECT_FALSE(form_->Timer1->Enabled());  // "Pauza" ran
  EXPECT_EQ(QApplication::focusWidget(), form_->capbar);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(form_->capbar->value(), 51);
}

// ---- Exit codes: the program run as a child process -------------------------

// In the child: runs the program as main() does and, once the loop runs,
// chooses "Koniec" from the menu bar or closes the window.
int ProgramChild(int& argc, char** argv, const QString& action) {
  return common::qt::RunDemo(argc, argv, "ohmwave", [action] {
    std::unique_ptr<QWidget> window = CreateMainWindow();
    QWidget* w = window.get();
    QTimer::singleShot(50, w, [w, action] {
      if (action == "close") {
        w->close();
        return;
      }
      for (QAction* a : w->findChild<QMenuBar*>()->actions())
        if (a->text() == action) a->trigger();
    });
    return window;
  });
}
const bool kProgramChild = common::qt::testing::RegisterChild("program", &ProgramChild);

int ChildExitCode(const QString& action) {
  const common::qt::testing::ChildRun run = common::qt::testing::RunChild("program", action);
  EXPECT_TRUE(run.finished) << "the program did not end after " << action.toStdString();
  EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
  return run.finished ? run.exit_code : -1;
}

TEST(ExitCodeTest, KoniecEndsWithOneClosingWithZero) {
  EXPECT_EQ(ChildExitCode("Koniec"), 1);
  EXPECT_EQ(ChildExitCode("close"), 0);
}

}  // namespace
}  // namespace circuit
