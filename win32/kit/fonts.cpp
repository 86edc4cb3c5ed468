// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/fonts.h"

#include <cmath>

#include "common/text/embedded_faces.h"
#include "common/text/face_names.h"
#include "win32/kit/text.h"

namespace win32 {

void RegisterFaces() {
  static const bool registered = [] {
    common::RegisterEmbeddedFaces();
    for (const common::EmbeddedFace& face : common::EmbeddedFaces()) {
      const std::span<const unsigned char> data = face.data();
      DWORD installed = 0;
      AddFontMemResourceEx(const_cast<unsigned char*>(data.data()), static_cast<DWORD>(data.size()),
                           nullptr, &installed);
    }
    return true;
  }();
  (void)registered;
}

HFONT CreateFontFor(const common::TFont& font, double scale) {
  LOGFONTW lf = {};
  // GDI takes whole pixels: the height is rounded toward zero, so that a
  // text never grows more than the places it stands between (a label that
  // ends where another begins).
  lf.lfHeight =
      static_cast<LONG>(std::trunc(font.Height * scale + (font.Height < 0 ? -1e-6 : 1e-6)));
  if (lf.lfHeight == 0) lf.lfHeight = font.Height < 0 ? -1 : 1;
  lf.lfWeight = (font.Style & common::fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (font.Style & common::fsItalic) ? TRUE : FALSE;
  lf.lfUnderline = (font.Style & common::fsUnderline) ? TRUE : FALSE;
  lf.lfStrikeOut = (font.Style & common::fsStrikeOut) ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  // Smoothed as the user's desktop smooths every program's text (ClearType,
  // grey or none); the drawing areas' text is the core's, whatever this is.
  lf.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Wide(common::SubstituteFace(font.Name));
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

}  // namespace win32
