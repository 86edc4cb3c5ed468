// SPDX-License-Identifier: GPL-3.0-or-later
// The fontconfig font source, and the text engines built on it.
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "common/text/face_names.h"
#include "common/text/font_source.h"
#include "common/text/text_engine.h"

namespace common {
namespace {

// Asks fontconfig for the face closest to a family and style and reports what it really got. The
// source works on the current configuration or on a private one filled from given folders, which
// it then owns and destroys. Because fontconfig may answer with another family, the result is
// compared with the request and marked exact or not, and its weight and slant are read from the
// match. The factories below choose the configuration, and a TextEngine can be built straight from
// folders.
class FontconfigSource : public FontSource {
 public:
  // `config` null: fontconfig's current configuration; `own` destroys it.
  FontconfigSource(FcConfig* config, bool own, bool usable)
      : config_(config), own_(own), usable_(usable) {}
  ~FontconfigSource() override {
    if (own_ && config_) FcConfigDestroy(config_);
  }
  // A copy would destroy the same owned configuration twice.
  FontconfigSource(const FontconfigSource&) = delete;
  FontconfigSource& operator=(const FontconfigSource&) = delete;

  std::optional<FaceFile> Find(const FaceRequest& request) override {
    if (!usable_) return std::nullopt;
    // The view in the request need not end in a zero, which the C interface needs, so it is copied
    // first.
    const std::string family(request.family);
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the defaults.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FaceFile> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      found.emplace();
      // The strings belong to `match`, so they are copied before it is destroyed below.
      found->path = reinterpret_cast<const char*>(file);
      FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
      // These values stand when the match names no weight or slant, so such a face counts as
      // regular and upright.
      int weight = FC_WEIGHT_REGULAR;
      int slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match, FC_SLANT, 0, &slant);
      found->bold = weight >= FC_WEIGHT_DEMIBOLD;
      found->italic = slant != FC_SLANT_ROMAN;
      const std::string wanted = LowerAscii(family);
      FcChar8* name = nullptr;
      // A face can carry several family names, for example in different languages: the first is
      // reported, but a match on any of them makes the answer exact.
      for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
        const std::string got = reinterpret_cast<const char*>(name);
        if (k == 0) found->family = got;
        if (LowerAscii(got) == wanted) found->exact = true;
      }
    }
    FcPatternDestroy(match);
    return found;
  }

 private:
  FcConfig* config_;
  bool own_;
  bool usable_;
};

}  // namespace

std::unique_ptr<FontSource> MakeFontconfigSource() {
  // A null configuration means the current one, which is not ours to destroy.
  return std::make_unique<FontconfigSource>(nullptr, false, true);
}

std::unique_ptr<FontSource> MakeFontconfigSource(const std::vector<std::string>& font_dirs) {
  FcConfig* config = FcConfigCreate();
  // Without a configuration of its own it must not fall back to the
  // system's fonts: no faces at all.
  if (!config) return std::make_unique<FontconfigSource>(nullptr, false, false);
  // File by file rather than FcConfigAppFontAddDir: a configuration without
  // cache folders would complain on stderr about caching a folder.
  for (const std::string& dir : font_dirs) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and the others are still read.
    for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
      if (!item.is_regular_file(ec)) continue;
      const std::string file = item.path().string();
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
  }
  // Ownership passes to the source, whose destructor frees the configuration.
  return std::make_unique<FontconfigSource>(config, true, true);
}

std::unique_ptr<FontSource> SystemFontSource() { return MakeFontconfigSource(); }

namespace detail {

TextEngine::TextEngine(const std::vector<std::string>& font_dirs)
    : TextEngine(MakeFontconfigSource(font_dirs)) {}

}  // namespace detail

}  // namespace common
