// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text/embedded_faces.h"

#include "common/text/font_source.h"

namespace common {

// Adds each face of the table to BuiltInFonts() from the initialiser of a local static, which runs
// once even with concurrent callers.
void RegisterEmbeddedFaces() {
  static const bool registered = [] {
    for (const EmbeddedFace& face : EmbeddedFaces())
      BuiltInFonts().AddData(face.family, face.bold, face.italic, face.data());
    return true;
  }();
  (void)registered;
}

}  // namespace common
