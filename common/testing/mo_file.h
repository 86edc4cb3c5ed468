// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For tests: the bytes of a compiled catalog made of the entries given.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace common::testing {

// A .mo file as msgfmt lays it out: the header, the two tables of (length,
// offset) and the zero-terminated strings; `big_endian` for the byte order
// of a catalog made on such a machine.
inline std::vector<unsigned char> MakeMo(
    const std::vector<std::pair<std::string, std::string>>& entries, bool big_endian = false) {
  std::vector<unsigned char> bytes;
  const auto word = [&](std::uint32_t w) {
    for (int i = 0; i < 4; ++i) {
      const int shift = big_endian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<unsigned char>(w >> shift));
    }
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t sources = 28;
  const std::uint32_t translations = sources + 8 * n;
  std::uint32_t strings = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(sources);
  word(translations);
  word(0);
  word(strings);
  std::string data;
  std::vector<std::uint32_t> table;
  for (int side = 0; side < 2; ++side) {
    for (const auto& entry : entries) {
      const std::string& s = side == 0 ? entry.first : entry.second;
      table.push_back(static_cast<std::uint32_t>(s.size()));
      table.push_back(strings + static_cast<std::uint32_t>(data.size()));
      data += s;
      data += '\0';
    }
  }
  for (const std::uint32_t w : table) word(w);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

}  // namespace common::testing
