// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The markup the Description texts are written in: each paragraph of a text
// is one message of its program's catalog (po/ohmwave, po/kinetrak), so a
// translator writes the formulas, colours and the address into the words of
// the language, and every language is played by the same composer calls
// (infowin/text_steps.h).
//
//   <sub>0</sub>, <sup>2</sup>  a run written as a subscript or superscript
//                               (WriteIndex)
//   <sym>w</sym>                one Latin letter in the Symbol face, which
//                               shows it as a Greek one: w is omega, j is phi
//                               (WriteSymbol)
//   <color blue italic>         the colour and style of the runs after it,
//                               up to the next <color>: one colour of black,
//                               white, red, green, blue, gray, fuchsia and
//                               maroon, then any of bold, italic, underline
//                               and strikeout; <color black> is plain black
//                               (ustaw_kolor)
//   <address>                   the author's web address, a run of its own
//   <|>                         the end of a run where nothing else changes
//   <lt>                        the character "<"
//
// Any other text is written as it stands, one run up to the next tag. The
// text before the first tag begins the paragraph (RichEdit1.LinesAdd), also
// when it is empty: "<|>Text" begins the paragraph with an empty line and
// writes "Text" as a run after it. A paragraph holds no line break; a "<"
// that does not begin one of the tags above, a tag left open or a tag that
// is not one of them is an error, and so is a run of <sub>, <sup> or <sym>
// with no text or with another tag inside.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/i18n/catalog.h"
#include "infowin/text_steps.h"

namespace infowin {

struct ParsedParagraph {
  // The paragraph's steps: first a kParagraph step with the text that
  // begins it, then the runs and format changes. Empty after an error.
  std::vector<TextStep> steps;
  // Empty when the paragraph parsed; otherwise one line saying what is
  // wrong and where ("column 12: unknown tag <colour>"; columns count
  // characters from 1).
  std::string error;
};

ParsedParagraph ParseParagraph(std::string_view markup);

// A whole text of paragraphs in markup, each translated by `catalog`:
// StartText, the first paragraph's runs (its beginning too, by dopisz),
// then each other paragraph from its LinesAdd. A translation that does not
// parse is logged (common::Log) and its paragraph written in the source
// language, so a faulty catalog never leaves a text unwritten.
std::vector<TextStep> MarkupText(std::span<const std::string_view> paragraphs,
                                 const common::Catalog& catalog);

}  // namespace infowin
