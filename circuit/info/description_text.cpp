// SPDX-License-Identifier: GPL-3.0-or-later
#include "circuit/info/description_text.h"

#include "circuit/info/info_settings.h"
#include "common/colors.h"
#include "common/font.h"

namespace circuit {
namespace {

using infowin::Composer;

using common::clBlack;
using common::clBlue;
using common::clFuchsia;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

}  // namespace

void WriteDescription(Composer& c) {
  infowin::StartText(c);

  c.dopisz("W obwodzie RLC (zawierającym elmenty o rezystancji R, indukcyjności L ");
  c.dopisz("oraz pojemności C) obecność oporu powoduje, że drgania elektryczne ");
  c.dopisz("zanikają (są tłumione). Drgania te można podtrzymać zasilając obwód ");
  c.dopisz("napięciem sinusoidalnie zmiennym: U(t)=U");
  infowin::WriteIndex(c, -1, "0");
  c.dopisz("sin");
  infowin::WriteSymbol(c, "w");
  c.dopisz("t . ");
  c.dopisz("Wtedy obserwujemy w obwodzie drgania wymuszone. ");

  c.RichEdit1.LinesAdd("Prąd płynacy w tym obwodzie zmienia się sinusoidalnie z ");
  c.dopisz("częstością napięcia wymuszajacego ");
  infowin::WriteSymbol(c, "w");
  c.dopisz(" i jest przesunięty w fazie o ");
  infowin::WriteSymbol(c, "j");
  c.dopisz(" względem tego napięcia: ");
  c.dopisz("I(t)=I");
  infowin::WriteIndex(c, -1, "0");
  c.dopisz("sin(");
  infowin::WriteSymbol(c, "w");
  c.dopisz("t-");
  infowin::WriteSymbol(c, "j");
  c.dopisz(") . ");
  c.dopisz("Przesunięcia fazowe trzeba uwzględniać przy dodawaniu napięć i w konsekwencji ");
  c.dopisz("przy liczeniu oporu zastępczego (zawady). ");
  c.dopisz("To właśnie ze względu na przesunięcia fazowe zawada nie jest sumą algebraiczną ");
  c.dopisz("oporów omowego, pojemnościowego i indukcyjnego pomimo, że mamy do ");
  c.dopisz("czynienia z ich szeregowym połączeniem (rysunek). ");

  c.RichEdit1.LinesAdd("Program pozwala śledzić spadki napięć ");
  c.ustaw_kolor(clGreen, fsBold);
  c.dopisz("U");
  infowin::WriteIndex(c, -1, "R");
  c.dopisz("(t)");
  c.ustaw_kolor(clBlue, fsBold);
  c.dopisz(", U");
  infowin::WriteIndex(c, -1, "L");
  c.dopisz("(t)");
  c.ustaw_kolor(clRed, fsBold);
  c.dopisz(", U");
  infowin::WriteIndex(c, -1, "C");
  c.dopisz("(t)");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(" na poszczególnych elementach obwodu oraz porównać je z napięciem zasilającym ");
  c.ustaw_kolor(clBlack, fsBold);
  c.dopisz("U(t) ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("i  prądem ");
  c.ustaw_kolor(clFuchsia, fsBold);
  c.dopisz("I(t)");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(
      ". Pogrubione odcinki na środku wykresów pozwalają śledzić wartości chwilowe napięć i "
      "prądu. ");

  c.RichEdit1.LinesAdd("Parametry układu: R, L, C oraz częstotliwość napięcia wymuszającego f ");
  c.dopisz("można zmieniać, w zadanym zakresie, za pomocą odpowiednich suwaków. ");
  c.dopisz("W szczególności można tak dobrać częstotliwość f napięcia zasilania lub");
  c.dopisz(" częstotliwość własną obwodu (zmieniając L i C) aby zaobserwować zjawisko ");
  c.ustaw_kolor(clBlue, fsItalic);
  c.dopisz("rezonansu napięć");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(". ");

  c.RichEdit1.LinesAdd(
      "W stanie rezonansu amplituda prądu osiąga wartość maksymalną (krzywa rezonansowa), ");
  c.dopisz(" prąd jest w fazie z napięciem zasilającym, a wartość oporu indukcyjnego ");
  c.dopisz(" jest równa wartości oporu pojemnościowego. ");

  c.RichEdit1.LinesAdd("Więcej na temat drgań w obowdzie RLC ");
  c.dopisz("znajdziesz w moich notatkach do wykładu z fizyki ");
  c.dopisz("(Wykład 25) dostępnych na stronie internetowej ");
  c.ustaw_kolor(clBlue, fsItalic | fsUnderline);
  c.dopisz(InfoSettings().author_address);
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(".");
}

}  // namespace circuit
