#include "infowin/composer.h"

#include <limits>

#include "common/extended.h"
#include "common/numbers.h"

namespace infowin {
namespace {

std::int32_t RoundProduct(std::int32_t whole, double factor) {
  const common::Extended product =
      static_cast<common::Extended>(whole) * static_cast<common::Extended>(factor);
  const std::int64_t rounded = common::Round(product);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded < kMin ? kMin : rounded > kMax ? kMax : rounded);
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
  CHARFORMATW format{};
  format.cbSize = sizeof(CHARFORMATW);
  RichEdit1.Perform(EM_GETCHARFORMAT, SCF_SELECTION, format);
  format.yHeight = RoundProduct(format.yHeight, height_factor);
  format.yOffset = RoundProduct(format.yHeight, offset_factor);
  RichEdit1.Perform(EM_SETCHARFORMAT, SCF_SELECTION, format);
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

}  // namespace infowin
