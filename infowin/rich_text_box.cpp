// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/rich_text_box.h"

#include <algorithm>

#include "common/base/geometry.h"
#include "common/base/utf.h"

namespace infowin {
namespace {

// Models an edit box as an ordered list of pieces, each holding text with one format; a position
// is a code point offset across them, and a break takes one. Text enters through ReplaceSelection,
// which writes it as a piece of its own in the pending format. Format changes go through
// CopyAttributes, either to that pending format or to pieces split off at the selection's ends.
// Nothing merges neighbouring pieces again, so Content returns at least one run for each piece
// that holds more than breaks.
constexpr char32_t kParagraphBreak = U'\r';

// -v, saturated into int (-INT_MIN gives INT_MAX).
int Negate(int v) { return common::ClampToInt(-common::i64{v}); }

// The colour a run keeps for `color`: the window-text colour stays, meaning
// automatic colour; any other becomes the opaque colour it shows.
common::TColor RunColorOf(common::TColor color) {
  // Tested before the conversion, since ColorToRGB would turn the automatic colour into a fixed
  // one.
  if (color == common::clWindowText) return color;
  const common::TColor shown = common::ColorToRGB(color);
  return common::RGB(common::RedOf(shown), common::GreenOf(shown), common::BlueOf(shown));
}

// Copies the attributes `mask` names from `from` into `to`, the height and
// offset kept within the box's limits.
void CopyAttributes(RunFormat& to, FormatMask mask, const RunFormat& from) {
  const auto effects = static_cast<common::TFontStyles>(mask & FormatMask::kEffects);
  // Bits outside the mask survive: bold and italic, with a mask of bold and underline and a source
  // of underline, become italic and underline.
  to.effects = static_cast<common::TFontStyles>((to.effects & ~effects) | (from.effects & effects));
  if (Has(mask, FormatMask::kColor)) to.color = from.color;
  if (Has(mask, FormatMask::kHeight)) {
    to.height = std::clamp(from.height, 1, RichTextBox::kMaxHeight);
  }
  if (Has(mask, FormatMask::kOffset)) {
    to.offset = std::clamp(from.offset, -RichTextBox::kMaxHeight, RichTextBox::kMaxHeight);
  }
  if (Has(mask, FormatMask::kCharset)) to.charset = from.charset;
  if (Has(mask, FormatMask::kFace)) to.face = CutFaceName(from.face);
}

// The attributes in which two formats agree.
FormatMask SameAttributes(const RunFormat& a, const RunFormat& b) {
  // The exclusive or leaves the effect bits that differ: bold against bold italic clears only
  // kItalic from the full mask.
  FormatMask mask = ~EffectsOf(a.effects ^ b.effects);
  if (a.color != b.color) mask &= ~FormatMask::kColor;
  if (a.height != b.height) mask &= ~FormatMask::kHeight;
  if (a.offset != b.offset) mask &= ~FormatMask::kOffset;
  if (a.charset != b.charset) mask &= ~FormatMask::kCharset;
  if (a.face != b.face) mask &= ~FormatMask::kFace;
  return mask;
}

// Drops a '\r' that stands before '\n' and turns each '\n' into '\r', so "a\r\nb" and "a\nb" both
// give "a\rb". A lone '\r' passes through and is a break too.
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

RichTextBox::RichTextBox() : RichTextBox(Options{}) {}

RichTextBox::RichTextBox(Options options) : options_(options) {
  // FormatFromFont divides by this value, so it has to be positive before the next line runs.
  if (options_.pixels_per_inch <= 0) options_.pixels_per_inch = 96;
  default_ = FormatFromFont();
  insertion_ = default_;
}

RunFormat RichTextBox::FormatFromFont() const {
  RunFormat format;
  format.face = CutFaceName(font_.Name);
  format.charset = font_.Charset;
  // Font.Size in points, times 20.
  const int points = Negate(common::MulDiv(font_.Height, 72, options_.pixels_per_inch));
  // At 96 pixels per inch a Height of -16 gives 12 points, hence 240 twips. A positive Height
  // gives negative points and ends at 1. The product is taken in 64 bits because a saturated point
  // count times 20 would overflow an int.
  format.height =
      static_cast<int>(std::clamp<common::i64>(common::i64{points} * 20, 1, kMaxHeight));
  format.offset = 0;
  format.color = RunColorOf(font_.Color);
  format.effects = static_cast<common::TFontStyles>(EffectsOf(font_.Style));
  return format;
}

void RichTextBox::HandleNeeded() {
  // Later calls must change nothing, because every text or selection change calls this and a
  // second pass would wipe the pending format.
  if (has_window_) return;
  has_window_ = true;
  font_.Charset = options_.system_charset;
  default_ = FormatFromFont();
  insertion_ = default_;
}

void RichTextBox::SetFontSize(int points) {
  const int height = Negate(common::MulDiv(points, options_.pixels_per_inch, 72));
  if (height == font_.Height) return;
  font_.Height = height;
  if (!has_window_) return;
  default_ = FormatFromFont();
  // In an empty box this discards attributes set earlier at the caret, so the size has to be set
  // before them. Once there is text, the pending format keeps its old height.
  if (pieces_.empty()) insertion_ = default_;
}

FormatMask RichTextBox::GetSelectionFormat(RunFormat& format) const {
  if (!has_window_) return FormatMask::kNone;
  if (sel_start_ == sel_end_) {
    format = insertion_;
    return FormatMask::kAll;
  }
  // SetSelection keeps both ends within the text, so a non-empty selection has a first character
  // and the pointer is not null.
  format = *FormatAt(sel_start_);
  FormatMask mask = FormatMask::kAll;
  int position = 0;
  for (const Piece& piece : pieces_) {
    const int end = position + static_cast<int>(piece.text.size());
    // Both ranges are half open: for a selection from 2 to 5, a piece covering 0 to 2 is left out
    // and one covering 4 to 9 counts.
    if (end > sel_start_ && position < sel_end_) mask &= SameAttributes(format, piece.format);
    position = end;
  }
  return mask;
}

void RichTextBox::SetSelectionFormat(const RunFormat& format, FormatMask mask) {
  if (!has_window_) return;
  if (sel_start_ == sel_end_) {
    CopyAttributes(insertion_, mask, format);
    return;
  }
  // The start is split first: the second split inserts behind it, so the first index stays valid.
  // With "abcdef" selected from 2 to 4, the indexes are 1 and 2 and only "cd" changes.
  const std::size_t first = SplitAt(sel_start_);
  const std::size_t last = SplitAt(sel_end_);
  for (std::size_t i = first; i < last; ++i) CopyAttributes(pieces_[i].format, mask, format);
}

// The other fields of the temporary format hold defaults; the one-bit mask keeps them from
// reaching the selection. The setters below work the same way.
void RichTextBox::TextAttributes::SetColor(common::TColor color) {
  RunFormat format;
  format.color = RunColorOf(color);
  box_.SetSelectionFormat(format, FormatMask::kColor);
}

void RichTextBox::TextAttributes::SetStyle(common::TFontStyles style) {
  RunFormat format;
  format.effects = style;
  box_.SetSelectionFormat(format, FormatMask::kEffects);
}

void RichTextBox::TextAttributes::SetCharset(std::uint8_t charset) {
  RunFormat format;
  format.charset = charset;
  box_.SetSelectionFormat(format, FormatMask::kCharset);
}

void RichTextBox::TextAttributes::SetName(std::string_view face) {
  RunFormat format;
  format.face = face;
  box_.SetSelectionFormat(format, FormatMask::kFace);
}

int RichTextBox::TextLength() const {
  int length = 0;
  for (const Piece& piece : pieces_) length += static_cast<int>(piece.text.size());
  return length;
}

// Returns null at or past the end of the text, and so for an empty box. The pointer leads into
// pieces_, so copy the format before splitting, inserting or erasing.
const RunFormat* RichTextBox::FormatAt(int position) const {
  int start = 0;
  for (const Piece& piece : pieces_) {
    const int end = start + static_cast<int>(piece.text.size());
    if (position >= start && position < end) return &piece.format;
    start = end;
  }
  return nullptr;
}

std::size_t RichTextBox::SplitAt(int position) {
  int start = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const int end = start + static_cast<int>(pieces_[i].text.size());
    // Checked before the split so that a position on a boundary never creates an empty piece.
    if (position == start) return i;
    if (position < end) {
      // The tail is copied before the head is shortened. Splitting "abcd", which starts at 3, at
      // position 5 leaves "ab" and "cd" in the same format.
      Piece tail{pieces_[i].text.substr(position - start), pieces_[i].format};
      pieces_[i].text.resize(position - start);
      pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    start = end;
  }
  return pieces_.size();
}

void RichTextBox::SetSelection(int start, int end) {
  const int length = TextLength();
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  if (end < start) std::swap(start, end);
  if (start == sel_start_ && end == sel_end_) return;  // nothing moves: the pending format stays
  sel_start_ = start;
  sel_end_ = end;
  // A moved caret takes the format of the character before it (at the very
  // start, of the character after it; in an empty box, the default).
  const RunFormat* near = start > 0 ? FormatAt(start - 1) : FormatAt(start);
  insertion_ = near != nullptr ? *near : default_;
}

void RichTextBox::SetSelStart(int position) {
  HandleNeeded();
  SetSelection(position, position);
}

void RichTextBox::SetSelLength(int length) {
  HandleNeeded();
  // The 64-bit sum cannot overflow. A negative length selects backwards: start 5 with length -2
  // selects 3 to 5, and SelStart becomes 3.
  const common::i64 end = common::i64{sel_start_} + length;
  SetSelection(sel_start_, static_cast<int>(std::clamp<common::i64>(end, 0, TextLength())));
}

void RichTextBox::ReplaceSelection(std::u32string text) {
  HandleNeeded();
  RunFormat format = insertion_;
  if (sel_start_ != sel_end_) {
    // Copied before the erase destroys its piece. Even when the new text is empty, this format
    // becomes the pending one.
    format = *FormatAt(sel_start_);
    const std::size_t first = SplitAt(sel_start_);
    const std::size_t last = SplitAt(sel_end_);
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
  }
  const int length = static_cast<int>(text.size());
  if (length > 0) {
    const std::size_t at = SplitAt(sel_start_);
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(at),
                   Piece{std::move(text), format});
  }
  sel_start_ += length;
  sel_end_ = sel_start_;
  insertion_ = std::move(format);
}

void RichTextBox::SetSelText(std::string_view utf8) {
  ReplaceSelection(NormaliseBreaks(common::utf::Utf8ToUtf32(utf8)));
}

void RichTextBox::LinesAdd(std::string_view utf8) {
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
  // "abc" plus "x" gives "abc\rx", while "a\r" plus "b" gives "a\rb\r".
  if (last_line < length) {
    // If the caret is already here, the pending format applies to the added line; otherwise the
    // line takes the format of the character before it.
    SetSelection(length, length);
    ReplaceSelection(kParagraphBreak + text);
  } else {
    SetSelection(last_line, last_line);
    ReplaceSelection(text + kParagraphBreak);
  }
}

std::string RichTextBox::Text() const {
  std::u32string text;
  for (const Piece& piece : pieces_) text += piece.text;
  return common::utf::Utf32ToUtf8(text);
}

Document RichTextBox::Content() const {
  Document document;
  document.paragraphs.emplace_back();
  for (const Piece& piece : pieces_) {
    std::size_t begin = 0;
    while (begin <= piece.text.size()) {
      // Without a further break, find returns npos and the minimum turns it into the piece's end.
      const std::size_t end = std::min(piece.text.find(kParagraphBreak, begin), piece.text.size());
      if (end > begin) {
        document.paragraphs.back().runs.push_back(
            TextRun{common::utf::Utf32ToUtf8(piece.text.substr(begin, end - begin)), piece.format});
      }
      // Leaves before a paragraph is opened, so the next piece continues the current one. A piece
      // "a\r" has already opened an empty paragraph by then, which the next piece fills.
      if (end == piece.text.size()) break;
      document.paragraphs.emplace_back();
      begin = end + 1;
    }
  }
  return document;
}

}  // namespace infowin
