/*
 * Keeps the text and formatting of a rich edit box in memory as an ordered list of pieces, each a
 * UTF-32 string with one character format. Text enters through SetSelText and LinesAdd, which both
 * end in ReplaceSelection; the attribute setters fill a format record and send it through Perform
 * to SetAttributes. These steps share the selection, the default format and the insertion format
 * that the next typed text will take. Perform does nothing until HandleNeeded has run. Content
 * finally cuts the pieces at paragraph breaks into paragraphs of runs.
 */
#include "infowin/rich_edit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/utf.h"

namespace infowin {
namespace {

constexpr char32_t kParagraphBreak = U'\r';

// MulDiv: a * b / c rounded to nearest, halves away from zero.
int MulDiv(int a, int b, int c) {
  // A zero divisor yields -1 instead of a division fault.
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// Copies the attributes `mask` flags from `from` into `to`.
void Apply(CHARFORMATW& to, std::uint32_t mask, const CHARFORMATW& from) {
  const std::uint32_t effect_bits = mask & CFM_EFFECTS;  // CFM_x == CFE_x for these
  to.dwEffects = (to.dwEffects & ~effect_bits) | (from.dwEffects & effect_bits);
  // The automatic flag travels with the colour, so a record holding an explicit colour also
  // switches automatic colour off.
  if (mask & CFM_COLOR) {
    to.dwEffects = (to.dwEffects & ~CFE_AUTOCOLOR) | (from.dwEffects & CFE_AUTOCOLOR);
    to.crTextColor = from.crTextColor & 0x00FFFFFF;
  }
  if (mask & CFM_SIZE) {
    to.yHeight = std::clamp(from.yHeight, 1, RichEdit::kMaxHeight);
  }
  if (mask & CFM_OFFSET) {
    to.yOffset = std::clamp(from.yOffset, -RichEdit::kMaxHeight, RichEdit::kMaxHeight);
  }
  if (mask & CFM_CHARSET) to.bCharSet = from.bCharSet;
  if (mask & CFM_FACE) {
    std::memcpy(to.szFaceName, from.szFaceName, sizeof to.szFaceName);
    // The record may come from a caller with the array filled to its end, so the terminator is
    // forced.
    to.szFaceName[kFaceNameMax] = u'\0';
    to.bPitchAndFamily = from.bPitchAndFamily;
  }
}

// The attributes in which two formats agree.
std::uint32_t SameAttributes(const CHARFORMATW& a, const CHARFORMATW& b) {
  // XOR marks the effects that differ; what is left of CFM_EFFECTS after removing them is what
  // both formats share.
  std::uint32_t mask = CFM_EFFECTS & ~(a.dwEffects ^ b.dwEffects);
  if (((a.dwEffects ^ b.dwEffects) & CFE_AUTOCOLOR) == 0 && a.crTextColor == b.crTextColor) {
    mask |= CFM_COLOR;
  }
  if (a.yHeight == b.yHeight) mask |= CFM_SIZE;
  if (a.yOffset == b.yOffset) mask |= CFM_OFFSET;
  if (a.bCharSet == b.bCharSet) mask |= CFM_CHARSET;
  // The whole array is compared, including what follows the terminator, so equal names match only
  // if their tails are equal too.
  if (std::memcmp(a.szFaceName, b.szFaceName, sizeof a.szFaceName) == 0 &&
      a.bPitchAndFamily == b.bPitchAndFamily) {
    mask |= CFM_FACE;
  }
  return mask;
}

// Turns CR LF, a lone LF and a lone CR each into one CR, so a break counts as one position:
// "a\r\nb\nc" becomes "a\rb\rc". The CR of a pair is skipped and its LF is then converted.
std::u32string NormaliseBreaks(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    out += text[i] == U'\n' ? kParagraphBreak : text[i];
  }
  return out;
}

}  // namespace

// Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 0x000080FF.
std::uint32_t ColorRefOf(common::TColor color) {
  return std::uint32_t(common::RedOf(color)) | (std::uint32_t(common::GreenOf(color)) << 8) |
         (std::uint32_t(common::BlueOf(color)) << 16);
}

common::TColor ColorOfRef(std::uint32_t color_ref) {
  return common::RGB(color_ref & 0xFF, (color_ref >> 8) & 0xFF, (color_ref >> 16) & 0xFF);
}

RunFormat RunFormatOf(const CHARFORMATW& format) {
  RunFormat run;
  run.face = FaceNameOf(format);
  run.charset = format.bCharSet;
  run.height = format.yHeight;
  run.offset = format.yOffset;
  run.auto_color = (format.dwEffects & CFE_AUTOCOLOR) != 0;
  // An automatic colour is resolved to the window text colour here; auto_color still tells it from
  // an explicit one.
  run.color = run.auto_color ? common::clWindowText : ColorOfRef(format.crTextColor);
  run.effects = static_cast<common::TFontStyles>(
      format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT));
  return run;
}

