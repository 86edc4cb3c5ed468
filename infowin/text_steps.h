// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Description text as data: a list of steps, each one call (or one of
// the calling patterns) of the composer, played in order. The Description
// texts are written in a markup (infowin/text_markup.h) that reads into
// these steps; in code a text reads as its flow, one step per line:
//
//   using namespace infowin::steps;
//   const infowin::TextStep text[] = {
//       Start(),
//       W("napięciem zmiennym: U(t)=U"), Sub("0"), W("sin"), Sym("w"), W("t . "),
//       Par("Next paragraph "),
//       Col(common::clGreen, common::fsBold), W("U"), Col(common::clBlack, 0),
//       W("see "), Address(), W("."),
//   };
//   infowin::PlayText(text, composer, {.author_address = address});
//
// Playing steps makes exactly the calls they name, in their order.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/composer.h"

namespace infowin {

struct TextStep {
  enum class Kind : std::uint8_t {
    kStart,      // StartText
    kWrite,      // dopisz(text)
    kParagraph,  // RichEdit1.LinesAdd(text)
    kIndex,      // WriteIndex(position, text)
    kSymbol,     // WriteSymbol(text)
    kColour,     // ustaw_kolor(colour, style)
    kFont,       // ustaw_czcionke(charset, text, size)
    kAddress,    // dopisz(the author's address the player is given)
  };
  Kind kind = Kind::kWrite;
  std::string text;
  int position = 0;  // kIndex: -1 subscript, 1 superscript
  common::TColor colour = common::clBlack;
  common::TFontStyles style = 0;
  std::uint8_t charset = 0;
  int size = 0;
  bool operator==(const TextStep&) const = default;
};

// What a text takes from its program rather than from its language.
struct TextValues {
  std::string_view author_address;
};

// Makes the calls of `steps` on `c`, in order.
void PlayText(std::span<const TextStep> steps, Composer& c, const TextValues& values = {});

// Short names for the steps, for the tables.
namespace steps {

using Kind = TextStep::Kind;

inline TextStep Step(Kind kind, std::string_view text = {}) {
  TextStep step;
  step.kind = kind;
  step.text = std::string(text);
  return step;
}

inline TextStep Start() { return Step(Kind::kStart); }
inline TextStep W(std::string_view text) { return Step(Kind::kWrite, text); }
inline TextStep Par(std::string_view text) { return Step(Kind::kParagraph, text); }
inline TextStep Sub(std::string_view text) {
  TextStep step = Step(Kind::kIndex, text);
  step.position = -1;
  return step;
}
inline TextStep Sup(std::string_view text) {
  TextStep step = Step(Kind::kIndex, text);
  step.position = 1;
  return step;
}
inline TextStep Sym(std::string_view letter) { return Step(Kind::kSymbol, letter); }
inline TextStep Col(common::TColor colour, common::TFontStyles style) {
  TextStep step = Step(Kind::kColour);
  step.colour = colour;
  step.style = style;
  return step;
}
inline TextStep Font(std::uint8_t charset, std::string_view face, int size) {
  TextStep step = Step(Kind::kFont, face);
  step.charset = charset;
  step.size = size;
  return step;
}
inline TextStep Address() { return Step(Kind::kAddress); }

}  // namespace steps

}  // namespace infowin
