// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/rich_text.h"

#include <algorithm>

#include "common/base/utf.h"

namespace infowin {

std::string CutFaceName(std::string_view utf8) {
  // A face name ends at its first zero, as a C string does.
  const std::u16string face = common::utf::Utf8ToUtf16(utf8.substr(0, utf8.find('\0')));
  std::size_t length = std::min(face.size(), std::size_t(kFaceNameMax));
  // Do not keep half of a surrogate pair.
  if (length > 0 && length < face.size() && face[length - 1] >= 0xD800 &&
      face[length - 1] <= 0xDBFF) {
    --length;
  }
  return common::utf::Utf16ToUtf8(std::u16string_view(face).substr(0, length));
}

std::string Paragraph::Text() const {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

std::string Document::PlainText() const {
  std::string text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) text += '\n';
    text += paragraphs[i].Text();
  }
  return text;
}

std::size_t Document::RunCount() const {
  std::size_t count = 0;
  for (const Paragraph& paragraph : paragraphs) count += paragraph.runs.size();
  return count;
}

}  // namespace infowin
