/*
 * Moves face names between UTF-8 strings and the fixed UTF-16 array of a format record.
 */
#include "infowin/char_format.h"

#include <algorithm>

#include "common/utf.h"

namespace infowin {

std::string FaceNameOf(const CHARFORMATW& format) {
  std::u16string_view face(format.szFaceName, kFaceNameMax + 1);
  // With no zero in the array, find gives npos and the min still caps the name at 31 units.
  face = face.substr(0, std::min(face.find(u'\0'), std::size_t(kFaceNameMax)));
  return common::utf::Utf16ToUtf8(face);
}

void SetFaceName(CHARFORMATW& format, std::string_view utf8) {
  std::u16string face = common::utf::Utf8ToUtf16(utf8);
  std::size_t length = std::min(face.size(), std::size_t(kFaceNameMax));
  // Do not keep half of a surrogate pair.
  if (length > 0 && length < face.size() && face[length - 1] >= 0xD800 &&
      face[length - 1] <= 0xDBFF) {
    --length;
  }
  // Clearing all 32 units first supplies the terminator, since at most 31 are copied over them.
  std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), u'\0');
  std::copy_n(face.begin(), length, format.szFaceName);
}

}  // namespace infowin
