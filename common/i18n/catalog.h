// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A translation catalog in gettext's compiled form (.mo), read from bytes the
// build compiled into the program: no file is opened and the system's gettext
// is not used. The bytes must live as long as the program; every text handed
// out points into them.
//
// N_("text") marks a source text for xgettext and is the text itself. The
// source texts are Polish; a catalog maps them to another language.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/i18n/text_table.h"

#define N_(text) text

namespace common {

class Catalog {
 public:
  // An empty catalog: every text stays the source text.
  Catalog() = default;
  // A catalog over `mo`; malformed bytes (a wrong magic number, a table or a
  // string outside the bytes, a string without its terminating zero) give
  // an empty catalog.
  explicit Catalog(std::span<const unsigned char> mo);

  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }

  // The translation of `source`, nothing when the catalog has none (the
  // empty source, gettext's header, has none).
  std::optional<std::string_view> Find(std::string_view source) const;
  // The translation, or `source` itself.
  std::string_view Translate(std::string_view source) const;
  // Replaces `text` with its translation (kept when there is none).
  void Apply(std::string_view& text) const { text = Translate(text); }

 private:
  struct Entry {
    std::string_view source;
    std::string_view translation;
  };
  std::vector<Entry> entries_;  // sorted by source
};

// A compiled catalog the build put into the program (cmake/Catalogs.cmake):
// the code of its language, as po/LINGUAS gives it, and its bytes.
struct CompiledCatalog {
  std::string_view language;
  std::span<const unsigned char> mo;
};

// `table` with each text replaced by its translation in `catalog`.
template <TextTable Table>
Table Translated(const Table& table, const Catalog& catalog) {
  TextArray<Table> texts = TextsOf(table);
  for (std::string_view& text : texts) catalog.Apply(text);
  return TableOf<Table>(texts);
}

}  // namespace common
