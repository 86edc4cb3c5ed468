// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "common/text/face_names.h"
#include "common/text/font_source.h"

namespace common {

// Keeps a list of registered faces and answers a request by scanning it for the family and then
// the nearest style. Paths are stored as strings, while bytes in memory are only viewed, never
// copied. Registering the same style twice leaves both entries, and the earlier one is found.
void EmbeddedFontSource::AddFile(std::string_view family, bool bold, bool italic, std::string path,
                                 int index) {
  FaceFile face;
  face.path = std::move(path);
  face.index = index;
  face.family = std::string(family);
  face.bold = bold;
  face.italic = italic;
  faces_.push_back(std::move(face));
}

void EmbeddedFontSource::AddData(std::string_view family, bool bold, bool italic,
                                 std::span<const unsigned char> data, int index) {
  FaceFile face;
  face.data = data;
  face.index = index;
  face.family = std::string(family);
  face.bold = bold;
  face.italic = italic;
  faces_.push_back(std::move(face));
}

std::optional<FaceFile> EmbeddedFontSource::Find(const FaceRequest& request) {
  const std::string wanted = LowerAscii(request.family);
  const FaceFile* best = nullptr;
  int best_distance = 0;
  for (const FaceFile& face : faces_) {
    if (LowerAscii(face.family) != wanted) continue;
    // A wrong weight costs more than a wrong slant: for bold italic, a bold face scores 1, an
    // italic one 2 and a regular one 3.
    const int distance =
        (face.bold != request.bold ? 2 : 0) + (face.italic != request.italic ? 1 : 0);
    if (!best || distance < best_distance) {
      best = &face;
      best_distance = distance;
    }
  }
  if (!best) return std::nullopt;
  FaceFile found = *best;
  found.exact = true;
  return found;
}

}  // namespace common
