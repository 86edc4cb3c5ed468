// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four operations the Description window uses to write its text into the
// rich-text box run by run: ustaw_indeks (subscript / normal / superscript),
// ustaw_kolor (colour and style), ustaw_czcionke (character set and face) and
// dopisz (write a run). Paragraphs begin with RichEdit1.LinesAdd(text).
//
//   Composer c;
//   c.ustaw_czcionke(kEastEuropeCharset, "Times New Roman", 10);
//   c.ustaw_kolor(common::clBlack, 0);
//   c.dopisz("U(t)=U");
//   c.ustaw_indeks(-1); c.dopisz("0"); c.ustaw_indeks(0);
//   c.RichEdit1.LinesAdd("Next paragraph ");
//   infowin::Document text = c.Result();
#include <cstdint>
#include <functional>
#include <string_view>

#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/rich_text.h"
#include "infowin/rich_text_box.h"

namespace infowin {

class Composer {
 public:
  Composer() = default;
  explicit Composer(RichTextBox::Options options) : RichEdit1(options) {}

  // -1 subscript, 0 back to normal, 1 superscript. Reads the selection's
  // format with the mask of its uniform attributes, scales the height
  // (x0.7, or x1/0.7 for normal), derives the offset from the new height
  // (x-0.3, 0, x0.3), both rounded from extended-precision products with
  // halves to even, writes back what the mask names, and collapses the
  // selection onto its start. Other positions are ignored.
  void ustaw_indeks(int position);
  // Colour (common::clWindowText for automatic colour) then the style set.
  void ustaw_kolor(common::TColor color, common::TFontStyles style);
  // Character set, face (cut to 31 characters), then the box font's size in
  // points; the height of the insertion format is left alone.
  void ustaw_czcionke(std::uint8_t charset, std::string_view face, int size);
  // Writes one run at the caret in the insertion format.
  void dopisz(std::string_view text);

  Document Result() const { return RichEdit1.Content(); }

  RichTextBox RichEdit1;
};

// A text written through a composer (a Description window's FormCreate).
using TextWriter = std::function<void(Composer&)>;

// The calling patterns the texts are written in.
// The opening of a text: ustaw_czcionke(kEastEuropeCharset, "Times New
// Roman", 10), then ustaw_kolor(clBlack, no effect), both before the box has
// a window.
void StartText(Composer& c);
// An index run: ustaw_indeks(position), the run, ustaw_indeks(0); position
// -1 for a subscript, 1 for a superscript.
void WriteIndex(Composer& c, int position, std::string_view text);
// A one-letter run in the Symbol face: ustaw_czcionke(kSymbolCharset,
// "Symbol", 10), the run, ustaw_czcionke(kEastEuropeCharset, "Times New
// Roman", 10).
void WriteSymbol(Composer& c, std::string_view letter);

// Writes `write` into a fresh composer and returns the text. An empty
// writer gives an empty text.
Document ComposeText(const TextWriter& write);

}  // namespace infowin
