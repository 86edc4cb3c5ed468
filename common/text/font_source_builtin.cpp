// SPDX-License-Identifier: GPL-3.0-or-later
// The system font source of a build without fontconfig: the faces the
// program registered in BuiltInFonts().
#include "common/text/font_source.h"

namespace common {
namespace {

class BuiltInSource : public FontSource {
 public:
  std::optional<FaceFile> Find(const FaceRequest& request) override {
    return BuiltInFonts().Find(request);
  }
};

}  // namespace

EmbeddedFontSource& BuiltInFonts() {
  static EmbeddedFontSource* fonts = new EmbeddedFontSource();
  return *fonts;
}

std::unique_ptr<FontSource> SystemFontSource() { return std::make_unique<BuiltInSource>(); }

}  // namespace common
