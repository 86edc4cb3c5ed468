// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts (the kit's, the information windows', each program's) is
// a struct whose members are std::string_view texts and std::arrays of them,
// nothing else. Such a struct is, byte for byte, an array of its texts in
// the order of its members, so the catalogs reach every text of a table
// without a list of its members that could leave one out:
//
//   TextArray<KitTexts> texts = TextsOf(kKitTextsPl);
//   for (std::string_view& text : texts) catalog.Apply(text);
//   const KitTexts translated = TableOf<KitTexts>(texts);
//
// A member of another kind does not compile (TextTable below).
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace common {

static_assert(std::is_trivially_copyable_v<std::string_view>);

template <class Table>
inline constexpr std::size_t kTextCount = sizeof(Table) / sizeof(std::string_view);

namespace text_table_detail {

// Whether `Table` is initialised by exactly as many texts as its size holds
// (brace elision reads the arrays' texts one by one). A member that is not
// a text takes no text, or takes one in a size of its own: either way the
// count or the conversion fails.
template <class Table, std::size_t... I>
constexpr bool InitialisedByTexts(std::index_sequence<I...>) {
  return requires { Table{(static_cast<void>(I), std::string_view())...}; };
}

template <class Table>
constexpr bool HoldsOnlyTexts() {
  if constexpr (sizeof(Table) % sizeof(std::string_view) != 0) {
    return false;
  } else {
    return InitialisedByTexts<Table>(std::make_index_sequence<kTextCount<Table>>());
  }
}

}  // namespace text_table_detail

template <class Table>
concept TextTable = std::is_aggregate_v<Table> && std::is_trivially_copyable_v<Table> &&
    text_table_detail::HoldsOnlyTexts<Table>();

template <TextTable Table>
using TextArray = std::array<std::string_view, kTextCount<Table>>;

// Every text of `table`, in the order of its members. (A copy of the bytes,
// as std::bit_cast makes it; the WebAssembly build's library has no
// bit_cast. Both types are trivially copyable; the casts to void* tell the
// compiler the copy of bytes is meant.)
template <TextTable Table>
TextArray<Table> TextsOf(const Table& table) {
  static_assert(sizeof(TextArray<Table>) == sizeof(Table));
  TextArray<Table> texts;
  std::memcpy(static_cast<void*>(&texts), static_cast<const void*>(&table), sizeof table);
  return texts;
}

// The table whose texts, in the order of its members, are `texts`.
template <TextTable Table>
Table TableOf(const TextArray<Table>& texts) {
  Table table;
  std::memcpy(static_cast<void*>(&table), static_cast<const void*>(&texts), sizeof table);
  return table;
}

}  // namespace common
