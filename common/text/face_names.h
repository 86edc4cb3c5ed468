// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face names the programs use, mapped onto free faces, and the letters
// of the Symbol face; pure tables, no font engine.
//   "Tahoma", "MS Sans Serif"            -> DejaVu Sans Condensed
//   "Verdana"                            -> DejaVu Sans
//   "Arial"                              -> Liberation Sans
//   "Times New Roman"                    -> Liberation Serif
//   "Symbol": its Latin letters become the Greek letters they show
//             (W -> Ω, m -> µ, w -> ω, j -> ϕ, ...) in the default face.
// Names compare without regard to ASCII case.
#include <span>
#include <string>
#include <string_view>

namespace common {

// The family a face falls back to when its own is missing.
inline constexpr std::string_view kDefaultFamily = "DejaVu Sans";

// The free family that stands for a face name; unknown names pass through.
std::string SubstituteFace(std::string_view name);
// Every free family the face names stand for, the default family among them:
// the faces the programs draw with.
std::span<const std::string_view> FreeFamilies();
// The Debian package that installs a free family ("fonts-dejavu-extra" for
// DejaVu Sans Condensed), or empty for another family.
std::string_view FontPackage(std::string_view family);
bool IsSymbolFace(std::string_view name);
// The generic family (CSS) nearest to the face a name stands for: "serif"
// for a serif family (Times New Roman's Liberation Serif), "sans-serif" for
// every other (the default family among them).
std::string_view GenericFamily(std::string_view name);
// The character the Symbol face shows for `c` (a Greek letter for a Latin
// one); other characters are kept.
char32_t SymbolLetter(char32_t c);
// UTF-8 text with every Latin letter replaced by the Greek letter the Symbol
// face shows in its place; other characters are kept.
std::string SymbolToUnicode(std::string_view latin);
// ASCII letters in lower case; other bytes are kept.
std::string LowerAscii(std::string_view s);

}  // namespace common
