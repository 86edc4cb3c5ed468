// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowin/composer.h"

#include "common/base/extended.h"
#include "common/base/geometry.h"
#include "common/base/numbers.h"

namespace infowin {
namespace {

// whole x factor, formed in extended precision and rounded (halves to even).
int RoundProduct(int whole, double factor) {
  const common::Extended product =
      static_cast<common::Extended>(whole) * static_cast<common::Extended>(factor);
  return common::ClampToInt(common::Round(product));
}

}  // namespace

void Composer::ustaw_indeks(int position) {
  double height_factor = 0;
  double offset_factor = 0;
  switch (position) {
    case -1:
      height_factor = 0.7;
      offset_factor = -0.3;
      break;
    case 0:
      // Works on the present height, so it undoes one earlier -1 or 1: 140 twips go back to 200,
      // while a run already at 200 would grow to 286.
      height_factor = 1.4285714285714286;  // 1 / 0.7
      offset_factor = 0;
      break;
    case 1:
      height_factor = 0.7;
      offset_factor = 0.3;
      break;
    default:
      return;
  }
  RunFormat format;
  const FormatMask uniform = RichEdit1.GetSelectionFormat(format);
  format.height = RoundProduct(format.height, height_factor);
  // Uses the height already scaled on the line before, so the order matters: 200 twips at -1
  // become 140 and the offset -42; taken from the old height it would be -60.
  format.offset = RoundProduct(format.height, offset_factor);
  RichEdit1.SetSelectionFormat(format, uniform);
  RichEdit1.SetSelLength(0);
}

void Composer::ustaw_kolor(common::TColor color, common::TFontStyles style) {
  RichEdit1.SelAttributes().SetColor(color);
  RichEdit1.SelAttributes().SetStyle(style);
}

void Composer::ustaw_czcionke(std::uint8_t charset, std::string_view face, int size) {
  RichEdit1.SelAttributes().SetCharset(charset);
  RichEdit1.SelAttributes().SetName(face);
  RichEdit1.SetFontSize(size);
}

void Composer::dopisz(std::string_view text) { RichEdit1.SetSelText(text); }

Document ComposeText(const TextWriter& write) {
  Composer c;
  // Calling an empty std::function would throw std::bad_function_call.
  if (write) write(c);
  return c.Result();
}

void StartText(Composer& c) {
  c.ustaw_czcionke(kEastEuropeCharset, "Times New Roman", 10);
  c.ustaw_kolor(common::clBlack, 0);
}

void WriteIndex(Composer& c, int position, std::string_view text) {
  c.ustaw_indeks(position);
  c.dopisz(text);
  // Without this call the small height stays in the insertion format and a second index shrinks it
  // again, 200 to 140 to 98.
  c.ustaw_indeks(0);
}

void WriteSymbol(Composer& c, std::string_view letter) {
  c.ustaw_czcionke(kSymbolCharset, "Symbol", 10);
  c.dopisz(letter);
  // Sets fixed values, not those in force before the call, so a text in another face must set its
  // own again.
  c.ustaw_czcionke(kEastEuropeCharset, "Times New Roman", 10);
}

}  // namespace infowin