std::string Paragraph::Text() const {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

std::string Document::PlainText() const {
  std::string text;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // Breaks go between paragraphs only, so an empty last paragraph shows as a trailing newline.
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

RichEdit::RichEdit() : RichEdit(Options{}) {}

RichEdit::RichEdit(Options options) : options_(options) {
  // Must precede FormatFromFont, which divides by this value; a zero would make every height come
  // out as one point.
  if (options_.pixels_per_inch <= 0) options_.pixels_per_inch = 96;
  default_ = FormatFromFont();
  insertion_ = default_;
}

CHARFORMATW RichEdit::FormatFromFont() const {
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  format.dwMask = CFM_ALL;
  format.dwEffects = font_.Style & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
  if (font_.Color == clAutomatic) {
    format.dwEffects |= CFE_AUTOCOLOR;
  } else {
    format.crTextColor = ColorRefOf(font_.Color);
  }
  // Font.Size in points, times 20.
  const int points = -MulDiv(font_.Height, 72, options_.pixels_per_inch);
  format.yHeight = std::clamp(points * 20, 1, kMaxHeight);
  format.yOffset = 0;
  format.bCharSet = font_.Charset;
  format.bPitchAndFamily = 0;
  SetFaceName(format, font_.Name);
  return format;
}

// Takes effect once. The system charset replaces the font's, and both formats are rebuilt from the
// font, so font changes made earlier are picked up here.
void RichEdit::HandleNeeded() {
  if (has_window_) return;
  has_window_ = true;
  font_.Charset = options_.system_charset;
  default_ = FormatFromFont();
  insertion_ = default_;
}

// 10 points at 96 pixels per inch becomes a height of -13. Existing text keeps its size, since
// each piece has its own format. Rebuilding the default from the font also drops changes made to
// it through SCF_DEFAULT.
void RichEdit::SetFontSize(int points) {
  const int height = -MulDiv(points, options_.pixels_per_inch, 72);
  if (height == font_.Height) return;
  font_.Height = height;
  if (!has_window_) return;
  default_ = FormatFromFont();
  if (pieces_.empty()) insertion_ = default_;
}

// Reading returns the mask of attributes that are uniform over the selection, writing returns 1,
// and a refused call returns 0 with the record untouched.
std::uint32_t RichEdit::Perform(unsigned message, unsigned wparam, CHARFORMATW& record) {
  if (!has_window_ || record.cbSize != sizeof(CHARFORMATW)) return 0;
  if (wparam != SCF_SELECTION && wparam != SCF_DEFAULT) return 0;
  if (message == EM_GETCHARFORMAT) {
    CHARFORMATW format = default_;
    std::uint32_t mask = CFM_ALL;
    if (wparam == SCF_SELECTION) {
      if (sel_start_ == sel_end_) {
        format = insertion_;
      } else {
        // A non-empty selection lies within the text, so FormatAt can't return null here.
        format = *FormatAt(sel_start_);
        int position = 0;
        for (const Piece& piece : pieces_) {
          const int end = position + static_cast<int>(piece.text.size());
          // Both ranges are half-open: with a selection of 3 to 5, a piece covering 0 to 3 doesn't
          // count.
          if (end > sel_start_ && position < sel_end_) {
            mask &= SameAttributes(format, piece.format);
          }
          position = end;
        }
      }
    }
    const std::uint32_t size = record.cbSize;
    record = format;
    record.cbSize = size;
    record.dwMask = mask;
    return mask;
  }
  if (message == EM_SETCHARFORMAT) {
    const std::uint32_t mask = record.dwMask & CFM_ALL;
    if (wparam == SCF_DEFAULT) {
      Apply(default_, mask, record);
      if (pieces_.empty()) insertion_ = default_;
    } else {
      SetAttributes(mask, record);
    }
    return 1;
  }
  return 0;
}

// With a bare caret only the pending insertion format changes, and no text is touched.
void RichEdit::SetAttributes(std::uint32_t mask, const CHARFORMATW& values) {
  if (sel_start_ == sel_end_) {
    Apply(insertion_, mask, values);
    return;
  }
  // The start is split first, because splitting there later would shift the index found for the
  // end. Selecting 2 to 4 in "abcdef" gives "ab", "cd", "ef" with first 1 and last 2, so only "cd"
  // changes.
  const std::size_t first = SplitAt(sel_start_);
  const std::size_t last = SplitAt(sel_end_);
  for (std::size_t i = first; i < last; ++i) Apply(pieces_[i].format, mask, values);
}

void RichEdit::TextAttributes::SetColor(common::TColor color) {
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  format.dwMask = CFM_COLOR;
  if (color == clAutomatic) {
    format.dwEffects = CFE_AUTOCOLOR;
  } else {
    format.crTextColor = ColorRefOf(color);
  }
  box_.Perform(EM_SETCHARFORMAT, SCF_SELECTION, format);
}

void RichEdit::TextAttributes::SetStyle(common::TFontStyles style) {
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  // All four styles are in the mask, so those absent from `style` are switched off.
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  format.dwEffects = style & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
  box_.Perform(EM_SETCHARFORMAT, SCF_SELECTION, format);
}

void RichEdit::TextAttributes::SetCharset(std::uint8_t charset) {
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  format.dwMask = CFM_CHARSET;
  format.bCharSet = charset;
  box_.Perform(EM_SETCHARFORMAT, SCF_SELECTION, format);
}

void RichEdit::TextAttributes::SetName(std::string_view face) {
  // The face travels with its pitch, which a name alone leaves at the default.
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  format.dwMask = CFM_FACE;
  format.bPitchAndFamily = 0;
  SetFaceName(format, face);
  box_.Perform(EM_SETCHARFORMAT, SCF_SELECTION, format);
}

int RichEdit::TextLength() const {
  int length = 0;
  for (const Piece& piece : pieces_) length += static_cast<int>(piece.text.size());
  return length;
}

// Returns null at or past the end of the text. The pointer leads into pieces_, so copy the format
// before splitting, inserting or erasing.
const CHARFORMATW* RichEdit::FormatAt(int position) const {
  int start = 0;
  for (const Piece& piece : pieces_) {
    const int end = start + static_cast<int>(piece.text.size());
    if (position >= start && position < end) return &piece.format;
    start = end;
  }
  return nullptr;
}

// Returns the index of the piece that starts at `position`, cutting one in two if needed, or the
// piece count at the end of the text. `position` must lie between 0 and TextLength.
std::size_t RichEdit::SplitAt(int position) {
  int start = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const int end = start + static_cast<int>(pieces_[i].text.size());
    if (position == start) return i;
    if (position < end) {
      Piece tail{pieces_[i].text.substr(position - start), pieces_[i].format};
      pieces_[i].text.resize(position - start);
      pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    start = end;
  }
  return pieces_.size();
}

void RichEdit::SetSelection(int start, int end) {
  const int length = TextLength();
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  if (end < start) std::swap(start, end);
  if (start == sel_start_ && end == sel_end_) return;  // nothing moves: the pending format stays
  sel_start_ = start;
  sel_end_ = end;
  // A moved caret takes the format of the character before it (at the very
  // start, of the character after it; in an empty box, the default).
  const CHARFORMATW* near = start > 0 ? FormatAt(start - 1) : FormatAt(start);
  insertion_ = near != nullptr ? *near : default_;
  insertion_.dwMask = CFM_ALL;
}

void RichEdit::SetSelStart(int position) {
  HandleNeeded();
  SetSelection(position, position);
}

// A negative length selects backwards: from 5, a length of -2 selects 3 to 5. The sum is widened
// so that a huge length can't overflow.
void RichEdit::SetSelLength(int length) {
  HandleNeeded();
  const long long end = static_cast<long long>(sel_start_) + length;
  SetSelection(sel_start_, static_cast<int>(std::clamp<long long>(end, 0, TextLength())));
}

// New text takes the format of the first character it replaces, or the insertion format at a bare
// caret. An empty string just deletes the selection.
void RichEdit::ReplaceSelection(std::u32string text) {
  HandleNeeded();
  CHARFORMATW format = insertion_;
  if (sel_start_ != sel_end_) {
    format = *FormatAt(sel_start_);
    const std::size_t first = SplitAt(sel_start_);
    const std::size_t last = SplitAt(sel_end_);
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
  }
  format.dwMask = CFM_ALL;
  const int length = static_cast<int>(text.size());
  if (length > 0) {
    const std::size_t at = SplitAt(sel_start_);
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(at),
                   Piece{std::move(text), format});
  }
  sel_start_ += length;
  sel_end_ = sel_start_;
  // The caret is moved without SetSelection, so the format is carried over here and further
  // insertions continue in it.
  insertion_ = format;
}

void RichEdit::SetSelText(std::string_view utf8) {
  ReplaceSelection(NormaliseBreaks(common::utf::Utf8ToUtf32(utf8)));
}

// After an unfinished last line the break goes in front: "abc" plus "x" gives "abc\rx". In an
// empty box or after a break it goes behind: "x\r".
void RichEdit::LinesAdd(std::string_view utf8) {
  HandleNeeded();
  std::u32string text = NormaliseBreaks(common::utf::Utf8ToUtf32(utf8));
  const int length = TextLength();
  // Start of the last line: just after the last paragraph break.
  int last_line = 0;
  int position = 0;
  for (const Piece& piece : pieces_) {
    for (char32_t c : piece.text) {
      ++position;
      if (c == kParagraphBreak) last_line = position;
    }
  }
  if (last_line < length) {
    // If the caret already stands at the end this changes nothing, so a format set just before
    // applies to the added line.
    SetSelection(length, length);
    ReplaceSelection(kParagraphBreak + text);
  } else {
    SetSelection(last_line, last_line);
    ReplaceSelection(text + kParagraphBreak);
  }
}

// Breaks come out as CR here, unlike the newlines of Document::PlainText.
std::string RichEdit::Text() const {
  std::u32string text;
  for (const Piece& piece : pieces_) text += piece.text;
  return common::utf::Utf32ToUtf8(text);
}

Document RichEdit::Content() const {
  Document document;
  // Even an empty box yields one paragraph.
  document.paragraphs.emplace_back();
  for (const Piece& piece : pieces_) {
    const RunFormat format = RunFormatOf(piece.format);
    std::size_t begin = 0;
    // A piece "a\rb" adds a run to two paragraphs. After a closing break `begin` equals the size,
    // so the last pass adds no run and the next piece continues in the new paragraph.
    while (begin <= piece.text.size()) {
      const std::size_t end = std::min(piece.text.find(kParagraphBreak, begin), piece.text.size());
      if (end > begin) {
        document.paragraphs.back().runs.push_back(
            TextRun{common::utf::Utf32ToUtf8(piece.text.substr(begin, end - begin)), format});
      }
      if (end == piece.text.size()) break;
      document.paragraphs.emplace_back();
      begin = end + 1;
    }
  }
  return document;
}

}  // namespace infowin
