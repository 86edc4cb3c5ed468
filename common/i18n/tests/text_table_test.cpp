// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/text_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "common/i18n/kit_texts.h"

namespace common {
namespace {

// Checks at compile time which types count as a TextTable, and at run time that texts keep their
// member order in both directions. Table puts an array between two single texts, so a misplaced
// array element would show.
struct Table {
  std::string_view first;
  std::array<std::string_view, 2> pair;
  std::string_view last;
};

// What is not a table of texts does not pass for one, whatever its size.
struct WithANumber {
  std::string_view text;
  // Where a text takes 16 bytes, the two numbers fill exactly one more, so the size test alone
  // would let this struct through.
  long long number;
  long long other;
};
struct WithAPointer {
  const char* text;
  std::size_t size;
};
struct OnlyAnArray {
  std::array<std::string_view, 2> texts;
};
static_assert(TextTable<Table>);
static_assert(TextTable<KitTexts>);
static_assert(!TextTable<WithANumber>);
static_assert(!TextTable<WithAPointer>);
static_assert(TextTable<OnlyAnArray>);
// A string_view has constructors, so it is no aggregate.
static_assert(!TextTable<std::string_view>);

TEST(TextTableTest, TheTextsInTheOrderOfTheMembersAndBack) {
  const Table table = {"a", {"b", "c"}, "d"};
  const TextArray<Table> texts = TextsOf(table);
  EXPECT_EQ(texts, (TextArray<Table>{"a", "b", "c", "d"}));
  const Table back = TableOf<Table>({"w", "x", "y", "z"});
  EXPECT_EQ(back.first, "w");
  EXPECT_EQ(back.pair[0], "x");
  EXPECT_EQ(back.pair[1], "y");
  EXPECT_EQ(back.last, "z");
}

}  // namespace
}  // namespace common
