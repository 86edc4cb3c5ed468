#pragma once
// The character format record the rich-text box exchanges with its callers,
// laid out byte for byte like the rich edit control's CHARFORMATW (92 bytes),
// with the message, flag and mask values that go with it.
#include <cstdint>
#include <string>
#include <string_view>

namespace infowin {

// Longest face name kept in a record, in UTF-16 code units (the array holds
// one more for the terminating zero).
inline constexpr int kFaceNameMax = 31;

struct CHARFORMATW {
  std::uint32_t cbSize;
  std::uint32_t dwMask;
  std::uint32_t dwEffects;
  std::int32_t yHeight;       // twips
  std::int32_t yOffset;       // twips above the baseline (negative: below)
  std::uint32_t crTextColor;  // COLORREF: 0x00BBGGRR
  std::uint8_t bCharSet;
  std::uint8_t bPitchAndFamily;
  char16_t szFaceName[kFaceNameMax + 1];
};
static_assert(sizeof(CHARFORMATW) == 92, "CHARFORMATW must be the 92-byte record");

// Messages and their wParam.
inline constexpr unsigned EM_GETCHARFORMAT = 0x43A;
inline constexpr unsigned EM_SETCHARFORMAT = 0x444;
inline constexpr unsigned SCF_DEFAULT = 0;
inline constexpr unsigned SCF_SELECTION = 1;

// dwMask bits: which attributes of the record are valid.
inline constexpr std::uint32_t CFM_BOLD = 0x00000001;
inline constexpr std::uint32_t CFM_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFM_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFM_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFM_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFM_LINK = 0x00000020;
inline constexpr std::uint32_t CFM_CHARSET = 0x08000000;
inline constexpr std::uint32_t CFM_OFFSET = 0x10000000;
inline constexpr std::uint32_t CFM_FACE = 0x20000000;
inline constexpr std::uint32_t CFM_COLOR = 0x40000000;
inline constexpr std::uint32_t CFM_SIZE = 0x80000000;
inline constexpr std::uint32_t CFM_EFFECTS =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK;
inline constexpr std::uint32_t CFM_ALL =
    CFM_EFFECTS | CFM_CHARSET | CFM_OFFSET | CFM_FACE | CFM_COLOR | CFM_SIZE;

// dwEffects bits. The four style bits equal the font style set's bits.
inline constexpr std::uint32_t CFE_BOLD = 0x00000001;
inline constexpr std::uint32_t CFE_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFE_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFE_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFE_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFE_LINK = 0x00000020;
inline constexpr std::uint32_t CFE_AUTOCOLOR = 0x40000000;

// Character sets the texts use.
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t SYMBOL_CHARSET = 2;
inline constexpr std::uint8_t EASTEUROPE_CHARSET = 238;

// The face name of a record as UTF-8 (up to the first zero).
std::string FaceNameOf(const CHARFORMATW& format);
// Stores a UTF-8 face name, cut to its first kFaceNameMax UTF-16 code units
// (never in the middle of a surrogate pair), zero-terminated and zero-padded.
void SetFaceName(CHARFORMATW& format, std::string_view utf8);

}  // namespace infowin
