// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/kit/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTest>

namespace common::qt {
namespace {

// Pixels in which two pictures of the same size differ.
int Differences(const QImage& a, const QImage& b) {
  // In RGB32 the alpha of a pixel reads as opaque, so only a difference of colour is counted.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  // A count is never negative, so -1 makes the lower-bound checks of the tests fail when the sizes
  // differ.
  if (x.size() != y.size()) return -1;
  int n = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) n += x.pixel(col, row) != y.pixel(col, row);
  return n;
}

// A main window with two scroll bars and a menu bar of commands.
class KitWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = SetUpMainForm(&form, "test", {300, 120}, false);
    first = new ScrollBar(client, "first", {10, 10, 130, 17}, 10, 0);
    second = new ScrollBar(client, "second", {10, 40, 130, 17}, 10, 0);
    bar = SetUpMenuBar(&form);
    AddCommand(bar, "Run1", "Run", [this] { ++runs; });
    AddCommand(bar, "Lock1", "Lock", [this] { first->setEnabled(false); });
    form.show();
    form.activateWindow();
    // Without an active window there is no focus widget to send keys to, so a test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Alt selects the first menu-bar item, Right the next ones, Return runs it.
  void ChooseWithKeyboard(int rights) {
    // Alt goes to the control that has the focus, as from a real keyboard; the style decides
    // whether the menu bar takes over. The events are processed before Right and Return are sent
    // to the bar itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
    for (int i = 0; i < rights; ++i) QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Return);
    QApplication::processEvents();
  }

  QMainWindow form;
  QWidget* client = nullptr;
  ScrollBar* first = nullptr;
  ScrollBar* second = nullptr;
  QMenuBar* bar = nullptr;
  // Still 0 after ChooseWithKeyboard(0) when Alt navigation did not work, which a test takes as
  // its reason to skip.
  int runs = 0;
};

// The same bar is grabbed with and without the focus, so the frame accounts for the difference. An
// outline one pixel wide round 130 x 17 has 2 * (130 + 17) - 4 = 290 pixels, the corners counted
// once.
TEST_F(KitWindowTest, AFocusedScrollBarShowsItsFocus) {
  first->setFocus();
  QApplication::processEvents();
  const QImage focused = first->grab().toImage();
  second->setFocus();
  QApplication::processEvents();
  const QImage unfocused = first->grab().toImage();
  // The frame runs round the whole bar.
  EXPECT_GE(Differences(focused, unfocused), 2 * (130 + 17) - 4);
}

TEST_F(KitWindowTest, AFocusedTrackBarShowsItsFocus) {
  TrackBar bar(client, "bar", {10, 70, 169, 25}, -5, 5);
  // A child added to a window already shown stays hidden until it is shown itself.
  bar.show();
  bar.setFocus();
  QApplication::processEvents();
  const QImage focused = bar.grab().toImage();
  first->setFocus();
  QApplication::processEvents();
  EXPECT_GE(Differences(focused, bar.grab().toImage()), 2 * (169 + 25) - 4);
}

TEST_F(KitWindowTest, TheKeyboardSelectionInTheMenuBarIsHighlighted) {
  const QImage before = bar->grab().toImage();
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Alt);
  QApplication::processEvents();
  if (!bar->hasFocus()) GTEST_SKIP() << "the style offers no Alt navigation of the menu bar";
  EXPECT_GT(Differences(bar->grab().toImage(), before), 20);
  QTest::keyClick(bar, Qt::Key_Escape);
}

TEST_F(KitWindowTest, AfterAKeyboardCommandTheFocusGoesBack) {
  second->setFocus();
  // With no Right pressed, Return runs the first item, "Run".
  ChooseWithKeyboard(0);
  if (runs == 0) GTEST_SKIP() << "the style offers no Alt navigation of the menu bar";
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(QApplication::focusWidget(), second);
  // Arrow keys work again at once.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(second->value(), 1);
}

TEST_F(KitWindowTest, ACommandThatDisablesTheFocusedControlPassesTheFocusOn) {
  first->setFocus();
  ChooseWithKeyboard(1);  // "Lock"
  if (first->isEnabled()) GTEST_SKIP() << "the style offers no Alt navigation of the menu bar";
  // A disabled control cannot take the focus back, so it must land on the other scroll bar.
  EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(KitWindowTest, StaticTextsGrowToTheirCaptionButNeverShrink) {
  StaticText text(client, "label", "ab", {5, 80, 60, 17});
  EXPECT_EQ(text.pos(), QPoint(5, 80));
  EXPECT_EQ(text.size(), QSize(60, 17));
  const QString long_caption(40, QChar('W'));
  text.SetCaption(long_caption);
  EXPECT_GE(text.width(), text.fontMetrics().horizontalAdvance(long_caption));
  text.SetCaption("a");
  // The size given at construction is the lower limit: the width grown for forty letters falls
  // back to 60, not to the width of "a".
  EXPECT_EQ(text.size(), QSize(60, 17));
}

}  // namespace
}  // namespace common::qt
