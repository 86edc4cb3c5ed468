// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/description_text.h"

#include "circuit/info/info_settings.h"
#include "common/i18n/language.h"
#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/text_steps.h"

namespace circuit {
namespace {

using namespace infowin::steps;

using common::clBlack;
using common::clBlue;
using common::clFuchsia;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

// The text in Polish, paragraph by paragraph; Address() is the author's address of the settings.
const infowin::TextStep kDescription[] = {
    Start(),

    W("W obwodzie RLC (zawierającym elmenty o rezystancji R, indukcyjności L "),
    W("oraz pojemności C) obecność oporu powoduje, że drgania elektryczne "),
    W("zanikają (są tłumione). Drgania te można podtrzymać zasilając obwód "),
    W("napięciem sinusoidalnie zmiennym: U(t)=U"),
    Sub("0"),
    W("sin"),
    Sym("w"),
    W("t . "),
    W("Wtedy obserwujemy w obwodzie drgania wymuszone. "),

    Par("Prąd płynacy w tym obwodzie zmienia się sinusoidalnie z "),
    W("częstością napięcia wymuszajacego "),
    Sym("w"),
    W(" i jest przesunięty w fazie o "),
    Sym("j"),
    W(" względem tego napięcia: "),
    W("I(t)=I"),
    Sub("0"),
    W("sin("),
    Sym("w"),
    W("t-"),
    Sym("j"),
    W(") . "),
    W("Przesunięcia fazowe trzeba uwzględniać przy dodawaniu napięć i w konsekwencji "),
    W("przy liczeniu oporu zastępczego (zawady). "),
    W("To właśnie ze względu na przesunięcia fazowe zawada nie jest sumą algebraiczną "),
    W("oporów omowego, pojemnościowego i indukcyjnego pomimo, że mamy do "),
    W("czynienia z ich szeregowym połączeniem (rysunek). "),

    Par("Program pozwala śledzić spadki napięć "),
    Col(clGreen, fsBold),
    W("U"),
    Sub("R"),
    W("(t)"),
    Col(clBlue, fsBold),
    W(", U"),
    Sub("L"),
    W("(t)"),
    Col(clRed, fsBold),
    W(", U"),
    Sub("C"),
    W("(t)"),
    Col(clBlack, 0),
    W(" na poszczególnych elementach obwodu oraz porównać je z napięciem zasilającym "),
    Col(clBlack, fsBold),
    W("U(t) "),
    Col(clBlack, 0),
    W("i  prądem "),
    Col(clFuchsia, fsBold),
    W("I(t)"),
    Col(clBlack, 0),
    W(". Pogrubione odcinki na środku wykresów pozwalają śledzić wartości chwilowe napięć i "
      "prądu. "),

    Par("Parametry układu: R, L, C oraz częstotliwość napięcia wymuszającego f "),
    W("można zmieniać, w zadanym zakresie, za pomocą odpowiednich suwaków. "),
    W("W szczególności można tak dobrać częstotliwość f napięcia zasilania lub"),
    W(" częstotliwość własną obwodu (zmieniając L i C) aby zaobserwować zjawisko "),
    Col(clBlue, fsItalic),
    W("rezonansu napięć"),
    Col(clBlack, 0),
    W(". "),

    Par("W stanie rezonansu amplituda prądu osiąga wartość maksymalną (krzywa rezonansowa), "),
    W(" prąd jest w fazie z napięciem zasilającym, a wartość oporu indukcyjnego "),
    W(" jest równa wartości oporu pojemnościowego. "),

    Par("Więcej na temat drgań w obowdzie RLC "),
    W("znajdziesz w moich notatkach do wykładu z fizyki "),
    W("(Wykład 25) dostępnych na stronie internetowej "),
    Col(clBlue, fsItalic | fsUnderline),
    Address(),
    Col(clBlack, 0),
    W("."),
};

}  // namespace

std::span<const infowin::TextStep> DescriptionPl() { return kDescription; }

void WriteDescription(infowin::Composer& c) {
  std::span<const infowin::TextStep> text = DescriptionPl();
  const std::string_view code = common::LanguageCode(common::CurrentLanguage());
  if (code == "en") text = DescriptionEn();
  if (code == "uk") text = DescriptionUk();
  infowin::PlayText(text, c, {.author_address = InfoSettings().author_address});
}

}  // namespace circuit
