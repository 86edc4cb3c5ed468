// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/description_text.h"

#include "common/i18n/language.h"
#include "common/raster/colors.h"
#include "common/text/font.h"
#include "infowin/text_steps.h"
#include "motion/info/info_settings.h"

namespace motion {
namespace {

using namespace infowin::steps;

using common::clBlack;
using common::clBlue;
using common::clGreen;
using common::clRed;
using common::fsBold;
using common::fsItalic;
using common::fsUnderline;

// The text in Polish, paragraph by paragraph; Address() is the author's address of the settings.
const infowin::TextStep kDescription[] = {
    Start(),

    W("Z ruchem jednostajnie zmiennym spotykamy się na co dzień "),
    W("np. gdy obserwujemy swobodny spadek ciał w pobliżu powierzchni Ziemi "),
    W("(przy zaniedbaniu oporu powietrza.) "),

    Par("Jeżeli ciało przyspiesza lub hamuje i jego prędkość zmienia się "),
    W("jednostajnie z czasem to przyspieszenie"),
    Col(clBlack, fsBold | fsItalic),
    W(" a "),
    Col(clBlack, 0),
    W("tego ciała jest stałe "),

    Par(" a = (v - v"),
    Sub("0"),
    W(")/t ."),
    W(" Stąd wyrażenie na prędkość ciała poruszającego się "),
    W("ze stałym przyspieszeniem "),
    W("v = v"),
    Sub("0"),
    W(" + at .  "),
    W("Natomiast położenie ciała obliczmy ze wzoru "),
    W("x = v"),
    Sub("0"),
    W("t + at"),
    Sup("2"),
    W("/2 .  "),

    Par("Program pozwala śledzić ruch jednostajnie zmienny "),
    W("wzdłuż linii prostej (oś x). "),
    W("Prędkość początkową oraz przyspieszenie można zmieniać za pomocą odpowiednich "),
    Col(clBlue, fsItalic),
    W("suwaków"),
    Col(clBlack, 0),
    W(". "),
    W("Na wykresach można "),
    W("obserwować zależność położenia ciała "),
    Col(clGreen, fsBold),
    W("x, "),
    Col(clBlack, 0),
    W("drogi przebytej przez ciało "),
    Col(clRed, fsBold),
    W("s "),
    Col(clBlack, 0),
    W("i jego prędkości "),
    Col(clBlue, fsBold),
    W("v "),
    Col(clBlack, 0),
    W("od czasu. "),
    W("Polecenie "),
    Col(clBlack, fsItalic),
    W("Pauza "),
    Col(clBlack, 0),
    W("pozwala zatrzymac program "),
    W("w dowolnej chwili, a polecenie "),
    Col(clBlack, fsItalic),
    W("Kontynuacja "),
    Col(clBlack, 0),
    W("pozwala na dalsze wykonywanie programu. "),

    Par(""),
    W("Więcej na temat ruchu jednostajnie "),
    W("przspieszonego możesz "),
    W("przeczytać w moich notatkach do wykładu z fizyki (Wykład 3) dostępnych na s"),
    W("tronie internetowej "),
    Col(clBlue, fsUnderline),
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

}  // namespace motion
