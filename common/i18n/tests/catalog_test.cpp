// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/i18n/catalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/i18n/kit_texts.h"
#include "common/testing/languages.h"
#include "common/testing/mo_file.h"

namespace common {
namespace {

using testing::MakeMo;

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Pauza", "Pause"},
    {"Koniec", "Exit"},
    {"Opór R", "Опір R"},
};

TEST(CatalogTest, FindsEveryTranslationInEitherByteOrder) {
  for (const bool big_endian : {false, true}) {
    const std::vector<unsigned char> mo = MakeMo(kEntries, big_endian);
    const Catalog catalog(mo);
    EXPECT_EQ(catalog.Size(), 3u) << big_endian;
    EXPECT_EQ(catalog.Translate("Pauza"), "Pause");
    EXPECT_EQ(catalog.Translate("Koniec"), "Exit");
    EXPECT_EQ(catalog.Translate("Opór R"), "Опір R");
    // Not in the catalog, and the header's empty source: the text itself.
    EXPECT_EQ(catalog.Translate("Pomoc"), "Pomoc");
    EXPECT_FALSE(catalog.Find("").has_value());
    EXPECT_FALSE(catalog.Find("Pauz").has_value());
  }
}

// Bytes that are not a whole catalog give an empty one, never a read outside
// them.
TEST(CatalogTest, MalformedBytesGiveAnEmptyCatalog) {
  const std::vector<unsigned char> good = MakeMo(kEntries);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"no bytes", {}});
  cases.push_back({"the header cut", {good.begin(), good.begin() + 20}});
  cases.push_back({"the last string cut", {good.begin(), good.end() - 3}});
  std::vector<unsigned char> bytes = good;
  bytes[0] = 0;
  cases.push_back({"another magic number", bytes});
  bytes = good;
  bytes[8] = 200;  // 200 entries
  cases.push_back({"more entries than the tables hold", bytes});
  bytes = good;
  bytes[12] = 0xF0;
  bytes[13] = 0xFF;
  bytes[14] = 0xFF;
  bytes[15] = 0xFF;
  cases.push_back({"a table far outside", bytes});
  bytes = good;
  bytes.back() = 'x';
  cases.push_back({"a string without its zero", bytes});
  bytes = good;
  bytes[6] = 1;  // revision 1.0
  cases.push_back({"another major revision", bytes});
  for (const Case& c : cases) {
    const Catalog catalog(c.bytes);
    EXPECT_TRUE(catalog.Empty()) << c.what;
    EXPECT_EQ(catalog.Translate("Pauza"), "Pauza") << c.what;
  }
}

// A table's texts are all translated, those of its arrays too; a text the
// catalog has no translation of stays as it was.
TEST(CatalogTest, TranslatesEveryTextOfATable) {
  struct Table {
    std::string_view first;
    std::array<std::string_view, 2> pair;
    std::string_view last;
  };
  const std::vector<unsigned char> mo = MakeMo(kEntries);
  const Catalog catalog(mo);
  const Table translated = Translated(Table{"Pauza", {"Pomoc", "Koniec"}, "Opór R"}, catalog);
  EXPECT_EQ(translated.first, "Pause");
  EXPECT_EQ(translated.pair[0], "Pomoc");
  EXPECT_EQ(translated.pair[1], "Exit");
  EXPECT_EQ(translated.last, "Опір R");
}

// The compiled catalogs the build embeds are read whole.
TEST(CatalogTest, TheKitsCatalogsAreEmbedded) {
  EXPECT_TRUE(KitCatalog(kPolish).Empty());
  for (const Language language : testing::Translations()) {
    const Catalog& catalog = KitCatalog(language);
    EXPECT_FALSE(catalog.Empty());
    EXPECT_TRUE(catalog.Find(kKitTextsPl.unknown_option).has_value());
  }
  EXPECT_EQ(KitTextsFor(testing::LanguageOf("en")).unknown_option, "unknown option {0}");
  EXPECT_EQ(KitTextsFor(testing::LanguageOf("uk")).lesson_menu, "Урок");
  EXPECT_EQ(&KitTextsFor(kPolish), &kKitTextsPl);
}

}  // namespace
}  // namespace common
