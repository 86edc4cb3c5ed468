// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rich-text box of the Description window, without any toolkit: text with
// a run format per character, paragraph breaks, a selection (the caret when
// empty) and the insertion format that text written at the caret takes.
// It behaves like the rich edit control the window was designed around:
//  - until its window exists (the first text written creates it) it drops
//    every character-format change, while its own font can still change;
//  - on creation its default format is taken from its font, with the font's
//    character set replaced by the system's;
//  - a font size change rewrites the default format only when the font's
//    pixel height changes;
//  - formats are read and written for the selection with a mask of the
//    attributes concerned.
// The finished text is read back as a Document: paragraphs of runs, one run
// per piece of text written, each with its format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/rich_text.h"

namespace infowin {

// The box's own font (what the form gives it: Times New Roman, 13 pixels,
// window-text colour, no style, East European character set).
struct BoxFont {
  std::string Name = "Times New Roman";
  int Height = -13;  // pixels; negative: without internal leading
  common::TColor Color = common::clWindowText;
  common::TFontStyles Style = 0;
  std::uint8_t Charset = kEastEuropeCharset;
};

class RichTextBox {
 public:
  struct Options {
    int pixels_per_inch = 96;
    // The system font's character set (East European on a Polish system).
    std::uint8_t system_charset = kEastEuropeCharset;
  };
  // The highest character height the box accepts, in twips (1638 points);
  // heights are kept within 1 .. kMaxHeight, offsets within +-kMaxHeight.
  static constexpr int kMaxHeight = 32760;

  RichTextBox();
  explicit RichTextBox(Options options);

  // Whether the box's window exists; HandleNeeded creates it.
  bool HandleAllocated() const { return has_window_; }
  void HandleNeeded();

  const BoxFont& Font() const { return font_; }
  // Font.Size := points. The pixel height becomes -MulDiv(points, ppi, 72)
  // (MulDiv gives -1 when the result does not fit an int; the negation
  // saturates); only a different height changes the font, which rewrites
  // the default format (when the window exists). Defined for every int.
  void SetFontSize(int points);

  // Fills `format` with the insertion format for an empty selection, else
  // with the first selected character's format, and returns the attributes
  // that are uniform over the selection (all of them for an empty one).
  // Without a window nothing is read and kNone is returned.
  FormatMask GetSelectionFormat(RunFormat& format) const;
  // Writes the attributes `mask` names from `format` to the selection (to
  // the insertion format when it is empty). Dropped without a window.
  void SetSelectionFormat(const RunFormat& format, FormatMask mask);

  // SelAttributes: each setter changes its own attributes of the selection
  // (the insertion format when the selection is empty) and nothing else.
  // Dropped while the window does not exist.
  class TextAttributes {
   public:
    explicit TextAttributes(RichTextBox& box) : box_(box) {}
    // common::clWindowText gives automatic colour; any other colour is
    // fixed (a system colour at what it shows).
    void SetColor(common::TColor color);
    // All four effects at once from a style set.
    void SetStyle(common::TFontStyles style);
    void SetCharset(std::uint8_t charset);
    // Cut to its first 31 UTF-16 code units.
    void SetName(std::string_view face);

   private:
    RichTextBox& box_;
  };
  TextAttributes SelAttributes() { return TextAttributes(*this); }

  // Selection in characters (code points; a paragraph break counts one).
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_end_ - sel_start_; }
  // Moving the caret makes it take the format of the character before it
  // (at the very start, of the one after it; in an empty box, the default);
  // a call that moves nothing keeps the pending format.
  void SetSelStart(int position);
  void SetSelLength(int length);
  // SelText := text: replaces the selection; the text takes the insertion
  // format (for a non-empty selection, the first selected character's) and
  // the caret ends right after it. "\r\n" and "\n" become paragraph breaks.
  void SetSelText(std::string_view utf8);
  // Lines.Add(text): when the last line holds text, a paragraph break and the
  // text go to the end of the box; when it is empty, the text and a paragraph
  // break go to its start. The caret ends after what was inserted.
  void LinesAdd(std::string_view utf8);

  // The format pending at the caret.
  const RunFormat& InsertionFormat() const { return insertion_; }
  const RunFormat& DefaultFormat() const { return default_; }
  // The text with '\r' between paragraphs.
  std::string Text() const;
  int TextLength() const;
  Document Content() const;

 private:
  struct Piece {
    std::u32string text;
    RunFormat format;
  };

  RunFormat FormatFromFont() const;
  void SetSelection(int start, int end);
  void ReplaceSelection(std::u32string text);
  // Index of the piece that starts at position, splitting one if needed.
  std::size_t SplitAt(int position);
  const RunFormat* FormatAt(int position) const;

  Options options_;
  BoxFont font_;
  bool has_window_ = false;
  RunFormat default_;
  RunFormat insertion_;
  std::vector<Piece> pieces_;
  int sel_start_ = 0;
  int sel_end_ = 0;
};

}  // namespace infowin
