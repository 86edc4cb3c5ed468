// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the text engine gets its font files: a FontSource answers a request
// for a family in a style with one face file (a path, or bytes in memory).
// Two sources exist: fontconfig's (the system's fonts, or the files of
// chosen folders) and an embedded one, where font files are registered under
// family names (for builds without fontconfig).
//
// The answer says whether the face is of the family asked for (`exact`) and
// whether it is bold and slanted itself; the engine keeps trying its
// fallbacks after an inexact answer and synthesises a missing style.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct FaceRequest {
  std::string_view family;  // a free family name (after SubstituteFace)
  bool bold = false;
  bool italic = false;
};

struct FaceFile {
  std::string path;                     // the font file, or empty for `data`
  std::span<const unsigned char> data;  // the font file's bytes, when `path` is empty
  int index = 0;                        // the face within the file
  std::string family;                   // the face's (first) family name
  bool exact = false;                   // one of its family names is the one asked for
  bool bold = false;                    // the face itself is bold (demibold or heavier)
  bool italic = false;                  // the face itself is italic or oblique
};

class FontSource {
 public:
  virtual ~FontSource() = default;
  // The best face for the request, or nothing when there is none.
  virtual std::optional<FaceFile> Find(const FaceRequest& request) = 0;
};

// Faces from the system's fontconfig configuration.
std::unique_ptr<FontSource> MakeFontconfigSource();
// Faces only from the font files in these folders (not their subfolders),
// through a fontconfig configuration of their own.
std::unique_ptr<FontSource> MakeFontconfigSource(const std::vector<std::string>& font_dirs);

// The source the engine of the free text functions (text.h) uses: the
// system's fontconfig one, or in a build without fontconfig (the browser's)
// the faces registered in BuiltInFonts().
std::unique_ptr<FontSource> SystemFontSource();

// Font files registered under family names. A request gets a face of its
// family (names compare without regard to ASCII case) whose style is the
// nearest, boldness first; a family never registered gets nothing.
class EmbeddedFontSource : public FontSource {
 public:
  // A font file on disk, read when the engine first needs it.
  void AddFile(std::string_view family, bool bold, bool italic, std::string path, int index = 0);
  // A font file in memory; the bytes must outlive every engine using them.
  void AddData(std::string_view family, bool bold, bool italic, std::span<const unsigned char> data,
               int index = 0);

  std::optional<FaceFile> Find(const FaceRequest& request) override;

 private:
  std::vector<FaceFile> faces_;
};

// Builds without fontconfig only: the faces SystemFontSource() answers from.
// A program registers its font files here before it draws its first text.
EmbeddedFontSource& BuiltInFonts();

}  // namespace common
