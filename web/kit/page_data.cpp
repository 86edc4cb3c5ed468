// SPDX-License-Identifier: GPL-3.0-or-later
// What the page writer (web/page/make_page.py) puts into the pages when
// they are built, drawn and translated by the core, into the folder named
// by the only argument:
//   NAME-SIZE.png      each page's favicon, the program's icon (ohmwave,
//                      kinetrak; index: the figure at the board the icons
//                      share) at 32 and 64 pixels, with transparency
//   index_texts.json   the index page's texts in every language of the
//                      build: {"languages": [[code, its name in itself]...],
//                      "texts": {code: {"languageMenu", "summary",
//                      "ohmwave", "kinetrak", "options"}}}
// It runs under node at build time (the web build's emulator).
#include <cstdio>
#include <string>
#include <vector>

#include "circuit/icon.h"
#include "common/gfx/icon_art.h"
#include "common/gfx/icon_design.h"
#include "common/i18n/kit_texts.h"
#include "common/i18n/language.h"
#include "common/raster/bitmap.h"
#include "common/raster/png.h"
#include "motion/icon.h"
#include "web/kit/json.h"

namespace {

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && written;
}

// The icon at `size` pixels as a PNG file with its transparency.
std::vector<std::uint8_t> IconPng(const common::IconArt& art, int size) {
  const common::IconImage image = common::RenderIcon(art, size);
  common::Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) bitmap.SetPixel(x, y, image.Pixel(x, y));
  common::PngOptions options;
  options.alpha = true;
  return common::EncodePng(bitmap, options);
}

std::string IndexTexts() {
  web::Json j;
  j.BeginObject();
  j.Key("languages").BeginArray();
  for (const common::Language language : common::Languages()) {
    j.BeginArray().String(common::LanguageCode(language));
    j.String(common::LanguageName(language)).EndArray();
  }
  j.EndArray();
  j.Key("texts").BeginObject();
  for (const common::Language language : common::Languages()) {
    const common::KitTexts& t = common::KitTextsFor(language);
    j.Key(common::LanguageCode(language)).BeginObject();
    j.Key("languageMenu").String(t.language_menu);
    j.Key("summary").String(t.index_summary);
    j.Key("ohmwave").String(t.index_ohmwave);
    j.Key("kinetrak").String(t.index_kinetrak);
    j.Key("options").String(t.index_options);
    j.EndObject();
  }
  j.EndObject();
  j.EndObject();
  return j.Take();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_data FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    common::IconArt art;
  } icons[] = {{"ohmwave", circuit::ProgramIcon()},
               {"kinetrak", motion::ProgramIcon()},
               {"index", common::ProgramIcon({})}};
  for (const auto& icon : icons) {
    for (const int size : {32, 64}) {
      const std::string path = folder + "/" + icon.name + "-" + std::to_string(size) + ".png";
      const std::vector<std::uint8_t> png = IconPng(icon.art, size);
      if (!WriteFile(path, png.data(), png.size())) {
        std::fprintf(stderr, "page_data: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  const std::string texts = IndexTexts();
  const std::string path = folder + "/index_texts.json";
  if (!WriteFile(path, texts.data(), texts.size())) {
    std::fprintf(stderr, "page_data: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
