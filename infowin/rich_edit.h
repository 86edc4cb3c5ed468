#pragma once
// The rich-text box of the Description window, without any toolkit: text with
// a character format per character, paragraph breaks, a selection (the caret
// when empty) and the insertion format that text written at the caret takes.
// It behaves like the rich edit control the window was designed around:
//  - until its window exists (the first text written creates it) it drops
//    every character-format change, while its own font can still change;
//  - on creation its default format is taken from its font, with the font's
//    character set replaced by the system's;
//  - formats are exchanged through the 92-byte CHARFORMATW record.
// The finished text is read back as a Document: paragraphs of runs, one run
// per piece of text written, each with its format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/colors.h"
#include "common/font.h"
#include "infowin/char_format.h"

namespace infowin {

// The window-text colour of the rich-text box. A run given this colour has
// automatic colour (it follows the system's text colour). A system colour,
// it never equals a real colour such as common::clBlack.
inline constexpr common::TColor clAutomatic = common::clWindowText;

// COLORREF (0x00BBGGRR) from and to a colour (0xFFRRGGBB).
std::uint32_t ColorRefOf(common::TColor color);
common::TColor ColorOfRef(std::uint32_t color_ref);

// The format of a run as the windows show it.
struct RunFormat {
  std::string face;                        // UTF-8, at most 31 UTF-16 code units
  std::uint8_t charset = 0;                // 238 East European, 2 Symbol, ...
  int height = 0;                          // twips (1/20 point)
  int offset = 0;                          // twips above the baseline (negative: below)
  bool auto_color = true;                  // the window-text colour
  common::TColor color = common::clBlack;  // the fixed colour when !auto_color
  common::TFontStyles effects = 0;         // fsBold | fsItalic | fsUnderline | fsStrikeOut

  bool operator==(const RunFormat&) const = default;
};

RunFormat RunFormatOf(const CHARFORMATW& format);

struct TextRun {
  std::string text;  // UTF-8, never empty, no paragraph break inside
  RunFormat format;
  bool operator==(const TextRun&) const = default;
};

struct Paragraph {
  std::vector<TextRun> runs;
  std::string Text() const;
};

struct Document {
  std::vector<Paragraph> paragraphs;  // at least one (possibly empty) paragraph
  // The text with paragraphs separated by '\n'.
  std::string PlainText() const;
  std::size_t RunCount() const;
};

// The box's own font (what the form gives it: Times New Roman, 13 pixels,
// window-text colour, no style, East European character set).
struct BoxFont {
  std::string Name = "Times New Roman";
  int Height = -13;  // pixels; negative: without internal leading
  common::TColor Color = clAutomatic;
  common::TFontStyles Style = 0;
  std::uint8_t Charset = EASTEUROPE_CHARSET;
};

class RichEdit {
 public:
  struct Options {
    int pixels_per_inch = 96;
    // The system font's character set (East European on a Polish system).
    std::uint8_t system_charset = EASTEUROPE_CHARSET;
  };
  // The highest character height the box accepts, in twips (1638 points).
  static constexpr int kMaxHeight = 32760;

  RichEdit();
  explicit RichEdit(Options options);

  // Whether the box's window exists; HandleNeeded creates it.
  bool HandleAllocated() const { return has_window_; }
  void HandleNeeded();

  const BoxFont& Font() const { return font_; }
  // Font.Size := points. The pixel height becomes -MulDiv(points, ppi, 72);
  // only a different height changes the font, which rewrites the default
  // character format (when the window exists).
  void SetFontSize(int points);

  // EM_GETCHARFORMAT / EM_SETCHARFORMAT with SCF_SELECTION or SCF_DEFAULT.
  // The record must have cbSize 92. Without a window, with another wParam or
  // another message, nothing happens and 0 is returned.
  // EM_GETCHARFORMAT fills the record (cbSize kept) with the insertion format
  // for an empty selection, else the first selected character's format, and
  // sets dwMask to the attributes uniform over the selection; returns dwMask.
  // EM_SETCHARFORMAT writes every attribute dwMask flags; returns 1.
  std::uint32_t Perform(unsigned message, unsigned wparam, CHARFORMATW& record);

  // SelAttributes: each setter changes its own attributes of the selection
  // (the insertion format when the selection is empty) and nothing else.
  // Dropped while the window does not exist.
  class TextAttributes {
   public:
    explicit TextAttributes(RichEdit& box) : box_(box) {}
    // clAutomatic gives automatic colour, any other value its fixed colour.
    void SetColor(common::TColor color);
    // All four effects at once from a style set.
    void SetStyle(common::TFontStyles style);
    void SetCharset(std::uint8_t charset);
    // Cut to its first 31 UTF-16 code units.
    void SetName(std::string_view face);

   private:
    RichEdit& box_;
  };
  TextAttributes SelAttributes() { return TextAttributes(*this); }

  // Selection in characters (code points; a paragraph break counts one).
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_end_ - sel_start_; }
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

  // The format pending at the caret, with dwMask CFM_ALL.
  CHARFORMATW InsertionFormat() const { return insertion_; }
  CHARFORMATW DefaultFormat() const { return default_; }
  // The text with '\r' between paragraphs.
  std::string Text() const;
  int TextLength() const;
  Document Content() const;

 private:
  struct Piece {
    std::u32string text;
    CHARFORMATW format;
  };

  CHARFORMATW FormatFromFont() const;
  void SetSelection(int start, int end);
  void ReplaceSelection(std::u32string text);
  // Index of the piece that starts at position, splitting one if needed.
  std::size_t SplitAt(int position);
  const CHARFORMATW* FormatAt(int position) const;
  void SetAttributes(std::uint32_t mask, const CHARFORMATW& values);

  Options options_;
  BoxFont font_;
  bool has_window_ = false;
  CHARFORMATW default_{};
  CHARFORMATW insertion_{};
  std::vector<Piece> pieces_;
  int sel_start_ = 0;
  int sel_end_ = 0;
};

}  // namespace infowin
