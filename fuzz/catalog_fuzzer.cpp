// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog reader with any bytes. Checks, per input: it returns (never
// reads outside the bytes, throws or hangs); every translation it finds lies
// inside the bytes and is found again by its source; a text it has no entry
// for comes back as it is.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/i18n/catalog.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes(data, size);
  const common::Catalog catalog(bytes);
  const auto* first = reinterpret_cast<const char*>(data);
  for (const std::string_view source : {"Pauza", "Koniec", "", "Opór R"}) {
    const auto found = catalog.Find(source);
    if (found) {
      FUZZ_CHECK(found->empty() ||
                     (found->data() >= first && found->data() + found->size() <= first + size),
                 "a translation inside the bytes");
      FUZZ_CHECK(catalog.Translate(source) == *found, "the same translation again");
    } else {
      FUZZ_CHECK(catalog.Translate(source) == source, "the source when there is none");
    }
  }
  FUZZ_CHECK(catalog.Empty() == (catalog.Size() == 0), "empty means no entries");
  return 0;
}
