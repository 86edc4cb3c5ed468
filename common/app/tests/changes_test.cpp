// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/app/changes.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace common::app {
namespace {

// Records a mix of steps and then queries them, checking that a later caption replaces an earlier
// one for the same target and that an unrecorded kind gives nothing. Repaints are the exception:
// RepaintOf joins a target's boxes, so {0, 0, 10, 10} and {20, 5, 30, 8} give {0, 0, 30, 10}.
// Eight calls leave seven steps, because the empty repaint adds none.
TEST(ChangesTest, QueriesReadTheLastStepOfTheirKind) {
  Changes c;
  EXPECT_TRUE(c.Empty());
  c.Caption("ftext1", "f = 30 [Hz]");
  c.Enabled("Start1", false);
  c.Caption("ftext1", "f = 31 [Hz]");
  c.Timer({false, 20});
  c.Repaint("rysunek", {0, 0, 10, 10});
  c.Repaint("rysunek", {20, 5, 30, 8});
  c.Repaint("rysunek", {});  // nothing drawn: no step
  c.Repaint("wykres1", {1, 1, 2, 2});
  EXPECT_EQ(c.CaptionOf("ftext1"), "f = 31 [Hz]");
  EXPECT_EQ(c.CaptionOf("rtext1"), std::nullopt);
  EXPECT_EQ(c.EnabledOf("Start1"), false);
  EXPECT_EQ(c.TimerOf(), (TimerSetting{false, 20}));
  EXPECT_EQ(c.MessageOf(), std::nullopt);
  EXPECT_EQ(c.ExitOf(), std::nullopt);
  EXPECT_EQ(c.RepaintOf("rysunek"), (Rect{0, 0, 30, 10}));
  EXPECT_TRUE(c.RepaintOf("wykres2").IsEmpty());
  EXPECT_EQ(c.Steps().size(), 7u);
  EXPECT_EQ(c.Steps().front().kind, Change::Kind::kCaption);
  EXPECT_EQ(c.Steps().back().target, "wykres1");
}

// Every kind has its own name, and the count covers them all: a kind added
// after the last without a name, or without moving kChangeKinds, fails here.
TEST(ChangesTest, EveryKindHasItsOwnName) {
  std::set<std::string_view> names;
  for (int i = 0; i < kChangeKinds; ++i) {
    const std::string_view name = ChangeKindName(static_cast<Change::Kind>(i));
    EXPECT_FALSE(name.empty()) << "kind " << i;
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
  }
  EXPECT_EQ(ChangeKindName(static_cast<Change::Kind>(kChangeKinds)), "");
  EXPECT_EQ(ChangeKindName(Change::Kind::kCaption), "caption");
  EXPECT_EQ(ChangeKindName(Change::Kind::kSaveDrawing), "saveDrawing");
}

}  // namespace
}  // namespace common::app
