// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/infowin/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <vector>

#include "infowin/program_info.h"
#include "qt/infowin/info_windows.h"
#include "window_test_support.h"

namespace infowin::qt {
namespace {

using testing_support::ExpectInPlace;
using testing_support::FirstTestProgram;
using testing_support::LayoutCase;
using testing_support::OnceOpen;
using testing_support::SecondTestProgram;
using testing_support::Snapshot;

// Builds the About window from two test records and checks its geometry, texts, colours and notice
// on a plain object, then runs it modally through ShowAbout. That call returns only after the
// window has closed, so the modal tests first hand OnceOpen a callback, which inspects the window
// and must also bring about its closing. What the test needs afterwards is copied into locals,
// since ShowAbout has freed the window by then.
TEST(AboutWindow, EveryControlInItsPlace) {
  // The places the record sets follow it; the others are the same for all.
  const std::vector<LayoutCase> cases = {
      {FirstTestProgram(),
       {{"Image1", 0, 0, 54, 285, true},
        {"Label2", 287, 233, 99, 28, false},
        {"OKButton", 175, 233, 75, 25, true},
        {"Memo1", 79, 80, 309, 147, true},
        {"StaticText8", 79, 244, 52, 18, false},
        {"StaticText1", 293, 41, 95, 30, false},
        {"StaticText2", 79, 56, 150, 18, false}}},
      {SecondTestProgram(),
       {{"Label2", 283, 233, 99, 28, false},
        {"StaticText1", 293, 25, 95, 30, false},
        {"StaticText2", 79, 56, 212, 18, false}}},
  };
  for (const LayoutCase& test : cases) {
    Tform2 form(nullptr, test.info);
    form.show();
    SCOPED_TRACE(test.info.title);
    EXPECT_EQ(form.windowTitle(), "O programie");
    EXPECT_EQ(form.objectName(), "form2");
    EXPECT_EQ(form.size(), QSize(396, 265));
    // Equal limits keep the window at the one size checked above.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    ExpectInPlace(form, test.places);
    // The banner's bottom 20 rows fall outside the window.
    EXPECT_EQ(form.Image1->geometry().bottom() + 1 - form.height(), 20);
    // The title is short: its label keeps the record's width.
    EXPECT_EQ(form.StaticText2->width(), test.info.layout.title_width);
    EXPECT_EQ(form.StaticText1->text(), "ORBELA");
    EXPECT_EQ(form.StaticText2->text(), QString::fromStdString(test.info.title));
    EXPECT_EQ(form.Label2->text(), QString::fromStdString(test.info.copyright));
    EXPECT_EQ(form.StaticText8->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form.OKButton->isDefault());
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(255, 255, 255));
    Snapshot(&form, QString::fromStdString("about_" + test.info.title));
  }
}

TEST(AboutWindow, NoticeHasItsTenLines) {
  for (const ProgramInfo& info : {FirstTestProgram(), SecondTestProgram()}) {
    Tform2 form(nullptr, info);
    const QStringList lines = form.Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(lines[i].toStdString(), info.notice[i]) << "line " << i + 1;
    }
  }
  Tform2 second(nullptr, SecondTestProgram());
  // The spaces before the line breaks belong to the notice and must survive into the box.
  EXPECT_TRUE(second.Memo1->toPlainText().startsWith("Program \"Beta\" \nzwany \n"));
}

TEST(AboutWindow, ModalLifecycle) {
  QWidget owner;
  owner.show();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  // At 5 ms a tick, the two waits of 80 ms have room for about 32 ticks; asking for more than 8
  // leaves slack for a slow machine.
  timer.start(5);
  std::vector<QString> notices;
  bool escape_kept_it_open = false;
  for (int opening = 0; opening < 2; ++opening) {
    OnceOpen<Tform2>([&](Tform2* form) {
      notices.push_back(form->Memo1->toPlainText());
      QTest::keyClick(form, Qt::Key_Escape);
      escape_kept_it_open = form->isVisible();
      // OK is the default button, so Enter in the notice box could reach it; with the focus moved
      // there, the key must leave the window open.
      form->Memo1->setFocus();
      QTest::keyClick(form->Memo1, Qt::Key_Return);
      EXPECT_TRUE(form->isVisible());
      // The click is delayed so that the modal loop runs on for a while and the owner's timer can
      // tick. With the form as context, the call is dropped if the form goes first.
      QTimer::singleShot(80, form, [form] { QTest::mouseClick(form->OKButton, Qt::LeftButton); });
    });
    ShowAbout(&owner, SecondTestProgram());
    // The window was a child of the owner, so one that had merely been hidden would still be found
    // here.
    EXPECT_TRUE(owner.findChildren<Tform2*>().isEmpty());
  }
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0], notices[1]);
  EXPECT_TRUE(escape_kept_it_open);
  EXPECT_GT(ticks, 8);
}

TEST(AboutWindow, CloseBoxClosesIt) {
  QWidget owner;
  owner.show();
  bool closed_by_box = false;
  // The callback runs inside the modal loop; close() takes the same path as the close box and lets
  // ShowAbout return.
  OnceOpen<Tform2>([&](Tform2* form) { closed_by_box = form->close(); });
  ShowAbout(&owner, FirstTestProgram());
  EXPECT_TRUE(closed_by_box);
  EXPECT_TRUE(owner.findChildren<Tform2*>().isEmpty());
}

}  // namespace
}  // namespace infowin::qt
