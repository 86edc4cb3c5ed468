// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/info/description_text.h"

#include "common/i18n/catalog.h"
#include "common/i18n/language.h"
#include "infowin/text_markup.h"
#include "motion/app/texts.h"
#include "motion/info/info_settings.h"

namespace motion {
namespace {

// The text in Polish, one paragraph a message of kinetrak's catalog, in the
// markup of infowin/text_markup.h.
constexpr std::string_view kParagraphs[] = {
    // TRANSLATORS: the Description window's text, one paragraph a message,
    // in a markup to keep (README, "Translating"): <sub>0</sub> and
    // <sup>2</sup> write an index below or above the line; <sym>w</sym>
    // writes one letter in the Symbol face, which shows w as omega and j as
    // phi; <color NAME STYLE...> sets the colour (black, red, green, blue,
    // fuchsia, gray, maroon, white) and the style (bold, italic, underline,
    // strikeout) of what follows; <address> is the author's web address; <|>
    // ends a run where nothing else changes (keep it or leave it out as the
    // words need); <lt> writes "<". Keep the tags in their order; the text
    // holds no line break.
    N_("Z ruchem jednostajnie zmiennym spotykamy się na co dzień <|>"
       "np. gdy obserwujemy swobodny spadek ciał w pobliżu powierzchni Ziemi <|>"
       "(przy zaniedbaniu oporu powietrza.) "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Jeżeli ciało przyspiesza lub hamuje i jego prędkość zmienia się <|>"
       "jednostajnie z czasem to przyspieszenie<color black bold italic> a <color black>tego "
       "ciała jest stałe "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_(" a = (v - v<sub>0</sub>)/t .<|>"
       " Stąd wyrażenie na prędkość ciała poruszającego się <|>"
       "ze stałym przyspieszeniem <|>"
       "v = v<sub>0</sub> + at .  <|>"
       "Natomiast położenie ciała obliczmy ze wzoru <|>"
       "x = v<sub>0</sub>t + at<sup>2</sup>/2 .  "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("Program pozwala śledzić ruch jednostajnie zmienny <|>"
       "wzdłuż linii prostej (oś x). <|>"
       "Prędkość początkową oraz przyspieszenie można zmieniać za pomocą odpowiednich "
       "<color blue italic>suwaków<color black>. <|>"
       "Na wykresach można <|>"
       "obserwować zależność położenia ciała <color green bold>x, <color black>drogi przebytej "
       "przez ciało <color red bold>s <color black>i jego prędkości <color blue bold>v "
       "<color black>od czasu. <|>"
       "Polecenie <color black italic>Pauza <color black>pozwala zatrzymac program <|>"
       "w dowolnej chwili, a polecenie <color black italic>Kontynuacja <color black>pozwala na "
       "dalsze wykonywanie programu. "),
    // TRANSLATORS: a paragraph of the Description window, in the markup of
    // its first paragraph (see its comment).
    N_("<|>"
       "Więcej na temat ruchu jednostajnie <|>"
       "przspieszonego możesz <|>"
       "przeczytać w moich notatkach do wykładu z fizyki (Wykład 3) dostępnych na s<|>"
       "tronie internetowej <color blue underline><address><color black>."),
};

}  // namespace

std::span<const std::string_view> DescriptionParagraphs() { return kParagraphs; }

void WriteDescription(infowin::Composer& c) {
  infowin::PlayText(infowin::MarkupText(kParagraphs, Catalog(common::CurrentLanguage())), c,
                    {.author_address = InfoSettings().author_address});
}

}  // namespace motion
