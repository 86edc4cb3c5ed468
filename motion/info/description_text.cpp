// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/description_text.h"

#include "common/colors.h"
#include "common/font.h"
#include "motion/info/info_settings.h"

namespace motion {
namespace {

using infowin::Composer;

using common::clBlack;
using common::clBlue;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

}  // namespace

void WriteDescription(Composer& c) {
  infowin::StartText(c);

  c.dopisz("Z ruchem jednostajnie zmiennym spotykamy się na co dzień ");
  c.dopisz("np. gdy obserwujemy swobodny spadek ciał w pobliżu powierzchni Ziemi ");
  c.dopisz("(przy zaniedbaniu oporu powietrza.) ");

  c.RichEdit1.LinesAdd("Jeżeli ciało przyspiesza lub hamuje i jego prędkość zmienia się ");
  c.dopisz("jednostajnie z czasem to przyspieszenie");
  c.ustaw_kolor(clBlack, fsBold | fsItalic);
  c.dopisz(" a ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("tego ciała jest stałe ");

  c.RichEdit1.LinesAdd(" a = (v - v");
  infowin::WriteIndex(c, -1, "0");
  c.dopisz(")/t .");
  c.dopisz(" Stąd wyrażenie na prędkość ciała poruszającego się ");
  c.dopisz("ze stałym przyspieszeniem ");
  c.dopisz("v = v");
  infowin::WriteIndex(c, -1, "0");
  c.dopisz(" + at .  ");
  c.dopisz("Natomiast położenie ciała obliczmy ze wzoru ");
  c.dopisz("x = v");
  infowin::WriteIndex(c, -1, "0");
  c.dopisz("t + at");
  infowin::WriteIndex(c, 1, "2");
  c.dopisz("/2 .  ");

  c.RichEdit1.LinesAdd("Program pozwala śledzić ruch jednostajnie zmienny ");
  c.dopisz("wzdłuż linii prostej (oś x). ");
  c.dopisz("Prędkość początkową oraz przyspieszenie można zmieniać za pomocą odpowiednich ");
  c.ustaw_kolor(clBlue, fsItalic);
  c.dopisz("suwaków");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(". ");
  c.dopisz("Na wykresach można ");
  c.dopisz("obserwować zależność położenia ciała ");
  c.ustaw_kolor(clGreen, fsBold);
  c.dopisz("x, ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("drogi przebytej przez ciało ");
  c.ustaw_kolor(clRed, fsBold);
  c.dopisz("s ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("i jego prędkości ");
  c.ustaw_kolor(clBlue, fsBold);
  c.dopisz("v ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("od czasu. ");
  c.dopisz("Polecenie ");
  c.ustaw_kolor(clBlack, fsItalic);
  c.dopisz("Pauza ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("pozwala zatrzymac program ");
  c.dopisz("w dowolnej chwili, a polecenie ");
  c.ustaw_kolor(clBlack, fsItalic);
  c.dopisz("Kontynuacja ");
  c.ustaw_kolor(clBlack, 0);
  c.dopisz("pozwala na dalsze wykonywanie programu. ");

  c.RichEdit1.LinesAdd("");
  c.dopisz("Więcej na temat ruchu jednostajnie ");
  c.dopisz("przspieszonego możesz ");
  c.dopisz("przeczytać w moich notatkach do wykładu z fizyki (Wykład 3) dostępnych na s");
  c.dopisz("tronie internetowej ");
  c.ustaw_kolor(clBlue, fsUnderline);
  c.dopisz(InfoSettings().author_address);
  c.ustaw_kolor(clBlack, 0);
  c.dopisz(".");
}

}  // namespace motion
