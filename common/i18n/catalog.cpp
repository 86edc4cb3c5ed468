// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/catalog.h"

#include <algorithm>

namespace common {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class Reader {
 public:
  Reader(std::span<const unsigned char> bytes, bool big_endian)
      : bytes_(bytes), big_endian_(big_endian) {}

  // The 32-bit word at `offset`, nothing when it does not fit.
  std::optional<std::uint32_t> Word(std::uint64_t offset) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    const unsigned char* p = bytes_.data() + offset;
    if (big_endian_) {
      return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
             std::uint32_t{p[3]};
    }
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
  }

  // The string of the table entry at `offset` (length, then position), which
  // must end in a zero byte inside the bytes.
  std::optional<std::string_view> String(std::uint64_t offset) const {
    const auto length = Word(offset);
    const auto position = Word(offset + 4);
    if (!length || !position) return std::nullopt;
    const std::uint64_t end = std::uint64_t{*position} + *length;
    if (end >= bytes_.size() || bytes_[end] != 0) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data() + *position), *length);
  }

 private:
  std::span<const unsigned char> bytes_;
  bool big_endian_;
};

}  // namespace

Catalog::Catalog(std::span<const unsigned char> mo) {
  const auto magic = Reader(mo, false).Word(0);
  if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return;
  const Reader reader(mo, *magic == kSwappedMagic);
  const auto revision = reader.Word(4);
  const auto count = reader.Word(8);
  const auto sources = reader.Word(12);
  const auto translations = reader.Word(16);
  // Major revision 0 is the only one with this layout.
  if (!revision || (*revision >> 16) != 0 || !count || !sources || !translations) return;
  std::vector<Entry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto source = reader.String(*sources + 8 * i);
    const auto translation = reader.String(*translations + 8 * i);
    if (!source || !translation) return;
    // The header, and plural forms that nothing here asks for, are left out.
    if (source->empty() || source->find('\0') != std::string_view::npos) continue;
    entries.push_back({*source, translation->substr(0, translation->find('\0'))});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.source < b.source; });
  entries_ = std::move(entries);
}

std::optional<std::string_view> Catalog::Find(std::string_view source) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), source,
                                   [](const Entry& e, std::string_view s) { return e.source < s; });
  if (it == entries_.end() || it->source != source) return std::nullopt;
  return it->translation;
}

std::string_view Catalog::Translate(std::string_view source) const {
  return Find(source).value_or(source);
}

}  // namespace common
